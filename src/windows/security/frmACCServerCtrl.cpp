/*
 * An entry form over the server group membership table, bound synchronously, so Write and Read
 * return only after they finish. The window is always shown with its four fields empty. Set
 * refuses while any field is empty and then writes the row. After a successful write it reads the
 * table again and puts the typed values back. Results go to the status bar or to a message box.
 */
#include "frmACCServerCtrl.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/StatusBar.h"
#include "snmp/tables/AuthenticationWindowTables.h"
#include "windows/FormLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

using namespace ServerGroupMember;

TfrmACCServerCtrl::TfrmACCServerCtrl(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("frmACCServerCtrl"));
    setWindowTitle(QStringLiteral("AAC Servr Control"));
    AddBinding(ServerGroupMemberVars, ListKind::EditableTable, 3, Mode::Synchronous);
    edtGroupName = Edit(GroupName, "edtGroupName", QStringLiteral("%s{l16}"));
    edtIPAddr = Edit(Ip, "edtIPAddr", QStringLiteral("%s{l16}"));
    cbAuthProtocol = Selector(Protocol, "cbAuthProtocol");
    cbRowState = Selector(RowState, "cbRowState");
    // btn1 is Set; btn2 only closes the window.
    QPushButton* set = Button("btn1", QStringLiteral("Set"), [this] { btn1Click(); });
    QPushButton* close = CloseButton("btn2");

    // The layout is built by hand: the field panel sits above a right-aligned row with the two
    // buttons.
    auto* client = new QVBoxLayout;
    client->addLayout(FieldPanel(1));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(set);
    buttons->addWidget(close);
    client->addLayout(buttons);
    SetClientLayout(client);
    adjustSize();
}

// The four fields, used both for the empty check and for clearing on show.
QList<QWidget*> TfrmACCServerCtrl::Entry() const
{
    return {edtGroupName, edtIPAddr, cbAuthProtocol, cbRowState};
}

void TfrmACCServerCtrl::FormShow()
{
    DedicatedForm::FormShow();
    // The fields are cleared after the base show, so whatever it put in them is removed.
    ClearControls(Entry());
}

void TfrmACCServerCtrl::btn1Click()
{
    for (QWidget* field : Entry()) {
        // One empty field stops Set; nothing is written.
        if (IsEmpty(field)) {
            StatusBar1->SetPanelText(0, QStringLiteral("Don't Leave Empty Fileds !"));
            return;
        }
    }
    KvSNMPRequest2Edits& binding = *Bindings().front();
    bool written = false;
    try {
        // A throwing write is reported and leaves written false, so the failure message follows
        // the error.
        written = Write(binding, {});
    } catch (const std::exception& e) {
        ShowError(ExceptionText(e));   // an address that is none, for example
    }
    if (!written) {
        ShowMessage(QStringLiteral("Set entry failed!"), this);
        return;
    }
    // The table is read again; what the user typed stays for the next entry.
    const QString group = edtGroupName->text();
    const QString address = edtIPAddr->text();
    const int protocol = cbAuthProtocol->currentIndex();
    const int state = cbRowState->currentIndex();
    // Read refills the bound fields from the table, so the saved texts and indexes are put back
    // afterwards.
    Read(binding);
    edtGroupName->setText(group);
    edtIPAddr->setText(address);
    cbAuthProtocol->setCurrentIndex(protocol);
    cbRowState->setCurrentIndex(state);
    StatusBar1->SetPanelText(0, QStringLiteral("Set: Ok!. Receive at %1.")
                                    .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));
}
