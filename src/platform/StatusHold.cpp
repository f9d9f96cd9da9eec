/*
 * Keeps a program-wide list of held status targets and, while that list is non-empty, an
 * application-wide event filter whose key or mouse press releases all of them. Held entries are
 * QPointers, so a destroyed target turns null instead of dangling.
 */
#include "StatusHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>

namespace {

QList<QPointer<QObject>>& Held()
{
    static QList<QPointer<QObject>> held;
    return held;
}

// Installed while something is held: any key or mouse press is the user's next action.
class PressWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            StatusHold::UserAction();
            break;
        default:
            break;
        }
        // The event is never consumed: the press still reaches its target.
        return QObject::eventFilter(watched, event);
    }
};

PressWatcher& Watcher()
{
    static PressWatcher watcher;
    return watcher;
}

bool& Watching()
{
    static bool watching = false;
    return watching;
}

void StopWatching()
{
    // Removing a filter while it runs is allowed; the watcher itself stays.
    if (Watching() && Held().isEmpty()) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(&Watcher());
        Watching() = false;
    }
}

} // namespace

namespace StatusHold {

void Hold(QObject* statusTarget)
{
    // Null and already held targets are ignored, so each target appears once.
    if (!statusTarget || IsHeld(statusTarget))
        return;
    Held().append(statusTarget);
    // The filter is installed once, on the first hold; without an application instance nothing is
    // watched.
    if (!Watching() && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(&Watcher());
        Watching() = true;
    }
}

bool IsHeld(const QObject* statusTarget)
{
    if (!statusTarget)
        return false;
    for (const QPointer<QObject>& held : Held()) {
        if (held == statusTarget)
            return true;
    }
    return false;
}

void Release(const QObject* statusTarget)
{
    // Entries whose target was destroyed are swept out at the same time.
    Held().removeIf([statusTarget](const QPointer<QObject>& held) { return !held || held == statusTarget; });
    StopWatching();
}

void UserAction()
{
    Held().clear();
    StopWatching();
}

} // namespace StatusHold
