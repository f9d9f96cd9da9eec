/*
 * A widget that draws history samples as bars. SetSamples and Clear replace what it holds and
 * schedule a repaint. paintEvent uses NiceStep to pick round grid steps, labels the value axis
 * through AxisLabel and Compact, and labels the bars with sample numbers spaced so they do not
 * overlap. Describe gives the same content as a line of text.
 */
#include "HistoryPlot.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

THistoryPlot::THistoryPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HistoryPlot"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    Clear(QStringLiteral("No history entry selected"));
}

void THistoryPlot::SetSamples(std::vector<Sample> samples, const QString& title)
{
    m_samples = std::move(samples);
    m_title = title;
    update();
}

void THistoryPlot::Clear(const QString& message)
{
    m_samples.clear();
    m_title = message;
    update();
}

void THistoryPlot::Describe(QStringList& lines) const
{
    QString line = QStringLiteral("plot: %1: %2 samples").arg(m_title).arg(m_samples.size());
    if (!m_samples.empty()) {
        // Low and high are taken by value, while the range of sample numbers is read from the
        // first and last entries in the stored order.
        const auto [low, high] = std::minmax_element(m_samples.begin(), m_samples.end(),
                                                     [](const Sample& a, const Sample& b) { return a.value < b.value; });
        line += QStringLiteral(", %1 to %2, values %3 to %4")
                    .arg(m_samples.front().index)
                    .arg(m_samples.back().index)
                    .arg(low->value)
                    .arg(high->value);
    }
    lines << line;
}

QSize THistoryPlot::sizeHint() const
{
    return {640, 240};
}

QSize THistoryPlot::minimumSizeHint() const
{
    return {320, 160};
}

QString THistoryPlot::Compact(double value)
{
    const double magnitude = std::fabs(value);
    const struct {
        double scale;
        const char* suffix;
    } units[] = {{1e12, "T"}, {1e9, "G"}, {1e6, "M"}, {1e3, "k"}};
    // Units are tried from the largest down, so 2e9 gives "2G" rather than "2000M"; 1500 gives
    // "1.5k", 12e6 gives "12M", and negative values are scaled by their magnitude.
    for (const auto& u : units) {
        if (magnitude >= u.scale) {
            const double scaled = value / u.scale;
            return QString::number(scaled, 'f', std::fabs(scaled) < 10 && scaled != std::floor(scaled) ? 1 : 0)
                   + QLatin1String(u.suffix);
        }
    }
    // Below 1000, whole numbers print with no decimals and others with two below 10 and one from
    // 10 up, for example 2.5 gives "2.50".
    if (value == std::floor(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', magnitude < 10 ? 2 : 1);
}

QString THistoryPlot::AxisLabel(double value, double step)
{
    if (step >= 1)
        return Compact(value);
    // A step of 0.2 gives floor(−0.70) = −1, which is one decimal, and 0.05 gives two; the 1e-9
    // keeps rounding from pushing a step of exactly a power of ten one decimal too far.
    const int decimals = std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
    return QString::number(value, 'f', decimals);
}

double THistoryPlot::NiceStep(double max, int steps)
{
    // Zero, negative or NaN max, or fewer than one step, falls back to 1.
    if (!(max > 0) || steps < 1)
        return 1;
    // For example, max 37 with 4 steps gives raw 9.25 and power 1; the factors 1, 2 and 5 are too
    // small, so the step is 10. Max 250 gives raw 62.5 and a step of 100.
    const double raw = max / steps;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

void THistoryPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm = fontMetrics();
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = palette().color(QPalette::Mid);

    p.setPen(text);
    const QRect titleRect(8, 4, width() - 16, fm.height());
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, m_title);
    if (m_samples.empty())
        return;

    double max = 0;
    for (const Sample& s : m_samples)
        max = std::max(max, s.value);
    const double step = NiceStep(max > 0 ? max : 1, 4);
    // The top of the axis is max rounded up to a multiple of the step, so max 37 gives top 40 with
    // grid lines at 0, 10, 20, 30 and 40; when every value is zero or below, a max of 1 is used
    // instead.
    const double top = step * std::ceil((max > 0 ? max : 1) / step);

    int labelWidth = 0;
    // The half-step slack absorbs floating-point error so the top line is still included.
    for (double v = 0; v <= top + step / 2; v += step)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(AxisLabel(v, step)));
    const QRect area(labelWidth + 14, titleRect.bottom() + 8, width() - labelWidth - 24,
                     height() - titleRect.bottom() - 8 - fm.height() - 10);
    // When the area left for the bars is too small, only the title is drawn.
    if (area.width() < 20 || area.height() < 20)
        return;

    // Value axis: grid lines at every step.
    for (double v = 0; v <= top + step / 2; v += step) {
        const int y = area.bottom() - int(std::lround(v / top * area.height()));
        p.setPen(QPen(grid, 1, v == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(text);
        p.drawText(QRect(0, y - fm.height() / 2, labelWidth + 8, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   AxisLabel(v, step));
    }

    // One bar per sample.
    const int n = int(m_samples.size());
    const double slot = double(area.width()) / n;
    const QColor bar = palette().color(QPalette::Highlight);
    for (int k = 0; k < n; ++k) {
        // Values at or below zero give no height and draw no bar.
        const double h = m_samples[std::size_t(k)].value / top * area.height();
        const int x0 = area.left() + int(std::lround(k * slot));
        // When bars are at least 4 pixels wide, one pixel is left between them.
        const int x1 = area.left() + int(std::lround((k + 1) * slot)) - (slot >= 4 ? 1 : 0);
        const int barHeight = int(std::lround(h));
        if (barHeight > 0)
            p.fillRect(QRect(x0, area.bottom() - barHeight + 1, std::max(1, x1 - x0), barHeight), bar);
    }
    p.setPen(QPen(text, 1));
    p.drawLine(area.bottomLeft(), area.bottomRight());

    // Sample numbers: the first, the last and a few between that do not collide.
    const int labelY = area.bottom() + 4;
    int lastRight = -1;
    // The number of gaps between sample labels is about one per 80 pixels but never more than n −
    // 1; with a single sample both passes pick k 0, and the overlap check drops the repeat.
    const int wanted = std::max(1, std::min(n - 1, area.width() / 80));
    for (int j = 0; j <= wanted; ++j) {
        // For example, with n 10 and wanted 3 this labels samples 0, 3, 6 and 9.
        const int k = n == 1 ? 0 : int(std::lround(double(j) * (n - 1) / wanted));
        const QString label = QString::number(m_samples[std::size_t(k)].index);
        const int centre = area.left() + int(std::lround((k + 0.5) * slot));
        const int w = fm.horizontalAdvance(label);
        const int left = std::clamp(centre - w / 2, area.left(), area.right() - w);
        // A label that would start within 6 pixels of the previous one is skipped, tick mark
        // included.
        if (left <= lastRight + 6)
            continue;
        p.drawLine(centre, area.bottom(), centre, area.bottom() + 3);
        p.drawText(QRect(left, labelY, w, fm.height()), Qt::AlignCenter, label);
        lastRight = left + w;
    }
}
