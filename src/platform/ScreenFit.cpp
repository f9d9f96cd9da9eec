/*
 * Fits windows into the available area of a screen, preferring the owner's screen, first by
 * shrinking them and then by moving them. The frame's size is the gap between frame and client
 * geometry, which is zero before the window is framed.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ScreenFit {

QRect AvailableArea(const QWidget* window)
{
    const QScreen* screen = nullptr;
    if (const QWidget* owner = window ? window->parentWidget() : nullptr)
        screen = owner->window()->screen();
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

// The frame's share of the window's outer size; known once the window manager framed it.
QSize FrameExtra(const QWidget* window)
{
    const QSize extra = window->frameGeometry().size() - window->geometry().size();
    return extra.expandedTo(QSize(0, 0));
}

} // namespace

QSize Room(const QWidget* window)
{
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return QSize();
    // Negative sizes are clamped to zero, so a frame larger than the area gives an empty room.
    return (area.size() - FrameExtra(window)).expandedTo(QSize(0, 0));
}

void KeepOnScreen(QWidget* window)
{
    if (!window)
        return;
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return;
    const QSize room = Room(window);
    // The minimum size wins over the room.
    const QSize cut = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (cut != window->size())
        window->resize(cut);
    const QSize extra = FrameExtra(window);
    const QSize outer = window->size() + extra;
    QPoint topLeft = window->frameGeometry().topLeft();
    // x may go up to the last spot where the outer width still fits: an area of 0..1919 and an
    // outer width of 400 allow 0..1520; a wider window sticks to the left edge.
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (topLeft != window->frameGeometry().topLeft())
        window->move(topLeft);
}

} // namespace ScreenFit
