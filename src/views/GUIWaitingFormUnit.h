#pragma once

#include <QDialog>

class QProgressBar;
class QTimer;

// "Please Wait...": a bar that runs for a fixed time after a write that the device
// needs a moment to take up, then the window closes by itself.
class TGUIWaitingForm : public QDialog {
    Q_OBJECT
public:
    explicit TGUIWaitingForm(QWidget* owner = nullptr);

    // Milliseconds the window stays open once shown; 3000 unless set.
    int Duration() const { return m_duration; }
    void SetDuration(int milliseconds) { m_duration = milliseconds; }
    int Remaining() const { return m_remaining; }

    // One tick of Timer1: count down, close at zero, otherwise advance the bar.
    void Timer1Timer();

    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    static constexpr int kDefaultDuration = 3000;
    static constexpr int kStep = 20;
    // A zero interval would tick without counting down and never close.
    static constexpr int kMinimumInterval = 10;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormActivate();
    void FormClose();
    void CentreOnMainWindow();

    int m_duration = kDefaultDuration;
    int m_remaining = 0;
};
