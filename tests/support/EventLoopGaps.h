#pragma once

#include "platform/Application.h"

#include <QTimer>
#include <algorithm>
#include <cstdint>

// How long the event loop goes without turning, measured by a timer that ticks every
// 10 ms while the object lives: Longest() is the longest time between two ticks, that
// is the longest time the window could not answer the user. A stretch in which the test
// itself blocks (stopping or starting a simulator) is left out with Pause().
class EventLoopGaps {
public:
    EventLoopGaps()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_last = TickCount();
        m_timer.start();
    }

    std::int64_t Longest() const { return m_longest; }
    void Reset()
    {
        m_longest = 0;
        m_last = TickCount();
    }

    // Leaves out the time until the returned object goes.
    struct Pause {
        EventLoopGaps& gaps;
        ~Pause() { gaps.m_last = TickCount(); }
    };
    [[nodiscard]] Pause Paused()
    {
        Tick();
        return Pause{*this};
    }

private:
    void Tick()
    {
        const std::int64_t now = TickCount();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    std::int64_t m_last = 0;
    std::int64_t m_longest = 0;
};
