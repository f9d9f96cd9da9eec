/*
 * Lists the transmit limit of each port and class and edits the selected row's rate. The binding
 * turns a device rate of 0 into "No Limit" as each row is read, and back into 0 when a listed row
 * is copied into the variables. Selecting a row fills rateEdit and the No Limit box from the list.
 * Set checks the rate, puts the number into the hidden TXText and writes the row through WriteRow.
 */
#include "CoSBrandwidthctrlForm.h"

#include "platform/ListView.h"
#include "snmp/tables/PortBandwidthWindowTables.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CoSBandwidth;

namespace {

// The text listed for a rate of 0; OnRowRead, RowToVariables and RowStateChanged all compare
// against this one value, so they stay in step.
const QString kNoLimit = QStringLiteral("No Limit");
// The inclusive range Set accepts while No Limit is unticked: 63 is refused, 64 and 1024000 pass.
constexpr int kMinRate = 64;
constexpr int kMaxRate = 1024000;

} // namespace

void CoSBrandWidthNewRequest2Edits::OnRowRead()
{
    KvSNMPVar& rate = request.Vars.Entry(MaxRate);
    // This replaces the value before the base handler runs, so the base handling of the row sees
    // "No Limit" in place of "0".
    if (rate.Value == QLatin1String("0"))
        rate.Value = kNoLimit;
    KvSNMPRequest2Edits::OnRowRead();
}

void CoSBrandWidthNewRequest2Edits::RowToVariables(int row)
{
    // The base call fills the variables from the row first; reverting the text before it would be
    // overwritten.
    KvSNMPRequest2Edits::RowToVariables(row);
    KvSNMPVar& rate = request.Vars.Entry(MaxRate);
    if (rate.Value == kNoLimit)
        rate.Value = QStringLiteral("0");
}

TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("CoSBrandwidthctrlForm"));
    setWindowTitle(QStringLiteral("CoS Brandwidth Control"));
    // Two index columns; in the AsyncReady mode the write buttons wait for `ready`.
    OpenTable(std::make_unique<CoSBrandWidthNewRequest2Edits>(this), CoSBandwidthVars, ListKind::EditableTable, 2,
              Mode::AsyncReady);
    PortText = StaticText(Port, "PortText");
    SetCaption(PortText, QStringLiteral("Port Number"));
    ClassIDText = StaticText(ClassId, "ClassIDText");
    SetCaption(ClassIDText, QStringLiteral("Class ID"));
    TXText = HiddenText(MaxRate, "TXText");
    // The selected row's port and class texts are emptied along with the fields in the new-row
    // state.
    clearStaticTexts = true;

    rateEdit = new QLineEdit(this);
    rateEdit->setObjectName(QStringLiteral("rateEdit"));
    FormLayout::FitEditWidth(rateEdit, 8);
    NOLIMITRBT = CheckBox("NOLIMITRBT", kNoLimit);
    connect(NOLIMITRBT, &QCheckBox::toggled, this, [this](bool ticked) { NOLIMITRBTClick(ticked); });

    // With only these four roles, the window has no Add or Delete.
    GetButton = MakeButton(Role::Refresh, "GetButton");
    EditButton = MakeButton(Role::Edit, "EditButton", QStringLiteral("Set"));
    StopButton = MakeButton(Role::Stop, "StopButton");
    CloseButton = MakeButton(Role::Close, "CloseButton");
    // Room for the three column captions side by side.
    ListView1->setMinimumWidth(
        ListView1->fontMetrics().horizontalAdvance(
            QStringLiteral("CoS Bandwidth Port  CoS Bandwidth CoS ID  CoS Bandwidth Maximum Rate"))
        + 112);
    LayOut(2, RateLine());
}

QLayout* TCoSBrandwidthctrlForm::RateLine()
{
    auto* caption = new QLabel(QStringLiteral("Maximum Rate"), this);
    caption->setBuddy(rateEdit);
    auto* line = new QHBoxLayout;
    line->addWidget(caption);
    line->addWidget(rateEdit);
    line->addWidget(new QLabel(QStringLiteral("Kbit/sec"), this));
    line->addSpacing(16);
    line->addWidget(NOLIMITRBT);
    line->addStretch(1);
    return line;
}

void TCoSBrandwidthctrlForm::NOLIMITRBTClick(bool ticked)
{
    // Ticking disables the edit and puts 0 in it; unticking enables it and leaves its text as it
    // is.
    rateEdit->setEnabled(!ticked);
    if (ticked)
        rateEdit->setText(QStringLiteral("0"));
}

void TCoSBrandwidthctrlForm::RowStateChanged(bool selected)
{
    if (!selected)
        return;
    // The row's rate as listed: a number, or "No Limit".
    const QString rate = ListView1->SubItem(ListView1->Selected(), 1);
    const bool noLimit = rate == kNoLimit;
    NOLIMITRBT->setChecked(noLimit);
    // An explicit call, because setChecked emits toggled only when the state changes; if two No
    // Limit rows are selected in a row, no signal fires.
    NOLIMITRBTClick(noLimit);
    if (!noLimit)
        rateEdit->setText(rate);
}

void TCoSBrandwidthctrlForm::EditClick()
{
    if (!RowSelected() || !Binding())
        return;
    // Refuse is given no field here, since the cause is the running read, not any input.
    if (!ready() || Binding()->busy()) {
        Refuse(nullptr, QStringLiteral("Get data not complete"));
        return;
    }
    const QString text = rateEdit->text().trimmed();
    if (text.isEmpty()) {
        Refuse(rateEdit, QStringLiteral("Please input a rate number!"));
        return;
    }
    bool number = false;
    const int rate = text.toInt(&number);
    const bool noLimit = NOLIMITRBT->isChecked();
    // The range check applies only without No Limit: "abc" fails toInt, and 2000000 exceeds
    // kMaxRate.
    if (!noLimit && (!number || rate < kMinRate || rate > kMaxRate)) {
        Refuse(rateEdit, QStringLiteral("Please input a number between %1 and %2!").arg(kMinRate).arg(kMaxRate));
        return;
    }
    // The device takes a number: 0 for no limit, never the text the list shows.
    TXText->setText(QString::number(noLimit ? 0 : rate));
    // WriteRow refreshes the list after a successful write, since refreshAfter defaults to true.
    WriteRow({});
}
