#pragma once

#include "ViewerCatalog.h"
#include "ViewerPanel.h"

class QComboBox;
class TViewerSection;
class THistoryPlot;

// RMON history: the control entries on top; below, the samples of the selected entry as a
// plot of one column (chosen in "cbSeries") and as a list. A refresh reads the control
// table, then the samples of the selected entry (the first one until the user chooses).
class THistoryPanel : public TViewerPanel {
    Q_OBJECT
public:
    // The view's two sections: the control table and the samples below one entry.
    explicit THistoryPanel(const ViewerViewDef& view, QWidget* parent = nullptr);

    TViewerSection* Control() const { return m_control; }
    TViewerSection* SamplesSection() const { return m_samples; }
    THistoryPlot* Plot() const { return m_plot; }
    QComboBox* Series() const { return m_series; }

    void SetStatusTarget(class QLabel* panel);

    void Refresh() override;
    bool Busy() const override;
    void Stop() override;
    void Describe(QStringList& lines) const override;
    QString FailureLine() const override;
    int ContentWidth() const override;

private:
    void ControlRead(bool ok);
    void SamplesRead(bool ok);
    void EntrySelected(const QString& index);
    void UpdatePlot();

    TViewerSection* m_control = nullptr;
    TViewerSection* m_samples = nullptr;
    THistoryPlot* m_plot = nullptr;
    QComboBox* m_series = nullptr;
    bool m_refreshing = false;
    bool m_controlOk = true;
};
