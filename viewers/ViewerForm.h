#pragma once

#include "ViewerCatalog.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class TViewerPanel;
class ViewerReadBinding;
struct KvSNMPError;

// The window of one viewer argument: its sections (or the RMON history panel), a row of
// controls to refresh now, change the refresh interval (default 5 s) or pause, and a
// status bar with the last request's status line and what the refresh timer is doing.
// The caption is the view's title and the agent's address.
//
// A refresh reads every panel; the next one is timed from its end, so a slow agent is
// never asked again before it has answered. Object names: ViewerForm, btnRefresh,
// seInterval, btnPause, StatusBar1, and those of the panels (Section1, Section2, ...).
class TViewerForm : public QMainWindow {
    Q_OBJECT
public:
    TViewerForm(const ViewerViewDef& view, const QString& address, QWidget* parent = nullptr);
    ~TViewerForm() override;

    const ViewerViewDef& View() const { return m_view; }
    const QList<TViewerPanel*>& Panels() const { return m_panels; }

    // Reads every panel now, unless a refresh is under way.
    // A window with rates reads sysUpTime first: when it went back, the agent restarted
    // and every rate starts afresh.
    void RefreshNow();
    bool Refreshing() const { return m_pending > 0; }
    void SetInterval(int seconds);
    int Interval() const;
    void SetPaused(bool paused);
    bool Paused() const;
    // Refreshes completed since the window opened.
    int RefreshCount() const { return m_refreshCount; }

    // The status line of the last request, and the timer's state.
    QString StatusText() const;
    QString TimerText() const;
    // What the window shows, as lines of text: caption, each panel, the status line.
    QStringList Describe() const;

Q_SIGNALS:
    // A refresh has ended; ok when every read of it succeeded.
    void RefreshFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PanelRefreshed(TViewerPanel* panel, bool ok);
    void UptimeRead(const KvSNMPError& record);
    void RefreshPanels();
    void RestartRates();
    void ScheduleNext();
    void FitWidth();
    void ShowTimerState();
    void StopPanels();

    const ViewerViewDef m_view;
    QList<TViewerPanel*> m_panels;
    QList<TViewerPanel*> m_waiting;
    QPushButton* m_refresh = nullptr;
    QSpinBox* m_interval = nullptr;
    QPushButton* m_pause = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_timerState = nullptr;
    QTimer* m_timer = nullptr;
    std::unique_ptr<ViewerReadBinding> m_uptime;   // only for windows with rates
    std::optional<std::uint32_t> m_lastUptime;
    bool m_lastCycleOk = true;
    bool m_uptimeAnswered = false;
    int m_pending = 0;
    bool m_cycleOk = true;
    bool m_shownOnce = false;
    bool m_closing = false;
    int m_refreshCount = 0;
};
