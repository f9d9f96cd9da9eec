#pragma once

#include "platform/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

// Stands in for the user at a modal window of the views (Add, Edit, bit editor): once a
// visible modal window of that object name appears, runs the action on it and then
// closes it if it is still open, so that no exec() of a test waits for ever. After the
// time limit every modal window is closed.
class ModalDriver {
public:
    ModalDriver(const QString& name, std::function<void(QDialog*)> action, int timeoutMs = 15000)
        : m_name(name), m_action(std::move(action))
    {
        m_start = TickCount();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, timeoutMs] { Poll(timeoutMs); });
        m_timer.start();
    }

    bool Ran() const { return m_ran; }

private:
    void Poll(int timeoutMs)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!m_ran && dialog && dialog->isVisible() && dialog->isModal() && w->objectName() == m_name) {
                m_ran = true;
                m_timer.stop();
                m_action(dialog);
                if (dialog->isVisible())
                    dialog->reject();
                return;
            }
        }
        if (TickCount() - m_start > timeoutMs) {
            m_timer.stop();
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    }

    QString m_name;
    std::function<void(QDialog*)> m_action;
    QTimer m_timer;
    std::int64_t m_start = 0;
    bool m_ran = false;
};

// A left click as the user makes it (press and release) on a widget.
inline void ClickWidget(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}
