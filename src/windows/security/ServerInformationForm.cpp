/*
 * Lists the authentication servers in a synchronous table window and checks and shapes the rows
 * that are added or edited. Each server row is keyed by its address and protocol. The secret key
 * is kept off the list, shown masked and excluded from empty sends. The protocol selector turns
 * the key and retry fields on or off, both when the user changes it and when a row is selected.
 * Add requires a valid address, a protocol, a key that is not a duplicate and a createAndGo row
 * state. Edit only requires the two key fields.
 */
#include "ServerInformationForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/tables/AuthenticationWindowTables.h"

#include <QComboBox>
#include <QLineEdit>

using namespace ServerInformation;

TServerInformationForm::TServerInformationForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("ServerInformationForm"));
    setWindowTitle(QStringLiteral("AAC Server Information Table"));
    KvSNMPRequest2Edits* binding = OpenTable(ServerInformationVars, 2);
    // The key stays off the list (and so off its copies and exports).
    binding->request.Vars.Entry(Key).Access |= Access::Hidden;
    binding->BuildColumns();
    // (KeyEdit is also the name of the key field.)
    IPEdit = TableForm::KeyEdit(Ip, "IPEdit", QStringLiteral("%s{l16}"));
    ProtocolComboBox = KeySelector(Protocol, "ProtocolComboBox");
    PortEdit = Edit(Port, "PortEdit", QStringLiteral("%i{n1x65535l5}"));
    KeyEdit = Edit(Key, "KeyEdit", QStringLiteral("%s{l254}"));
    // The key is masked as it is typed.
    KeyEdit->setEchoMode(QLineEdit::Password);
    TimeoutEdit = Edit(Timeout, "TimeoutEdit", QStringLiteral("%i{n1x255}"));
    RetryCEdit = Edit(RetryCount, "RetryCEdit", QStringLiteral("%i{n1x255}"));
    RowComboBox = Selector(RowStatus, "RowComboBox");
    SetRowStatus(RowComboBox);
    connect(ProtocolComboBox, &QComboBox::currentIndexChanged, this, [this] { ProtocolComboBoxChange(); });

    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "EditButton");
    MakeButton(Role::Add, "AddButton");
    MakeButton(Role::Delete, "DeleteButton");
    SetCountName("txtStatic1");
    duplicateMessage =
        QStringLiteral("Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol.");
    rowStatusMessage = QStringLiteral("Row State must be createAndGo.");
    LayOut(2);
}

void TServerInformationForm::StartValues()
{
    // A new row starts at createAndGo, the only row state CheckRowStatus accepts (see
    // rowStatusMessage).
    Select(RowComboBox, QStringLiteral("createAndGo"));
}

void TServerInformationForm::RowStateChanged(bool)
{
    // Selecting a row loads that row's protocol, so the field rules are applied again.
    ProtocolComboBoxChange();
}

void TServerInformationForm::ProtocolComboBoxChange()
{
    const QString protocol = ProtocolComboBox->currentText();
    // For example, "tacacs" turns the key off and leaves retries on. "tacacs-plus" leaves the key
    // on and turns retries off. Any other protocol leaves both fields on.
    const bool noKey = protocol == QLatin1String("tacacs") || protocol == QLatin1String("xtacacs");
    SwitchField(KeyEdit, !noKey, true);
    SwitchField(RetryCEdit, protocol != QLatin1String("tacacs-plus"), true);
}

bool TServerInformationForm::CheckAdd()
{
    // The checks run in this order and stop at the first failure, so only one message is shown.
    return CheckIPAddressText(IPEdit, QStringLiteral("Please input a valid ip"))
           && CheckNotEmpty(ProtocolComboBox, QStringLiteral("Protocol must be set.")) && CheckDuplicateKey()
           && CheckRowStatus();
}

bool TServerInformationForm::CheckEdit()
{
    return CheckNotEmpty(IPEdit, QStringLiteral("Server IP must be set."))
           && CheckNotEmpty(ProtocolComboBox, QStringLiteral("Protocol must be set."));
}

void TServerInformationForm::ComposeAdd()
{
    // Empty texts are not sent: the device keeps its defaults.
    ExcludeEmpty();
}

void TServerInformationForm::ComposeEdit()
{
    TableForm::ComposeEdit();
    // An ordinary edit does not send the row status; it is sent only when the user chose destroy.
    if (!RowStatusIs(QStringLiteral("destroy")))
        Exclude(RowStatus);
}
