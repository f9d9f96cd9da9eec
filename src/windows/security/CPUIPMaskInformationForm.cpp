/*
 * Adapts the IP mask window to the CPU mask table, with profile IDs 1 to 3, a numeric protocol ID
 * mask, and a user mask listed with it as a protocol ID column. When the protocol type is
 * "protocolId", CheckProtocolId accepts an empty ID or 0 to 255. With the option "enable", it also
 * requires the user mask to pass the 8-digit hex mask check. ComposeFields drops the protocol type
 * for "none" and the user mask for "disable".
 */
#include "CPUIPMaskInformationForm.h"

#include "snmp/tables/CpuFilterTables.h"
#include "windows/FieldChecks.h"

#include <QComboBox>
#include <QLineEdit>

using namespace CpuIpMask;

TCPUIPMaskInformationForm::TCPUIPMaskInformationForm(QWidget* owner) : TIPMaskInformationForm(owner, Subset{})
{
    setObjectName(QStringLiteral("CPUIPMaskInformationForm"));
    setWindowTitle(QStringLiteral("IP Mask (CPU Interface Filtering)"));
    OpenTable(CpuIpMaskVars, 1);
    MakeMaskFields(QStringLiteral("%i{n1x3}"), "UseVlanComboBox", "ICMPOpetionComboBo", "IGMPOpetionComboBo");
    ProIDMaskEdit = Edit(ProtocolIdMask, "ProtoIDEdit", QStringLiteral("%i"));
    UserMaskEdit = Edit(UserMask, "ProIDMaskEdit", QStringLiteral("%s{l8}"));
    RowStatusComBo = Selector(RowStatus, "RowStatusComBo");
    protocolIdColumns = {ProtocolIdMask, UserMask};
    Finish(3);
}

bool TCPUIPMaskInformationForm::CheckProtocolId()
{
    if (UseProTypeComBo->currentText() != QLatin1String("protocolId"))
        return true;
    if (!ProIDMaskEdit->text().isEmpty()) {
        // For example, "300" and "x" are refused, while an empty ID was let through above.
        const int id = FieldChecks::IntegerOrMinusOne(ProIDMaskEdit->text());
        if (id < 0 || id > 255)
            return Refuse(ProIDMaskEdit, QStringLiteral("Please input a valid value"));
    }
    return ProOptionComBo->currentText() != QLatin1String("enable") || CheckHexMask(UserMaskEdit, 8);
}

void TCPUIPMaskInformationForm::ComposeFields()
{
    // The base exclusions run first, and these two are added to them.
    TIPMaskInformationForm::ComposeFields();
    // The protocol type goes only with a protocol; the user mask only with its option on.
    if (UseProTypeComBo->currentText() == QLatin1String("none"))
        Exclude(ProtocolType);
    if (ProOptionComBo->currentText() == QLatin1String("disable"))
        Exclude(UserMask);
}
