#include "KeyboardKeys.h"

#include "Application.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

namespace {

KeyboardKeys* g_instance = nullptr;

bool IsReturn(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool IsCloseWindowKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_W && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The window's own Close button, when it shows one that can be pressed. Only buttons of
// the window itself count, not those of a window it owns.
QAbstractButton* CloseButton(QWidget* window)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QStringLiteral("btnClose"))) {
        if (b->window() == window && b->isVisibleTo(window) && b->isEnabled())
            return b;
    }
    return nullptr;
}

} // namespace

KeyboardKeys::KeyboardKeys(QObject* parent) : QObject(parent) {}

KeyboardKeys* KeyboardKeys::Install(HelpHandler help, QWidget* mainWindow)
{
    if (!g_instance) {
        g_instance = new KeyboardKeys(qApp);
        qApp->installEventFilter(g_instance);
    }
    if (help)
        g_instance->m_help = std::move(help);
    if (mainWindow)
        g_instance->m_mainWindow = mainWindow;
    return g_instance;
}

KeyboardKeys* KeyboardKeys::Instance()
{
    return g_instance;
}

bool KeyboardKeys::CloseLikeItsButton(QWidget* window) const
{
    if (!window || window == m_mainWindow)
        return false;
    if (QAbstractButton* close = CloseButton(window))
        close->click();
    else
        window->close();
    return true;
}

bool KeyboardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A menu, a combo box's list or a completer has the keys while it is open.
    if (QApplication::activePopupWidget())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    // Only the widget the key was sent to, not the parents of the focus widget it travels
    // on to.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != receiver && focus->window() == receiver->window())
        return false;
    bool handled = false;
    RunGuarded([&] { handled = HandleKey(receiver, static_cast<QKeyEvent*>(event)); });
    return handled;
}

bool KeyboardKeys::HandleKey(QWidget* receiver, QKeyEvent* key)
{
    QWidget* window = receiver->window();
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
        if (m_help)
            m_help(window);
        return bool(m_help);
    }
    if (IsReturn(key)) {
        // An open cell editor has the focus itself: the view gets no key then.
        auto* view = qobject_cast<QAbstractItemView*>(receiver);
        if (!view)
            return false;
        const QModelIndex current = view->currentIndex();
        if (!current.isValid() || !view->selectionModel() || !view->selectionModel()->isSelected(current))
            return false;
        // The view's own signal: whatever the window does on a double click runs.
        Q_EMIT view->doubleClicked(current);
        return true;
    }
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        if (window == m_mainWindow)
            return false;
        // A message box or a dialog without a Close button keeps its own answer to Escape.
        if (!CloseButton(window) && qobject_cast<QDialog*>(window))
            return false;
        return CloseLikeItsButton(window);
    }
    if (IsCloseWindowKey(key))
        return CloseLikeItsButton(window);
    return false;
}
