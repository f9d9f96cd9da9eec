#pragma once

// Keys the way a user's keys arrive: at the focus widget of the active window, through the
// application's event filters and, for a key press that is not spontaneous, the shortcut
// map first (QApplication sends it as a shortcut override).

#include "support/WaitFor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

// Makes the widget's window the active one and gives the widget the focus.
inline bool FocusForKeys(QWidget* target)
{
    QWidget* window = target->window();
    window->activateWindow();
    if (!WaitFor([&] { return QApplication::activeWindow() == window; }, 3000))
        return false;
    target->setFocus(Qt::OtherFocusReason);
    return WaitFor([&] { return QApplication::focusWidget() == target; }, 3000);
}

// One key press and release sent to the widget.
inline void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString())
{
    const QPointer<QWidget> alive(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    // The press may have closed and freed the widget.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    if (alive)
        QApplication::sendEvent(alive, &release);
}
