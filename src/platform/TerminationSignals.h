#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// Brings SIGTERM and SIGINT (a desktop logout, Ctrl+C) into the event loop, so that the
// program can end on them as it ends when its main window closes, instead of being cut
// off where it stands. The signal handler only writes a byte to a pipe; the function runs
// later in the event loop. While an object exists, the two signals are caught; its
// destruction gives them their default action back.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether a signal has arrived, even one the event loop has not seen yet.
    static bool Received();

private:
    void Drain();

    std::function<void()> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
