/*
 * Builds the SSH user edit dialog: a read-only user name, an authentication mode selector, and
 * host name and address edits, laid out as captioned rows above a row with the Set and Close
 * buttons. The mode selector switches the host fields on or off. Set runs the list window's
 * callback, if one is given, and then accepts the dialog.
 */
#include "SSHUserCtrlEdit.h"

#include "windows/FormLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <class W>
W* Named(QWidget* parent, const char* name)
{
    // The parent owns the widget, so the widget is deleted together with the dialog.
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

TSSHUserCtrlEdit::TSSHUserCtrlEdit(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SSHUserCtrlEdit"));
    setWindowTitle(QStringLiteral("SSH User Control"));
    edtUserName = Named<QLineEdit>(this, "edtUserName");
    // The user is the row being edited: its name is the key of the write.
    edtUserName->setReadOnly(true);
    cbbAuthMode = Named<QComboBox>(this, "cbbAuthMode");
    cbbAuthMode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    edtHostName = Named<QLineEdit>(this, "edtHostName");
    edtHostIPAddr = Named<QLineEdit>(this, "edtHostIPAddr");
    FormLayout::FitEditWidth(edtUserName, 20);
    FormLayout::FitEditWidth(edtHostName, 32);
    FormLayout::FitEditWidth(edtHostIPAddr, 15);
    btnSet = new QPushButton(QStringLiteral("Set"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(cbbAuthMode, &QComboBox::currentIndexChanged, this, [this] { cbbAuthModeChange(); });
    connect(btnSet, &QPushButton::clicked, this, [this] { btnSetClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    const std::pair<const char*, QWidget*> rows[] = {{"UserName", edtUserName},
                                                     {"Authtication Mode", cbbAuthMode},
                                                     {"Host Name", edtHostName},
                                                     {"Host IP", edtHostIPAddr}};
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, field] : rows) {
        auto* label = new QLabel(QLatin1String(caption), this);
        // Each label is its field's buddy, so a mnemonic in a caption would move focus to that
        // field.
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1, Qt::AlignLeft);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Runs once after layout, so the host fields start in the state that the initial mode selects.
    cbbAuthModeChange();
}

void TSSHUserCtrlEdit::cbbAuthModeChange()
{
    const bool hostBased = cbbAuthMode->currentIndex() == 0;
    edtHostName->setEnabled(hostBased);
    edtHostIPAddr->setEnabled(hostBased);
}

void TSSHUserCtrlEdit::btnSetClick()
{
    if (onSet)
        onSet();
    // Runs whether or not a callback is set, so Set always closes the dialog.
    accept();
}
