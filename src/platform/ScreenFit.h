#pragma once

#include <QRect>

class QWidget;

// Keeps windows on the screen: a window opens inside the available area (without panels
// and task bars) of the screen its owner is on, never partly beyond its edges.
namespace ScreenFit {

// The available area of the owner's screen; without an owner, of the window's own screen
// (else the primary screen). Empty when there is no screen at all.
QRect AvailableArea(const QWidget* window);
// The size that fits into that area with the window's frame.
QSize Room(const QWidget* window);
// Cuts the window's size to the room (never below its minimum size) and moves it so that
// its frame lies inside the area, as near to where it was as it can.
void KeepOnScreen(QWidget* window);

} // namespace ScreenFit
