/*
 * Uses a non-blocking pipe as a bridge: the signal handler writes a byte, a socket notifier on the
 * read end wakes the event loop, and Drain empties the pipe before calling the stored function.
 * All instances share the pipe, which is created only once.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
std::atomic<bool> g_received {false};

void OnSignal(int)
{
    // Only what is safe in a signal handler.
    g_received.store(true);
    const char byte = 1;
    // errno is saved and restored, so the interrupted code sees it unchanged.
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = write(g_pipe[1], &byte, 1);
    errno = saved;
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : m_onSignal(std::move(onSignal))
{
    // If the pipe cannot be made, no notifier exists, so the destructor leaves the handlers alone.
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;  // the signals keep their default action
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { Drain(); });
    SetHandler(&OnSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (m_notifier)
        SetHandler(SIG_DFL);
}

bool TerminationSignals::Received()
{
    return g_received.load();
}

void TerminationSignals::Drain()
{
    char buffer[16];
    while (read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
    if (m_onSignal)
        m_onSignal();
}
