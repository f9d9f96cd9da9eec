/*
 * Lists the remote syslog hosts and edits one row at a time through the shared table form, which
 * calls the overrides here. Add checks the key first, then the address and port, and marks the row
 * createAndGo before the fields are composed. The selectors are cleared along with the edits, so a
 * cleared form shows no old facility, severity, state or row status.
 */
#include "SystemLogServerForm.h"

#include "platform/ListView.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/SystemTimeLogTables.h"
#include "windows/FieldChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace SyslogHost;

TSystemLogServerForm::TSystemLogServerForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("SystemLogServerForm"));
    setWindowTitle(QStringLiteral("System Log Host : ") + SessionDefaults.Device.Address);
    OpenTable(SyslogHostVars, 1, Mode::Async);
    ListView1->setObjectName(QStringLiteral("LV_SystemLogServerEntry"));
    // In the order of the form's two columns.
    Ed_Index = KeyEdit(Index, "Ed_Index", QStringLiteral("%i{n1x4}"));
    Ed_IP = Edit(Address, "Ed_IP", QStringLiteral("%s"));
    CBox_Facility = Selector(Facility, "CBox_Facility");
    Ed_Port = Edit(UdpPort, "Ed_Port", QStringLiteral("%i"));
    CBox_State = Selector(State, "CBox_State");
    CBox_Severity = Selector(Severity, "CBox_Severity");
    CBox_RowStatus = Selector(RowStatus, "CBox_RowStatus");
    SetRowStatus(CBox_RowStatus);
    const std::pair<QWidget*, const char*> captions[] = {
        {Ed_Index, "Server Index"}, {Ed_IP, "Server IP Address"}, {CBox_Facility, "Server Facility"},
        {Ed_Port, "Server UDP Port"}, {CBox_State, "Server State"}, {CBox_Severity, "Server Severity"},
    };
    for (const auto& [field, caption] : captions)
        SetCaption(field, QLatin1String(caption));
    SetCountName("ST_Count");
    StaticText1->setAlignment(Qt::AlignCenter);

    MakeButton(Role::Refresh, "Btn_Refresh");
    MakeButton(Role::Edit, "Btn_Edit", QStringLiteral("Set"));
    MakeButton(Role::Add, "Btn_Add");
    MakeButton(Role::Delete, "Btn_Del");
    MakeButton(Role::Close, "Button1");
    duplicateMessage = QStringLiteral("This Index has already existed. Please Change Server Index.");
    // Set and Delete read the table again whatever the device answered.
    refreshAfterFailedWrite = true;
    LayOut(2);
}

void TSystemLogServerForm::ClearFields()
{
    TableForm::ClearFields();
    ClearControls({CBox_Facility, CBox_Severity, CBox_State, CBox_RowStatus});
}

bool TSystemLogServerForm::CheckPort()
{
    // An empty port passes here and is left for the Add composition to omit.
    if (Ed_Port->text().isEmpty())
        return true;
    const int port = FieldChecks::IntegerOrMinusOne(Ed_Port->text());
    // For example, "514" and "6000" pass, while "600" and "65536" are refused; a text read as -1
    // is refused as well.
    if (port == 514 || (port >= 6000 && port <= 65535))
        return true;
    return Refuse(Ed_Port, QStringLiteral("The range of Server UDP Port for syslog is 514 or 6000-65535."));
}

bool TSystemLogServerForm::CheckFields()
{
    return CheckIPAddressText(Ed_IP, QStringLiteral("Please input a valid ip")) && CheckPort();
}

bool TSystemLogServerForm::CheckAdd()
{
    // The checks run in order and stop at the first refusal: empty index, an index already listed,
    // empty address, then address format and port. A duplicate index is therefore reported before
    // any address problem.
    return CheckNotEmpty(Ed_Index, QStringLiteral("Server Index must be set")) && CheckDuplicateKey()
           && CheckNotEmpty(Ed_IP, QStringLiteral("Server IP Address must be set")) && CheckFields();
}

void TSystemLogServerForm::ComposeAdd()
{
    // Facility, Severity, UDP Port and State are sent only when given.
    Select(CBox_RowStatus, QStringLiteral("createAndGo"));
    // Runs after the row status is set to createAndGo, so that status is composed with the other
    // fields.
    ComposeFields();
}
