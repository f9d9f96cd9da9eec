#pragma once

#include "CounterRates.h"
#include "ViewerCatalog.h"
#include "ViewerPanel.h"
#include "ViewerReadBinding.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class ListView;
class QGroupBox;
class QLabel;

// One descriptor table of a viewer window in a list: a scalar group as one row per object
// (name, value, rate), a table as one row per table row with a rate column beside each
// counter. Each read updates the rows in place, so that the selection and the scroll
// position stay, and rates are the increase per second since the row's previous read.
// Object names: the group box "Section<n>" is the window's, the list "ListView1".
class TViewerSection : public TViewerPanel {
    Q_OBJECT
public:
    explicit TViewerSection(const ViewerSectionDef& def, QWidget* parent = nullptr);
    ~TViewerSection() override;

    QString Title() const;
    ListView* List() const { return m_list; }
    const KvSNMPVarList& Vars() const { return m_binding->request.Vars; }
    // The rows of the last read that succeeded, as the engine's display texts.
    const std::vector<ViewerReadBinding::Row>& Rows() const { return m_rows; }
    bool UsingFallback() const { return m_fallback; }

    // Where the status lines of the reads go.
    void SetStatusTarget(QLabel* panel);
    // Reads only the rows below this instance (one RMON history control entry). The list
    // empties; a read in progress finishes first and its rows are dropped.
    void SetInstance(const QString& instance);
    QString Instance() const { return m_binding->request.Vars.Instance; }

    // The index of the selected table row; empty when none is selected.
    QString SelectedIndex() const;
    void SelectIndex(const QString& index);

    // Forgets the counters' last readings: the next read starts the rates afresh (the
    // agent restarted).
    void RestartRates() { m_rates.Clear(); }
    // The objects of a scalar group the agent does not have (left out of the reads).
    QStringList AbsentObjects() const;

    void Refresh() override;
    bool Busy() const override;
    void Stop() override;
    void Describe(QStringList& lines) const override;
    QString FailureLine() const override { return m_failureLine; }
    int ContentWidth() const override;

Q_SIGNALS:
    // The user (or SelectIndex) chose another row; empty when the selection went.
    void SelectionChanged(const QString& index);

private:
    void UseTable(const UISnmpVar* table, int indexCount);
    void BuildColumns();
    bool StartRead();
    void ReadEnded(const KvSNMPError& record);
    void Finish(bool ok);
    void ShowRows();
    void SetRows(const std::vector<std::pair<QString, QStringList>>& rows);
    void ListSelect();
    bool LeaveOutAbsent(const KvSNMPError& record);

    const ViewerSectionDef m_def;
    std::unique_ptr<ViewerReadBinding> m_binding;
    QGroupBox* m_box = nullptr;
    ListView* m_list = nullptr;
    CounterRates m_rates;
    std::vector<int> m_counters;         // positions of the counters in the list
    std::vector<bool> m_rightAligned;    // per list column
    std::vector<ViewerReadBinding::Row> m_rows;
    std::vector<bool> m_absent;          // per variable: the agent lacks it
    std::optional<QString> m_pendingInstance;
    QLabel* m_statusPanel = nullptr;
    QString m_failureLine;
    QString m_selected;
    bool m_reading = false;
    bool m_stopped = false;
    bool m_fallback = false;
    bool m_fitted = false;
    bool m_updating = false;
};
