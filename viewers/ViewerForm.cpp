/*
 * Builds and drives one viewer window whose panels are refreshed together in cycles. RefreshNow
 * starts a cycle and may first read sysUpTime through m_uptime; UptimeRead then calls
 * RefreshPanels. Each panel's Refreshed signal reaches PanelRefreshed, which removes that panel
 * from m_waiting. When none is left, PanelRefreshed records the outcome, shows the first failure
 * line and arms the single-shot timer, so the next cycle is timed from the end of the last one.
 * StopPanels halts requests and pumps events for a bounded time so replies already under way can
 * end.
 */
#include "ViewerForm.h"

#include "HistoryPanel.h"
#include "ViewerReadBinding.h"
#include "ViewerSection.h"
#include "platform/Application.h"
#include "platform/KvException.h"
#include "snmp/KvSNMPVarList.h"
#include "values/TextForms.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kDefaultIntervalSeconds = 5;
constexpr int kMinimumWidth = 560;
constexpr int kMaximumWidth = 1280;
// How long a closing window lets its requests finish.
constexpr int kCloseWaitMs = 6000;

// A one-object scalar group, sysUpTime, read before the panels in windows that show rates.
const UISnmpVar UptimeVars[] = {
    {"1.3.6.1.2.1.1.3", "Up Time", Syntax::TimeTicks, Access::Read},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TViewerForm::TViewerForm(const ViewerViewDef& view, const QString& address, QWidget* parent)
    : QMainWindow(parent), m_view(view)
{
    setObjectName(QStringLiteral("ViewerForm"));
    setWindowTitle(view.title + QStringLiteral(": ") + address);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 4);

    auto* controls = new QHBoxLayout;
    m_refresh = new QPushButton(QStringLiteral("&Refresh"), central);
    m_refresh->setObjectName(QStringLiteral("btnRefresh"));
    auto* intervalLabel = new QLabel(QStringLiteral("Refresh &every"), central);
    m_interval = new QSpinBox(central);
    m_interval->setObjectName(QStringLiteral("seInterval"));
    m_interval->setRange(1, 3600);
    m_interval->setSuffix(QStringLiteral(" s"));
    m_interval->setValue(kDefaultIntervalSeconds);
    intervalLabel->setBuddy(m_interval);
    m_pause = new QPushButton(QStringLiteral("&Pause"), central);
    m_pause->setObjectName(QStringLiteral("btnPause"));
    m_pause->setCheckable(true);
    controls->addWidget(m_refresh);
    controls->addSpacing(12);
    controls->addWidget(intervalLabel);
    controls->addWidget(m_interval);
    controls->addWidget(m_pause);
    controls->addStretch(1);
    layout->addLayout(controls);

    // A history view gets a single panel that handles all of its sections.
    if (view.history) {
        m_panels << new THistoryPanel(view, central);
    } else {
        for (const ViewerSectionDef& section : view.sections)
            m_panels << new TViewerSection(section, central);
    }
    // A single panel fills the window; several share a vertical splitter.
    if (m_panels.size() == 1) {
        layout->addWidget(m_panels.front(), 1);
    } else {
        auto* splitter = new QSplitter(Qt::Vertical, central);
        splitter->setChildrenCollapsible(false);
        for (TViewerPanel* panel : m_panels)
            splitter->addWidget(panel);
        // A scalar group needs only its few rows; a table takes the rest.
        for (int k = 0; k < m_panels.size(); ++k)
            splitter->setStretchFactor(k, view.sections[std::size_t(k)].kind == 0 ? 1 : 3);
        layout->addWidget(splitter, 1);
    }
    setCentralWidget(central);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    m_status = new QLabel(bar);
    m_status->setObjectName(QStringLiteral("StatusPanel0"));
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_timerState = new QLabel(bar);
    m_timerState->setObjectName(QStringLiteral("StatusPanel1"));
    bar->addWidget(m_status, 1);
    bar->addPermanentWidget(m_timerState);
    setStatusBar(bar);

    // Only section panels are named Section1, Section2 and so on; the history panel is not renamed
    // here.
    int n = 0;
    for (TViewerPanel* panel : m_panels) {
        if (!view.history)
            panel->setObjectName(QStringLiteral("Section%1").arg(++n));
        if (auto* section = qobject_cast<TViewerSection*>(panel))
            section->SetStatusTarget(m_status);
        else if (auto* history = qobject_cast<THistoryPanel*>(panel))
            history->SetStatusTarget(m_status);
        // The lambda passes the panel along so PanelRefreshed can tell which one answered.
        connect(panel, &TViewerPanel::Refreshed, this, [this, panel](bool ok) { PanelRefreshed(panel, ok); });
    }

    // The uptime read exists only when some section shows rates and the view is not a history
    // view. For example, a view whose sections all have rates=false gets none, and RefreshNow goes
    // straight to the panels.
    if (std::any_of(view.sections.begin(), view.sections.end(), [](const ViewerSectionDef& d) { return d.rates; })
        && !view.history) {
        m_uptime = std::make_unique<ViewerReadBinding>(this);
        m_uptime->request.Vars.Assign(KvSNMPVarList(UptimeVars, ListKind::ScalarGroup, 0));
        m_uptime->SetStatusTarget(m_status);
        m_uptime->SetReadErrorHandler(
            [this](KvSNMPRequest2Controls&, const KvSNMPError& record) { UptimeRead(record); });
    }

    m_timer = new QTimer(this);
    // Single shot: ScheduleNext arms it again only after a cycle ends, so cycles never overlap.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TViewerForm::RefreshNow);
    connect(m_refresh, &QPushButton::clicked, this, &TViewerForm::RefreshNow);
    connect(m_pause, &QPushButton::toggled, this, &TViewerForm::SetPaused);
    // A running timer restarts with the new interval. While paused or reading, the new value is
    // used at the next ScheduleNext.
    connect(m_interval, &QSpinBox::valueChanged, this, [this] {
        if (m_timer->isActive())
            ScheduleNext();
    });

    resize(kMinimumWidth, view.history ? 720 : 540);
    ShowTimerState();
}

TViewerForm::~TViewerForm()
{
    // StopPanels returns at once if it already ran, so closing and then destroying the window
    // waits only once.
    StopPanels();
}

void TViewerForm::FitWidth()
{
    // Once the first values are in: as wide as the widest list's columns, on a common
    // screen.
    int wanted = 0;
    // For example, a widest panel of 900 plus margins of 8 and 8 gives 916, clamped to 560..1280.
    // The window only grows, never shrinks.
    for (TViewerPanel* panel : m_panels)
        wanted = std::max(wanted, panel->ContentWidth());
    const int margins = centralWidget()->layout()->contentsMargins().left()
                        + centralWidget()->layout()->contentsMargins().right();
    const int width = std::clamp(wanted + margins, kMinimumWidth, kMaximumWidth);
    if (width > this->width())
        resize(width, height());
}

void TViewerForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Guarded so that showing the window again after it was hidden does not start an extra read.
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The first read starts once the window is on the screen.
        QTimer::singleShot(0, this, &TViewerForm::RefreshNow);
    }
}

void TViewerForm::closeEvent(QCloseEvent* event)
{
    StopPanels();
    event->accept();
}

void TViewerForm::StopPanels()
{
    if (m_closing)
        return;
    // Set first, so RefreshNow, UptimeRead and ScheduleNext ignore anything that arrives during
    // the wait below.
    m_closing = true;
    m_timer->stop();
    for (TViewerPanel* panel : m_panels)
        panel->Stop();
    if (m_uptime)
        m_uptime->request.Active = false;
    // Pumps events for up to kCloseWaitMs while any panel or the uptime read is still busy, so
    // pending replies are delivered while the window still exists.
    const auto start = TickCount();
    while ((std::any_of(m_panels.begin(), m_panels.end(), [](TViewerPanel* p) { return p->Busy(); })
            || (m_uptime && m_uptime->busy()))
           && TickCount() - start < kCloseWaitMs)
        ProcessMessages();
}

void TViewerForm::RefreshNow()
{
    // A refresh while panels are still being read does nothing; the read under way completes that
    // cycle.
    if (m_closing || !m_waiting.isEmpty())
        return;
    m_timer->stop();
    m_cycleOk = true;
    // m_waiting lists the panels this cycle still waits for; m_pending mirrors its size for
    // Refreshing().
    m_waiting = m_panels;
    m_pending = int(m_waiting.size());
    ShowTimerState();
    // After a failed cycle the rates start afresh anyway (see TViewerSection): no need to
    // ask an agent that may be away twice.
    if (m_uptime && m_lastCycleOk && !m_uptime->busy()) {
        // UptimeRead may run inside ReadVariables when a read fails at once; it then sets
        // m_uptimeAnswered and has already refreshed the panels. If the read neither started nor
        // answered, the rates restart and the panels are read here.
        m_uptimeAnswered = false;
        bool started = false;
        try {
            started = m_uptime->ReadVariables();
        } catch (const std::exception&) {
            started = false;
        }
        if (started || m_uptimeAnswered)
            return;  // the panels follow (or have followed) in UptimeRead
        RestartRates();
    }
    RefreshPanels();
}

void TViewerForm::UptimeRead(const KvSNMPError& record)
{
    m_uptimeAnswered = true;
    if (m_closing)
        return;
    if (record.Code != 0 || m_uptime->Rows().empty()) {
        RestartRates();
    } else {
        // TimeTicks count hundredths of a second. For example, a previous value of 50000 followed
        // by 1200 means time went back, so the rates restart.
        const std::uint32_t now = TextToTimeTicks(m_uptime->Rows().front().values.value(0));
        // A restart shows as time that went back: counters that went down since were
        // reset, not wrapped.
        if (m_lastUptime && now < *m_lastUptime)
            RestartRates();
        m_lastUptime = now;
    }
    RefreshPanels();
}

void TViewerForm::RestartRates()
{
    m_lastUptime.reset();
    for (TViewerPanel* panel : m_panels) {
        if (auto* section = qobject_cast<TViewerSection*>(panel))
            section->RestartRates();
    }
}

void TViewerForm::RefreshPanels()
{
    // Panels may answer at once (a request that cannot be sent): iterate over a copy.
    const QList<TViewerPanel*> panels = m_panels;
    for (TViewerPanel* panel : panels)
        panel->Refresh();
}

void TViewerForm::PanelRefreshed(TViewerPanel* panel, bool ok)
{
    if (!m_waiting.removeOne(panel))
        return;  // a read of its own (another history entry chosen), not of a refresh
    // One failed panel marks the whole cycle failed.
    m_cycleOk = m_cycleOk && ok;
    m_pending = int(m_waiting.size());
    if (m_pending > 0)
        return;
    ++m_refreshCount;
    // After a failed cycle, the next RefreshNow skips sysUpTime and the stored uptime is dropped.
    // The first later reading is therefore not compared with one taken before the gap.
    m_lastCycleOk = m_cycleOk;
    if (!m_cycleOk)
        m_lastUptime.reset();
    // A failure stays in sight even when another panel finished after it.
    for (TViewerPanel* p : m_panels) {
        if (!p->FailureLine().isEmpty()) {
            m_status->setText(p->FailureLine());
            break;
        }
    }
    // Only after the first complete cycle do the lists hold values whose widths can be measured.
    if (m_refreshCount == 1)
        FitWidth();
    ScheduleNext();
    Q_EMIT RefreshFinished(m_cycleOk);
}

void TViewerForm::ScheduleNext()
{
    // The timer is not armed while paused, closing or mid-cycle; an interval of 5 starts a 5000 ms
    // timer.
    if (!m_closing && !m_pause->isChecked() && m_waiting.isEmpty())
        m_timer->start(m_interval->value() * 1000);
    ShowTimerState();
}

void TViewerForm::ShowTimerState()
{
    QString state;
    // Reading takes precedence over Paused. The text stays empty when the timer is idle and
    // unpaused, as at construction.
    if (!m_waiting.isEmpty())
        state = QStringLiteral("Reading...");
    else if (m_pause->isChecked())
        state = QStringLiteral("Paused");
    else if (m_timer->isActive())
        state = QStringLiteral("Every %1 s").arg(m_interval->value());
    m_timerState->setText(state);
}

void TViewerForm::SetInterval(int seconds)
{
    m_interval->setValue(seconds);
}

int TViewerForm::Interval() const
{
    return m_interval->value();
}

void TViewerForm::SetPaused(bool paused)
{
    // setChecked emits toggled, which calls SetPaused again with the states matching; that second
    // call does the work.
    if (m_pause->isChecked() != paused) {
        m_pause->setChecked(paused);  // comes back here through toggled
        return;
    }
    m_pause->setText(paused ? QStringLiteral("&Resume") : QStringLiteral("&Pause"));
    if (paused) {
        m_timer->stop();
        ShowTimerState();
    } else {
        // Resuming reads at once instead of waiting a full interval.
        RefreshNow();
    }
}

bool TViewerForm::Paused() const
{
    return m_pause->isChecked();
}

QString TViewerForm::StatusText() const
{
    return m_status->text();
}

QString TViewerForm::TimerText() const
{
    return m_timerState->text();
}

QStringList TViewerForm::Describe() const
{
    QStringList lines{QStringLiteral("caption: ") + windowTitle()};
    // Each panel appends its own lines between the caption line and the status line.
    for (TViewerPanel* panel : m_panels)
        panel->Describe(lines);
    lines << QStringLiteral("status: ") + StatusText();
    return lines;
}
