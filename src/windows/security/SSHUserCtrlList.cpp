/*
 * Shows the SSH user table as an asynchronous list whose editable fields live in a modal edit
 * dialog that this window owns. The binding is wired to the dialog's controls, and each control is
 * registered as an off-screen field, with the user name as the key. Double-click or Edit opens the
 * dialog on a selected row. The dialog's Set writes the row and leaves out the host columns unless
 * the mode is host-based.
 */
#include "SSHUserCtrlList.h"

#include "SSHUserCtrlEdit.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "snmp/tables/SecureAccessWindowTables.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

using namespace SshUser;

TSSHUserCtrlList::TSSHUserCtrlList(QWidget* owner) : TableForm(owner), m_edit(std::make_unique<TSSHUserCtrlEdit>())
{
    setObjectName(QStringLiteral("SSHUserCtrlList"));
    setWindowTitle(QStringLiteral("SSH User Control Table"));
    ListView1->setObjectName(QStringLiteral("lvData"));
    StatusBar1->setObjectName(QStringLiteral("statBar"));
    KvSNMPRequest2Edits* binding = OpenTable(SshUserVars, 1, Mode::Async);
    // The edit window's controls are this binding's fields, laid out there.
    const auto field = [&](int variable, QWidget* control, bool key = false) {
        Field f{binding, variable, binding->request.Vars.Entry(variable).Label, control};
        f.key = key;
        // Off screen: the table form handles these controls as its own fields, while only the
        // dialog shows them.
        f.onScreen = false;
        AddField(f);
    };
    binding->BindEdits(UserName, QStringLiteral("%s"), m_edit->edtUserName);
    field(UserName, m_edit->edtUserName, true);
    binding->BindComboBox(AuthMode, m_edit->cbbAuthMode);
    field(AuthMode, m_edit->cbbAuthMode);
    binding->BindEdits(HostName, QStringLiteral("%s{l32}"), m_edit->edtHostName);
    field(HostName, m_edit->edtHostName);
    binding->BindEdits(HostIp, QStringLiteral("%s{I}"), m_edit->edtHostIPAddr);
    field(HostIp, m_edit->edtHostIPAddr);
    m_edit->cbbAuthModeChange();
    m_edit->onSet = [this] { Run([this] { SetClick(); }); };
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Run([this] { EditClick(); }); });

    MakeButton(Role::Refresh, "btnRefresh");
    MakeButton(Role::Edit, "btnEdit");
    MakeButton(Role::Close, "btnClose");
    SetCountName("StaticText");
    // All four columns side by side, with room for a host name.
    int width = 2 * ListView1->frameWidth();
    for (int c = 0; c < ListView1->columnCount(); ++c)
        width += ListView1->header()->sectionSizeHint(c) + ListView1->fontMetrics().averageCharWidth() * 4;
    ListView1->setMinimumWidth(width);
    scaleForScreen = true;
    LayOut(1);
}

TSSHUserCtrlList::~TSSHUserCtrlList()
{
    // The binding goes before the controls it holds.
    FormClose();
}

void TSSHUserCtrlList::RowStateChanged(bool selected)
{
    if (selected)
        m_edit->cbbAuthModeChange();
}

void TSSHUserCtrlList::EditClick()
{
    if (!CanStart() || !RowSelected())
        return;
    m_edit->exec();
}

void TSSHUserCtrlList::SetClick()
{
    WriteRow([this] {
        // Index 0 is host-based; for any other mode, the host name and address columns are left
        // out of the write.
        if (m_edit->cbbAuthMode->currentIndex() != 0) {
            Exclude(HostName);
            Exclude(HostIp);
        }
    });
}
