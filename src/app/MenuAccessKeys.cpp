/*
 * Gives the entries of a menu bar and its sub-menus keyboard access keys, and makes those keys
 * work and show. InstallMenuAccessKeys stores each action's chosen key and its position as dynamic
 * properties. It then installs an application-wide filter that turns key presses into menu
 * navigation, and wraps the style so the key is drawn underlined. The filter and the style only
 * read those properties, so an action added after installation has no key.
 */
#include "MenuAccessKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

const char* const kKeyProperty = "accessKey";
const char* const kPositionProperty = "accessKeyPosition";

void AssignKeys(const QList<QAction*>& actions)
{
    // Keys already used at this level, in lower case; each sub-menu starts its own set in the
    // recursive call, so a letter may repeat across levels.
    QString taken;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->text();
        // With captions "File" then "Find", File takes 'f' at 0. Find's word start is taken, so it
        // falls back to 'i' at 1.
        const int position = ChooseAccessKey(caption, taken);
        if (position >= 0) {
            const QChar key = caption[position].toLower();
            taken += key;
            action->setProperty(kKeyProperty, QVariant::fromValue(key));
            action->setProperty(kPositionProperty, position);
        }
        if (QMenu* menu = action->menu())
            AssignKeys(menu->actions());
    }
}

QAction* ActionOfKey(const QList<QAction*>& actions, QChar key)
{
    for (QAction* action : actions) {
        // The first visible match wins even when it is disabled; callers check enabled themselves.
        if (action->isVisible() && !action->isSeparator() && AccessKeyOf(action) == key)
            return action;
    }
    return nullptr;
}

QChar KeyOfEvent(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.size() == 1 && text[0].isLetterOrNumber())
        return text[0].toLower();
    // With Alt held some platforms give no text: the key code then.
    if ((key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) || (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9))
        return QChar(key->key()).toLower();
    return QChar();
}

// The keys, for the menus of one menu bar.
class MenuKeyFilter : public QObject {
public:
    explicit MenuKeyFilter(QMenuBar* bar) : QObject(bar), m_bar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_bar)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift and keypad are ignored, so Alt+Shift+F counts as Alt+F.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        // Inside an open menu, a bare key or Alt plus a key picks the item, and the press is
        // consumed even when that item is disabled.
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            if (mods != Qt::NoModifier && mods != Qt::AltModifier)
                return false;
            if (!BelongsToBar(menu))
                return false;
            const QChar c = KeyOfEvent(key);
            QAction* action = c.isNull() ? nullptr : ActionOfKey(menu->actions(), c);
            if (!action)
                return false;
            if (action->isEnabled()) {
                menu->setActiveAction(action);
                // The menu's own keys open a sub-menu or choose the entry, as a click does.
                QKeyEvent press(QEvent::KeyPress, action->menu() ? Qt::Key_Right : Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &press);
            }
            return true;
        }
        // Outside menus only Alt plus a key counts, only while no popup is open, and only for a
        // widget in the bar's own window. The matching top-level entry is then highlighted.
        if (mods != Qt::AltModifier || QApplication::activePopupWidget() || !watched->isWidgetType()
            || static_cast<QWidget*>(watched)->window() != m_bar->window())
            return false;
        const QChar c = KeyOfEvent(key);
        QAction* action = c.isNull() ? nullptr : ActionOfKey(m_bar->actions(), c);
        if (!action || !action->isEnabled())
            return false;
        m_bar->setActiveAction(action);
        return true;
    }

private:
    // Climbs from the menu through the menu actions of its parent menus until one hangs on this
    // bar, so menus of other bars are left alone.
    bool BelongsToBar(const QMenu* menu) const
    {
        for (QAction* a = menu->menuAction(); a;) {
            const QList<QObject*> owners = a->associatedObjects();
            if (owners.contains(m_bar))
                return true;
            QAction* parent = nullptr;
            for (QObject* o : owners) {
                if (auto* m = qobject_cast<QMenu*>(o)) {
                    parent = m->menuAction();
                    break;
                }
            }
            a = parent;
        }
        return false;
    }

    QPointer<QMenuBar> m_bar;
};

// The caption with its key marked, "&" of the caption itself doubled.
QString MarkedCaption(const QWidget* widget, const QString& text)
{
    if (!widget)
        return QString();
    // A menu item's text carries its shortcut after a tab.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QString caption = tab < 0 ? text : text.left(tab);
    const QString shortcut = tab < 0 ? QString() : text.mid(tab);
    for (const QAction* action : widget->actions()) {
        if (action->text() != caption)
            continue;
        const int position = AccessKeyPosition(action);
        // With no stored key, or a position past the caption, the text is drawn unchanged.
        if (position < 0 || position >= caption.size())
            return QString();
        QString marked = caption.left(position);
        marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QString rest = caption.mid(position);
        rest.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For "Save & Exit" with its key at 7 this gives "Save && &Exit".
        return marked + QLatin1Char('&') + rest + shortcut;
    }
    return QString();
}

} // namespace

int ChooseAccessKey(const QString& caption, const QString& taken)
{
    // A character is free when it is a letter or digit whose lower case is not taken. Word starts
    // are tried first, then any position, and -1 means none is free.
    const auto free = [&](QChar c) { return c.isLetterOrNumber() && !taken.contains(c.toLower()); };
    for (int i = 0; i < caption.size(); ++i) {
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (wordStart && free(caption[i]))
            return i;
    }
    for (int i = 0; i < caption.size(); ++i) {
        if (free(caption[i]))
            return i;
    }
    return -1;
}

QChar AccessKeyOf(const QAction* action)
{
    const QVariant v = action ? action->property(kKeyProperty) : QVariant();
    return v.isValid() ? v.value<QChar>() : QChar();
}

int AccessKeyPosition(const QAction* action)
{
    const QVariant v = action ? action->property(kPositionProperty) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

void InstallMenuAccessKeys(QMenuBar* bar)
{
    if (!bar)
        return;
    AssignKeys(bar->actions());
    qApp->installEventFilter(new MenuKeyFilter(bar));
    // Wraps a fresh instance of the current style, and only once: a second install keeps the
    // existing MenuAccessStyle.
    if (!qobject_cast<MenuAccessStyle*>(QApplication::style()))
        QApplication::setStyle(new MenuAccessStyle(QStyleFactory::create(QApplication::style()->name())));
}

void MenuAccessStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // Only menu and menu bar items get the marked caption; anything else draws as given.
    if (element == CE_MenuItem || element == CE_MenuBarItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const QString marked = MarkedCaption(widget, item->text);
            if (!marked.isEmpty()) {
                QStyleOptionMenuItem copy(*item);
                copy.text = marked;
                QProxyStyle::drawControl(element, &copy, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int MenuAccessStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const
{
    // Menus and menu bars always underline the key, not only while Alt is held.
    if (hint == SH_UnderlineShortcut && (qobject_cast<const QMenu*>(widget) || qobject_cast<const QMenuBar*>(widget)))
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
