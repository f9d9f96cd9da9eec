/*
 * Keeps one current handler per control and event kind in a hidden child object of the control,
 * created on the first SetHandler. That object connects the control's signals and filters its
 * focus-out events once. Each event then calls whatever handler is in its slot at that moment, so
 * installing or restoring a handler needs no reconnection.
 */
#include "ControlEvents.h"

#include "Application.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const char* const kHubName = "trx_controlEvents";

// Lives as a child of its control and owns the control's handlers.
class Hub : public QObject {
public:
    // Parented to the control, so it is deleted together with the control.
    explicit Hub(QWidget* control) : QObject(control), m_control(control)
    {
        setObjectName(kHubName);
        if (auto edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textChanged, this, [this] { Fire(EventKind::Change); });
        else if (auto combo = qobject_cast<QComboBox*>(control))
            connect(combo, &QComboBox::activated, this, [this] { Fire(EventKind::Change); });
        else if (auto memo = qobject_cast<QPlainTextEdit*>(control))
            connect(memo, &QPlainTextEdit::textChanged, this, [this] { Fire(EventKind::Change); });
        else if (auto radio = qobject_cast<RadioGroup*>(control))
            connect(radio, &RadioGroup::clicked, this, [this] { Fire(EventKind::Click); });
        if (auto button = qobject_cast<QAbstractButton*>(control))
            connect(button, &QAbstractButton::clicked, this, [this] { Fire(EventKind::Click); });
        control->installEventFilter(this);
    }

    // Indexed by int(EventKind): Change, Exit, Click.
    EventHandler handlers[3];

    void Fire(EventKind kind)
    {
        // Copy first: the handler may replace itself while it runs.
        EventHandler h = handlers[int(kind)];
        if (h)
            RunGuarded([&] { h(m_control); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Fire(EventKind::Exit);
        }
        // Returns false, so the control still gets every event that passes through the filter.
        return false;
    }

private:
    QWidget* m_control;
};

Hub* FindHub(QWidget* control, bool create)
{
    if (!control)
        return nullptr;
    // Only hubs carry this name; the hub has no meta-object of its own to cast by.
    auto hub = static_cast<Hub*>(control->findChild<QObject*>(kHubName, Qt::FindDirectChildrenOnly));
    // Only SetHandler asks for creation; Handler and FireEvent leave a control without a hub
    // untouched.
    if (!hub && create)
        hub = new Hub(control);
    return hub;
}

} // namespace

EventHandler Handler(QWidget* control, EventKind kind)
{
    Hub* hub = FindHub(control, false);
    return hub ? hub->handlers[int(kind)] : EventHandler();
}

void SetHandler(QWidget* control, EventKind kind, EventHandler handler)
{
    if (Hub* hub = FindHub(control, true))
        hub->handlers[int(kind)] = std::move(handler);
}

void FireEvent(QWidget* control, EventKind kind)
{
    if (Hub* hub = FindHub(control, false))
        hub->Fire(kind);
}
