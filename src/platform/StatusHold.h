#pragma once

class QObject;

// A refused write's error stays in its status line until the user's next action: a status
// target is held after the refusal, and the reads that follow (a window's re-read after
// the write) leave it alone. The next key or mouse press anywhere in the program, or the
// press of a window's button (UserAction, also for a click made in code), lets it go.
namespace StatusHold {

void Hold(QObject* statusTarget);
bool IsHeld(const QObject* statusTarget);
void Release(const QObject* statusTarget);
// What a button press does: every held status line is released.
void UserAction();

} // namespace StatusHold
