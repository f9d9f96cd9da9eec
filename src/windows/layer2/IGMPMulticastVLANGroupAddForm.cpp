/*
 * Adds a multicast VLAN group from a small dialog owned by the multicast VLAN window. Each time it
 * is shown, it empties the VLAN ID and both IP edits and fixes the status at createAndGo. Add
 * checks the fields in order and stops at the first failure. When all pass, it leaves the write to
 * the owner window's AddGroup and closes with accept.
 */
#include "IGMPMulticastVLANGroupAddForm.h"

#include "IGMPMulticastVlanForm.h"
#include "platform/Dialogs.h"
#include "windows/FieldChecks.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Creates a named line edit sized by FormLayout for the given character count.
QLineEdit* NewEdit(QWidget* parent, const char* name, int characters)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    FormLayout::FitEditWidth(edit, characters);
    return edit;
}

} // namespace

// The owner window is both the dialog's parent and the target of AddGroup.
TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm* window)
    : QDialog(window), m_window(window)
{
    setObjectName(QStringLiteral("IGMPMulticastVLANGroupAddForm"));
    setWindowTitle(QStringLiteral("IGMP Multicast VLAN Group (Add)"));
    edtVID = NewEdit(this, "edtVID", 4);
    edtFormIP = NewEdit(this, "edtFormIP", 15);
    edtToIP = NewEdit(this, "edtToIP", 15);
    cbxState = new QComboBox(this);
    cbxState->setObjectName(QStringLiteral("cbxState"));
    btnAdd = new QPushButton(QStringLiteral("Add"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton* b : {btnAdd, btnClose})
        b->setAutoDefault(false);
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    // Close only rejects the dialog; nothing is written.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    QList<FormLayout::Pair> pairs;
    const std::pair<const char*, QWidget*> fields[] = {
        {"VLAN ID", edtVID}, {"Form IP", edtFormIP}, {"To IP", edtToIP}, {"Status", cbxState}};
    for (const auto& [caption, field] : fields) {
        auto* label = new QLabel(QLatin1String(caption), this);
        label->setBuddy(field);
        pairs.append({label, field});
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(FormLayout::PairGrid(pairs, 1), 1);
    layout->addSpacing(8);
    layout->addLayout(FormLayout::ButtonColumn({btnAdd, btnClose}));
}

void TIGMPMulticastVLANGroupAddForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The status is shown but cannot be changed: every group is added with createAndGo.
    cbxState->setEnabled(false);
    cbxState->setCurrentIndex(cbxState->findText(QStringLiteral("createAndGo")));
    // The edits are cleared on each show, so a reopened dialog never keeps a previous group's
    // values.
    for (QLineEdit* edit : {edtVID, edtFormIP, edtToIP}) {
        edit->clear();
        edit->setEnabled(true);
    }
}

bool TIGMPMulticastVLANGroupAddForm::Refuse(QLineEdit* field, const QString& message)
{
    // The message is shown over this dialog, then focus moves to the field to correct.
    ShowMessage(message, this);
    field->setFocus();
    return false;
}

void TIGMPMulticastVLANGroupAddForm::btnAddClick()
{
    const QString invalid = QStringLiteral("Please input a valid IP");
    // Only the first failing field is reported; with an empty VLAN ID, bad IPs go unmentioned. The
    // VLAN ID is checked only for being empty.
    if (edtVID->text().isEmpty())
        Refuse(edtVID, QStringLiteral("VLAN ID can't be empty."));
    else if (edtFormIP->text().isEmpty())
        Refuse(edtFormIP, QStringLiteral("Form IP can't be empty."));
    else if (!FieldChecks::IsIPAddressText(edtFormIP->text()))
        Refuse(edtFormIP, invalid);
    else if (edtToIP->text().isEmpty())
        Refuse(edtToIP, QStringLiteral("To IP can't be empty."));
    else if (!FieldChecks::IsIPAddressText(edtToIP->text()))
        Refuse(edtToIP, invalid);
    else {
        // accept follows AddGroup directly, so the dialog closes once the call returns.
        m_window->AddGroup();
        accept();
    }
}
