/*
 * Shows the counters of the selected port beside the port table. A single-instance read of the
 * counter group lands in the hidden lvChart, and its first row is copied into ListView2's Value
 * column. OpenCounters must run first because it creates m_counters. The interval selector drives
 * Timer1, which repeats the same read. PanelReset stops the timer and blanks the values when no
 * row is selected or a read returns nothing.
 */
#include "PortCounterForm.h"

#include "FormLayout.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// The intervals of cbxInterval's items, "none" first.
constexpr int kIntervalMs[] = {0, 2000, 5000, 10000, 30000, 60000};

// A stopped counter read ends with its answer or time-out.
constexpr int kCounterWaitMs = 10000;

} // namespace

PortCounterForm::PortCounterForm(QWidget* owner) : TableForm(owner)
{
    ListView2 = new ListView(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setSelectionMode(QAbstractItemView::NoSelection);
    lvChart = new ListView(this);
    lvChart->setObjectName(QStringLiteral("lvChart"));
    lvChart->hide();
    cbxInterval = new QComboBox(this);
    cbxInterval->setObjectName(QStringLiteral("cbxInterval"));
    cbxInterval->addItems({QStringLiteral("none"), QStringLiteral("2s"), QStringLiteral("5s"), QStringLiteral("10s"),
                           QStringLiteral("30s"), QStringLiteral("1m")});
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer ticks go through Run, like button clicks.
    connect(Timer1, &QTimer::timeout, this, [this] { Run([this] { Timer1Timer(); }); });
    connect(cbxInterval, &QComboBox::currentIndexChanged, this, [this] { cbxIntervalChange(); });
    scaleForScreen = true;
}

void PortCounterForm::OpenCounters(const UISnmpVar* group, const QStringList& names, int nameWidth)
{
    m_group = group;
    // The counters get their own binding, with lvChart as the list the read fills. FillCounters
    // copies from that list.
    m_counters = AddBinding(group, ListKind::SingleInstance, 0, Mode::Async);
    m_counters->AttachListView(lvChart, false);
    ReadOnDemand(m_counters);
    // The form's width, or more where the default font needs it.
    int width = nameWidth;
    for (const QString& name : names)
        width = std::max(width, ListView2->fontMetrics().horizontalAdvance(name) + 24);
    ListView2->AddColumn(QStringLiteral("Name"), width);
    ListView2->AddColumn(QStringLiteral("Value"));
    // Each name gets one fixed row. Row n later takes the n-th text of lvChart's first row.
    for (const QString& name : names)
        ListView2->AddItem({name, QString()});
    ListView2->FitAutoColumns();
}

void PortCounterForm::LayOutCounters(QLayout* fieldStrip)
{
    const int rows = ListView2->ItemCount();
    // The height is fixed to the header, one row height per counter and the frame, so every
    // counter shows without scrolling. Row 0's height stands for all rows.
    ListView2->setFixedHeight(ListView2->header()->sizeHint().height() + rows * ListView2->sizeHintForRow(0)
                              + 2 * ListView2->frameWidth() + 6);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addLayout(fieldStrip);
    left->addWidget(ListView2);
    QList<QWidget*> column;
    // Only the roles the subclass made appear, always in this order, whatever order MakeButton ran
    // in.
    for (const Role role : {Role::Refresh, Role::Edit, Role::Stop, Role::Close}) {
        if (QPushButton* b = RoleButton(role))
            column << b;
    }
    auto* label = new QLabel(QStringLiteral("Interval Time"), this);
    label->setBuddy(cbxInterval);
    column << label << cbxInterval;
    auto* frame = new QHBoxLayout;
    frame->addLayout(left, 1);
    frame->addSpacing(4);
    frame->addLayout(FormLayout::ButtonColumn(column));
    // This layout shows no row count.
    StaticText1->hide();
    SetClientLayout(frame);
    adjustSize();
}

void PortCounterForm::cbxIntervalChange()
{
    const int item = cbxInterval->currentIndex();
    // Index 0 ("none") and any index past the table stop the timer; index 3, for example, repeats
    // every 10000 ms.
    if (item <= 0 || item >= int(std::size(kIntervalMs)))
        Timer1->stop();
    else
        Timer1->start(kIntervalMs[item]);
}

void PortCounterForm::PanelReset()
{
    Timer1->stop();
    // When the index was not already 0, this also emits currentIndexChanged, and cbxIntervalChange
    // stops the timer once more.
    cbxInterval->setCurrentIndex(0);
    for (int row = 0; row < ListView2->ItemCount(); ++row)
        ListView2->topLevelItem(row)->setText(1, QString());
    lvChart->ClearItems();
    ResetFields();
}

void PortCounterForm::RowStateChanged(bool selected)
{
    if (selected)
        ReadSelectedPort();
    else
        PanelReset();
}

void PortCounterForm::ReadSelectedPort()
{
    // Counters() is null while closing or before OpenCounters has run.
    if (!Counters())
        return;
    // A read the timer started before any row was chosen still holds the request.
    m_counters->request.Active = false;
    // Waits up to 10 seconds for a running read. If it is still busy afterwards, or the form has
    // begun closing, this row's counters are not read.
    WaitWhile([this] { return m_counters && m_counters->busy(); }, kCounterWaitMs);
    if (!Counters() || m_counters->busy())
        return;
    KvSNMPVarList& vars = m_counters->request.Vars;
    // The request is rebuilt for each row: the group's variables, then the selected row's caption
    // as the instance. It stays synchronous from then on, so FillCounters reads lvChart right
    // after Read returns.
    vars.Assign(KvSNMPVarList(m_group, ListKind::SingleInstance, 0));
    vars.AppendInstance(ListView1->Caption(ListView1->Selected()));
    m_counters->synchronous = true;
    Read(*m_counters);
    FillCounters();
}

void PortCounterForm::Timer1Timer()
{
    if (!Counters() || m_counters->busy())
        return;
    // lvChart is emptied before the read, so a read that brings nothing leaves zero rows, which
    // FillCounters treats as no data.
    lvChart->ClearItems();
    Read(*m_counters);
    FillCounters();
}

void PortCounterForm::FillCounters()
{
    // A read can outlast the start of closing; in that case nothing is touched.
    if (Closing())
        return;
    if (lvChart->ItemCount() == 0) {
        // Stopped first, so that the timer adds no box while this one is up.
        Timer1->stop();
        ShowMessage(QStringLiteral("Get data not completed."), this);
        PanelReset();
        return;
    }
    const QStringList values = lvChart->RowTexts(0);
    for (int row = 0; row < ListView2->ItemCount(); ++row)
        ListView2->topLevelItem(row)->setText(1, values.value(row));
}

void PortCounterForm::RefreshClick()
{
    // Silently ignored while a read runs.
    if (!Binding() || !ready() || Binding()->busy())
        return;
    // Unlike TableForm::RefreshClick, there is no CanStart here, so no not-ready message is shown.
    Refresh();
}

void PortCounterForm::done(int result)
{
    // The timer stops first so that no tick runs during teardown. Clearing the selection goes
    // through ListView1Click, which resets the panel unless the form already counts as closing.
    Timer1->stop();
    ListView1->clearSelection();
    TableForm::done(result);
}
