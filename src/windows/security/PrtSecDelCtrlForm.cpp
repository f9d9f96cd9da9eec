/*
 * Runs the port security delete window over one synchronous scalar list and turns the port typed
 * within a unit into the stack-wide number the device uses. Refresh reads the list, shows the read
 * port split into unit and port, and rebuilds the unit list with one unit of the fixed model. Set
 * checks the VLAN name, the port against that unit's port count and a twelve-hex-digit MAC, then
 * writes "start".
 */
#include "PrtSecDelCtrlForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "snmp/tables/ProtectionWindowTables.h"
#include "windows/FieldChecks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace PortSecurityDelete;

namespace {
// Ports per unit in the stack-wide numbering; it is also the highest unit number that
// UnitPortCount accepts.
constexpr int kUnitStride = 64;
const QString kModel = QStringLiteral("TRX-5504L");
} // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("PrtSecDelCtrlForm"));
    setWindowTitle(QStringLiteral("Port Security Delete"));
    AddBinding(PortSecurityDeleteVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    edtVlan = Edit(VlanName, "edtVlan", QStringLiteral("%s{l32}"));
    UnitEdit = FreeEdit("UnitEdit", QStringLiteral("Unit"));
    HideField(UnitEdit);
    PortEdit = FreeEdit("PortEdit", QStringLiteral("Port"), QStringLiteral("%i{n0x768l3}"));
    edtPort = Edit(Port, "edtPort", QStringLiteral("%i{n0x768l3}"));
    HideField(edtPort);
    edtMac = Edit(MacAddress, "edtMac", QStringLiteral("%s{l12}"));
    cbxOper = Selector(Activity, "cbxOper");
    HideField(cbxOper);
    QPushButton* refresh = Button("btnRefresh", QStringLiteral("Refresh"), [this] { Refresh(); });
    QPushButton* set = Button("btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });

    LayOutFields(1, {refresh, set});
}

TPrtSecDelCtrlForm::~TPrtSecDelCtrlForm()
{
    // A long list would unwind its records recursively.
    while (m_units)
        m_units = std::move(m_units->next);
}

std::pair<int, int> TPrtSecDelCtrlForm::SplitPort(int globalPort)
{
    if (globalPort <= 0)
        return {0, 0};
    // Example: port 65 gives (64 / 64 + 1, 64 % 64 + 1), which is unit 2, port 1; port 64 gives
    // unit 1, port 64.
    return {(globalPort - 1) / kUnitStride + 1, (globalPort - 1) % kUnitStride + 1};
}

int TPrtSecDelCtrlForm::UnitPortCount(int unit) const
{
    if (unit < 1 || unit > kUnitStride)
        return -1;
    for (const SecurityEreaseLockUnitInfo* u = m_units.get(); u; u = u->next.get()) {
        if (u->unit == unit)
            return u->portCount;
    }
    return -1;
}

void TPrtSecDelCtrlForm::SplitReadPort()
{
    // Text that is not a number gives -1, which is clamped to 0, so the display shows unit 0, port
    // 0.
    const auto [unit, port] = SplitPort(std::max(0, FieldChecks::IntegerOrMinusOne(edtPort->text())));
    UnitEdit->setText(QString::number(unit));
    PortEdit->setText(QString::number(port));
}

void TPrtSecDelCtrlForm::Refresh()
{
    m_units.reset();
    DedicatedForm::Refresh();
    SplitReadPort();
    // The stack is the one unit the module draws.
    m_units = std::make_unique<SecurityEreaseLockUnitInfo>();
    m_units->unit = 1;
    m_units->model = kModel;
    m_units->portCount = TPortUitForm::ModelPortCount(kModel);
}

void TPrtSecDelCtrlForm::btnSetClick()
{
    UnitEdit->setText(QStringLiteral("1"));
    if (!CheckNotEmpty(edtVlan, QStringLiteral("You should input VLAN name.")))
        return;
    const int unit = 1;
    const int port = FieldChecks::IntegerOrMinusOne(PortEdit->text());
    // With no unit list, as before any Refresh, UnitPortCount gives -1 and every port is refused.
    // A positive port that is too large also resets the unit and port display to 0.
    if (port < 1 || port > UnitPortCount(unit)) {
        if (port >= 1) {
            UnitEdit->setText(QStringLiteral("0"));
            PortEdit->setText(QStringLiteral("0"));
        }
        Refuse(PortEdit, QStringLiteral("You should input valid port."));
        return;
    }
    // With the unit fixed at 1, the stack-wide number equals the typed port; for example, 12 stays
    // 12.
    edtPort->setText(QString::number(port + (unit - 1) * kUnitStride));
    const QString mac = edtMac->text();
    if (mac.size() < 12 || !FieldChecks::IsHexText(mac.left(12), 12)) {
        Refuse(edtMac, QStringLiteral("You should input valid MAC address."));
        return;
    }
    Select(cbxOper, QStringLiteral("start"));
    Write(*Bindings().front(), {});
}
