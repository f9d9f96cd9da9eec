#pragma once

#include <functional>

class QWidget;

// One current handler per control and event kind, as the Parts' controls have: a
// constraint or binding saves the current handler, installs its own and later puts the
// saved one back. The widget's signals are connected once, to whichever handler is
// current when the event fires.
//
//  Change: a line edit's text changed (also by the program); a combo box's selection
//          changed by the user.
//  Exit:   the control lost the focus to another control of its window (not when the
//          whole window was deactivated).
//  Click:  a button, check box or radio group was clicked by the user.
enum class EventKind { Change, Exit, Click };

using EventHandler = std::function<void(QWidget* sender)>;

EventHandler Handler(QWidget* control, EventKind kind);
void SetHandler(QWidget* control, EventKind kind, EventHandler handler);
// Calls the current handler as the event would (no-op when none is set).
void FireEvent(QWidget* control, EventKind kind);
