/*
 * Implements the application-wide services: the title, one pass of the event loop, a millisecond
 * clock, a counted beep, the exception box and deferred focus moves. RunGuarded and ShowException
 * keep exceptions out of Qt's event loop by turning each one into an error box.
 */
#include "Application.h"

#include "Dialogs.h"
#include "KvException.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// A function-local static, so the title exists before any global's constructor can ask for it.
QString& Title()
{
    static QString title;
    return title;
}

int g_beeps = 0;

} // namespace

QString AppTitle()
{
    return Title();
}

void SetAppTitle(const QString& title)
{
    Title() = title;
    QCoreApplication::setApplicationName(title);
}

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::int64_t TickCount()
{
    // The clock starts on the first call, so times count from then.
    static QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
    return clock.elapsed();
}

void Beep(int, int)
{
    ++g_beeps;
    // The count rises even on the offscreen platform, where no sound is made.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QApplication::beep();
}

int BeepCount()
{
    return g_beeps;
}

void ShowException(const std::exception& e)
{
    ShowDialog({QApplication::activeWindow(), ExceptionText(e), AppTitle(), DialogKind::Error, DialogButtons::Ok});
}

void PostSelectNext(QWidget* owner)
{
    QPointer<QWidget> window = owner;
    // The zero timer makes the move happen after the current handler returns, and the QPointer
    // check drops it if the window is gone by then.
    QTimer::singleShot(0, owner, [window] {
        if (!window)
            return;
        QWidget* current = window->focusWidget();
        if (!current)
            return;
        // The next control in tab order that can take the focus.
        for (QWidget* w = current->nextInFocusChain(); w && w != current; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && w->window() == window->window()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    });
}

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(KvException(QStringLiteral("Unknown error")));
    }
}
