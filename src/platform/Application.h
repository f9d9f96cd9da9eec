#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

class QWidget;

// The application object's services as the rest of the code uses them.
QString AppTitle();
void SetAppTitle(const QString& title);

// Lets the event loop run once: repaints, timers, sockets (and with them the SNMP pump).
void ProcessMessages();

// Milliseconds from an arbitrary start, monotonic.
std::int64_t TickCount();

// The keystroke filter's beep; counted so that tests can see it.
void Beep(int frequencyHz, int durationMs);
int BeepCount();

// The application's standard exception box: the message, titled with the application
// title, one OK button.
void ShowException(const std::exception& e);

// Posts the request to move the focus to the next control of the owner window; it takes
// effect after the current handler returns.
void PostSelectNext(QWidget* owner);

// Runs an event handler so that no exception reaches Qt's event loop: anything thrown is
// shown in the exception box.
void RunGuarded(const std::function<void()>& handler);
