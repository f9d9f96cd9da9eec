#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

// Covers the wait while the device carries out a long operation (sending a test mail,
// restarting a protocol). The caller sets the caption and the prompt, shows it modally and
// destroys it afterwards. Its timer advances the bar once a second from the moment it is
// made and closes the window when the bar reaches the closing position, whatever the
// operation's outcome: the operation's completion arrives through the event loop meanwhile.
class TProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget* parent = nullptr);

    QLabel* LB_Prompt = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QTimer* ProgressTimer = nullptr;

    void ProgressTimerTimer();
    void done(int result) override;

protected:
    // Where the bar closes the window.
    virtual int ClosingPosition() const;
};
