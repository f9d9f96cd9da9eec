/*
 * Adds a DHCP relay server to the owning TBOOTCtrlTableForm. The interface field is fixed and
 * disabled, and only the server address can be typed. Each show resets both fields and centres the
 * dialog over the parent window. Set checks the interface and address, counts the listed rows for
 * that interface against the limit, then asks the window to add the server. Whether or not that
 * call succeeds, it then clears the fields and closes.
 */
#include "NewBootpCtrlForm.h"

#include "BOOTCtrlTableForm.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "windows/FieldChecks.h"
#include "windows/FormLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// This is the most rows one interface may already have before another is refused.
constexpr int kServersPerInterface = 4;
// This is the only interface the dialog offers.
const QString kInterface = QStringLiteral("System");
}

TNewBootpCtrlForm::TNewBootpCtrlForm(TBOOTCtrlTableForm* window) : QDialog(window), m_window(window)
{
    setObjectName(QStringLiteral("NewBootpCtrlForm"));
    setWindowTitle(QStringLiteral("New DHCP Relay Control Entry"));
    Edit1 = new QLineEdit(kInterface, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEnabled(false);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    FormLayout::FitEditWidth(Edit2, 15);
    DeleteBtn = new QPushButton(QStringLiteral("Set"), this);
    DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
    // Neither button is an auto-default, so pressing Return in the address field does not press
    // them.
    DeleteBtn->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    // The button captioned "Set" runs AddBtnClick.
    connect(DeleteBtn, &QPushButton::clicked, this, &TNewBootpCtrlForm::AddBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Interface Name"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("DHCP Server IP"), this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addLayout(FormLayout::ButtonColumn({DeleteBtn, BitBtn1}), 0, 2, 2, 1);
    adjustSize();
}

void TNewBootpCtrlForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setEnabled(false);
    Edit2->setEnabled(true);
    Edit1->setText(kInterface);
    Edit2->clear();
    // The dialog is centred over the parent's top-level window frame.
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
}

void TNewBootpCtrlForm::AddBtnClick()
{
    if (Edit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Interface Name is needed."), this);
        return;
    }
    if (!FieldChecks::IsIPAddressText(Edit2->text())) {
        ShowMessage(QStringLiteral("Please input a valid ip"), this);
        ShowMessage(QStringLiteral("Please input a valid IP address."), this);
        Edit2->setFocus();
        return;
    }
    int servers = 0;
    for (int row = 0; row < m_window->ListView1->ItemCount(); ++row) {
        // The counter grows only on matching rows, because of the short-circuit. With four
        // "System" rows the fourth match refuses; with three the loop ends and the server is
        // added.
        if (m_window->ListView1->Caption(row) == Edit1->text() && ++servers == kServersPerInterface) {
            MessageDlg(this, QStringLiteral("One interface can support four bootp servers at most."),
                       DialogKind::Warning, DialogButtons::Ok);
            return;
        }
    }
    try {
        m_window->AddServer();
    } catch (...) {
        // The window's status line has the request's own report.
    }
    // Clearing and closing also happen after AddServer throws.
    Edit1->clear();
    Edit2->clear();
    close();
}
