/*
 * Shows an RMON history view in a vertical splitter: the control entries on top, a plot of one
 * sample column in the middle and the samples list below. A refresh reads the control section
 * first. ControlRead selects the first entry when none is chosen and then starts reading the
 * samples. SamplesRead ends the refresh with the combined result. m_refreshing keeps overlapping
 * refreshes out and separates reads that belong to a refresh from reads started because the user
 * picked an entry. UpdatePlot rebuilds the plot from the samples rows whenever the entry, the rows
 * or the chosen series change.
 */
#include "HistoryPanel.h"

#include "HistoryPlot.h"
#include "ViewerSection.h"
#include "ViewerTables.h"
#include "ViewerText.h"
#include "platform/ListView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One choice in the series box: the samples column to plot and the factor applied to each raw
// value.
struct PlotSeries {
    const char* label;
    int column;        // position in EtherHistoryVars
    double scale;
};

// Entries are kept in the combo's order, because UpdatePlot indexes this array by currentIndex;
// for example, a raw utilization of 2550 plots as 25.5.
const PlotSeries kSeries[] = {
    {"Utilization (%)", EtherHistoryColumn::Utilization, 0.01},
    {"Octets", EtherHistoryColumn::Octets, 1},
    {"Packets", EtherHistoryColumn::Pkts, 1},
    {"Broadcast Packets", EtherHistoryColumn::Broadcast, 1},
    {"Multicast Packets", EtherHistoryColumn::Multicast, 1},
    {"CRC Align Errors", EtherHistoryColumn::CrcAlign, 1},
    {"Collisions", EtherHistoryColumn::Collisions, 1},
};

} // namespace

THistoryPanel::THistoryPanel(const ViewerViewDef& view, QWidget* parent) : TViewerPanel(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);

    // The view must have at least two sections: at(0) is taken as the control table and at(1) as
    // the samples, and at() throws when either is missing.
    m_control = new TViewerSection(view.sections.at(0), splitter);
    m_control->setObjectName(QStringLiteral("Section1"));

    auto* plotBox = new QGroupBox(QStringLiteral("Plot"), splitter);
    auto* plotLayout = new QVBoxLayout(plotBox);
    plotLayout->setContentsMargins(6, 6, 6, 6);
    auto* seriesRow = new QHBoxLayout;
    auto* seriesLabel = new QLabel(QStringLiteral("&Show:"), plotBox);
    m_series = new QComboBox(plotBox);
    m_series->setObjectName(QStringLiteral("cbSeries"));
    for (const PlotSeries& s : kSeries)
        m_series->addItem(QString::fromUtf8(s.label));
    seriesLabel->setBuddy(m_series);
    seriesRow->addWidget(seriesLabel);
    seriesRow->addWidget(m_series);
    seriesRow->addStretch(1);
    plotLayout->addLayout(seriesRow);
    m_plot = new THistoryPlot(plotBox);
    plotLayout->addWidget(m_plot, 1);

    m_samples = new TViewerSection(view.sections.at(1), splitter);
    m_samples->setObjectName(QStringLiteral("Section2"));
    // The indices follow the order in which the children were added to the splitter: control 2,
    // plot 4, samples 3.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 4);
    splitter->setStretchFactor(2, 3);

    connect(m_control, &TViewerPanel::Refreshed, this, &THistoryPanel::ControlRead);
    connect(m_samples, &TViewerPanel::Refreshed, this, &THistoryPanel::SamplesRead);
    connect(m_control, &TViewerSection::SelectionChanged, this, &THistoryPanel::EntrySelected);
    connect(m_series, &QComboBox::currentIndexChanged, this, &THistoryPanel::UpdatePlot);
}

void THistoryPanel::SetStatusTarget(QLabel* panel)
{
    m_control->SetStatusTarget(panel);
    m_samples->SetStatusTarget(panel);
}

void THistoryPanel::Refresh()
{
    // A call during a running refresh is ignored, so Refreshed is emitted once per refresh.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // This is reset here so that a failure from an earlier refresh does not carry into this one.
    m_controlOk = true;
    m_control->Refresh();
}

bool THistoryPanel::Busy() const
{
    return m_control->Busy() || m_samples->Busy();
}

void THistoryPanel::Stop()
{
    m_control->Stop();
    m_samples->Stop();
}

void THistoryPanel::ControlRead(bool ok)
{
    // Control reads that happen outside a refresh do not start the samples read or emit Refreshed.
    if (!m_refreshing)
        return;
    m_controlOk = ok;
    // If SelectIndex emits SelectionChanged, EntrySelected sets the samples instance without
    // reading it itself, because m_refreshing is still true at this point.
    if (m_control->SelectedIndex().isEmpty() && m_control->List()->topLevelItemCount() > 0)
        m_control->SelectIndex(m_control->Rows().front().index);
    // With no entry to read, the refresh ends here and its result is the control read alone.
    if (m_samples->Instance().isEmpty()) {
        m_refreshing = false;
        UpdatePlot();
        Q_EMIT Refreshed(ok);
        return;
    }
    m_samples->Refresh();
}

void THistoryPanel::SamplesRead(bool ok)
{
    // The plot is rebuilt after every samples read, including reads started by a user's selection,
    // but only a read that belongs to a refresh ends it.
    UpdatePlot();
    if (!m_refreshing)
        return;
    m_refreshing = false;
    // The refresh counts as failed if either the control read or the samples read failed.
    Q_EMIT Refreshed(ok && m_controlOk);
}

void THistoryPanel::EntrySelected(const QString& index)
{
    // An empty index clears the instance, and UpdatePlot then shows the "no entry" message.
    m_samples->SetInstance(index);
    UpdatePlot();
    // Within a refresh the samples are read next anyway.
    if (!index.isEmpty() && !m_refreshing)
        m_samples->Refresh();
}

void THistoryPanel::UpdatePlot()
{
    const QString entry = m_samples->Instance();
    if (entry.isEmpty()) {
        m_plot->Clear(QStringLiteral("No history entry selected"));
        return;
    }
    // max(0, …) guards against the −1 index an empty combo box reports.
    const PlotSeries& series = kSeries[std::max(0, m_series->currentIndex())];
    std::vector<THistoryPlot::Sample> points;
    for (const auto& row : m_samples->Rows()) {
        bool indexOk = false;
        bool valueOk = false;
        // QStringList::value returns an empty string for a missing column, which fails to parse,
        // so such rows are left out.
        const qint64 sample = row.values.value(EtherHistoryColumn::SampleIndex).toLongLong(&indexOk);
        const double value = row.values.value(series.column).toDouble(&valueOk);
        if (indexOk && valueOk)
            points.push_back({sample, value * series.scale});
    }
    QString source;
    QString interval;
    // The loop does not stop at the first match, so the last row with this index supplies the
    // source and the interval.
    for (const auto& row : m_control->Rows()) {
        if (row.index == entry) {
            source = ViewerText::OidName(row.values.value(HistoryControlColumn::DataSource));
            interval = row.values.value(HistoryControlColumn::Interval);
        }
    }
    // For example, with no data source but an interval of 1800, this gives "Packets, entry 2, 1800
    // s per sample".
    QString title = QStringLiteral("%1, entry %2").arg(QString::fromUtf8(series.label), entry);
    if (!source.isEmpty())
        title += QStringLiteral(" (%1)").arg(source);
    if (!interval.isEmpty())
        title += QStringLiteral(", %1 s per sample").arg(interval);
    if (points.empty())
        m_plot->Clear(title + QStringLiteral(": no samples yet"));
    else
        m_plot->SetSamples(std::move(points), title);
}

void THistoryPanel::Describe(QStringList& lines) const
{
    m_control->Describe(lines);
    m_plot->Describe(lines);
    m_samples->Describe(lines);
}

QString THistoryPanel::FailureLine() const
{
    const QString control = m_control->FailureLine();
    // A control failure is reported ahead of any samples failure.
    return control.isEmpty() ? m_samples->FailureLine() : control;
}

int THistoryPanel::ContentWidth() const
{
    return std::max(m_control->ContentWidth(), m_samples->ContentWidth());
}
