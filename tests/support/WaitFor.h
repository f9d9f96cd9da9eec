#pragma once

#include "platform/Application.h"

#include <QThread>
#include <functional>

// Runs the event loop until the condition holds or the time is up; every wait in the
// tests has a bound.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    const auto start = TickCount();
    while (!condition()) {
        if (TickCount() - start > timeoutMs)
            return false;
        ProcessMessages();
        QThread::msleep(1);
    }
    return true;
}
