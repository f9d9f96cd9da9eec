#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

// The samples of one RMON history entry drawn as bars, oldest on the left: one bar per
// sample, a value axis with round steps and the sample numbers below.
class THistoryPlot : public QWidget {
    Q_OBJECT
public:
    struct Sample {
        qint64 index = 0;   // etherHistorySampleIndex
        double value = 0;
    };

    explicit THistoryPlot(QWidget* parent = nullptr);

    // title: what is drawn ("Utilization (%) of ifIndex.1, 30 s samples").
    void SetSamples(std::vector<Sample> samples, const QString& title);
    void Clear(const QString& message);

    const std::vector<Sample>& Samples() const { return m_samples; }
    QString Title() const { return m_title; }
    void Describe(QStringList& lines) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // 1.5k, 12M, 3.4G: short enough for the value axis.
    static QString Compact(double value);
    // A value of the axis whose lines are `step` apart: as many decimals as the step has.
    static QString AxisLabel(double value, double step);
    // The round step (1, 2 or 5 times a power of ten) that divides 0..max into at most
    // `steps` parts.
    static double NiceStep(double max, int steps);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Sample> m_samples;
    QString m_title;
};
