/*
 * Supplies the shared parts of the static forwarding windows. OpenFdbTable opens the table
 * asynchronously and sets the row-count name and the not-ready text. The field makers bind and
 * hide the status and receive-port fields and remember them, so that ClearFields can reset them.
 * ReadEnded hides one bound column once the first read has ended.
 */
#include "StaticFdbForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"

#include <QComboBox>
#include <QLineEdit>

StaticFdbForm::StaticFdbForm(QWidget* owner) : TableForm(owner) {}

void StaticFdbForm::OpenFdbTable(const UISnmpVar* table, int indexCount)
{
    OpenTable(table, indexCount, Mode::AsyncReady);
    SetCountName("ST_Count", QStringLiteral("Samples"));
    notReadyMessage = QStringLiteral("Get data not complete");
}

QComboBox* StaticFdbForm::HiddenStatus(int variable, const char* name)
{
    m_status = Selector(variable, name);
    HideField(m_status);
    return m_status;
}

QLineEdit* StaticFdbForm::AnyReceivePort(int variable, const char* name)
{
    // The edit is made as a key edit, so its "0" goes into the index of each entry written.
    m_receivePort = KeyEdit(variable, name, QStringLiteral("%i"));
    HideField(m_receivePort);
    // ClearFields puts "0" back as well, so this key is never left blank.
    m_receivePort->setText(QStringLiteral("0"));
    HideColumnAfterFirstRead(variable);
    return m_receivePort;
}

void StaticFdbForm::MakeFdbButtons(const char* editName, const QString& editCaption)
{
    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Add, "AddButton");
    if (editName)
        MakeButton(Role::Edit, editName, editCaption);
    MakeButton(Role::Delete, "DeleteButton");
    MakeButton(Role::Close, "CloseButton");
}

bool StaticFdbForm::CheckKeys(const QList<QLineEdit*>& keys, QLineEdit* mac, const QString& emptyMessage)
{
    // Keys are checked in list order, and the first blank one (spaces alone count as blank) is
    // refused with the message. The MAC check runs only when every key is filled.
    for (QLineEdit* key : keys) {
        if (key->text().trimmed().isEmpty())
            return Refuse(key, emptyMessage);
    }
    return CheckMACAddressText(mac, QStringLiteral("Invalid MAC Address"));
}

void StaticFdbForm::RefreshClick()
{
    // A read under way is the refresh asked for.
    if (ready())
        Refresh();
}

void StaticFdbForm::ClearFields()
{
    TableForm::ClearFields();
    // -1 removes any status left from a row that was shown before.
    if (m_status)
        m_status->setCurrentIndex(-1);
    if (m_receivePort)
        m_receivePort->setText(QStringLiteral("0"));
}

void StaticFdbForm::ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record)
{
    TableForm::ReadEnded(binding, record);
    // m_columnsRebuilt limits this to the first ended read. With no hidden variable set, the
    // columns are left alone.
    if (m_columnsRebuilt || m_hiddenColumnVariable < 0)
        return;
    m_columnsRebuilt = true;
    // Columns are matched by the variable bound to each, not by position.
    for (int column = 0; column < ListView1->ColumnCount(); ++column) {
        if (binding.ColumnVariable(column) == m_hiddenColumnVariable)
            ListView1->setColumnHidden(column, true);
        else
            ListView1->resizeColumnToContents(column);
    }
}
