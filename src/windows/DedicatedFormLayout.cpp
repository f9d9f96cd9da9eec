// The buttons and the frame of a dedicated window.
#include "DedicatedForm.h"

#include "DedicatedFormSteps.h"
#include "FormLayout.h"
#include "panel/PortUitFormUnit.h"
#include "platform/ScreenFit.h"
#include "platform/StatusHold.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFrame>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

// ---- buttons -------------------------------------------------------------------------

QPushButton* DedicatedForm::Button(const char* name, const QString& caption, std::function<void()> handler)
{
    // Every form button is made here as a child of the window, named so it can be found by object
    // name. Auto-default is off, so a focused button does not become the dialog's default. The
    // pressed hook below fires before clicked, so the handler given here, which goes through Run,
    // runs after the kept refusal values are forgotten.
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    // A press is the user's next action: a refused write's error may go now.
    connect(button, &QPushButton::pressed, this, [this] {
        StatusHold::UserAction();
        RefusalMemory::Forget(*this);
    });
    // A null handler leaves clicked unconnected; CloseButton relies on this to attach close
    // itself.
    if (handler)
        connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] { Run(handler); });
    return button;
}

QPushButton* DedicatedForm::CloseButton(const char* name, const QString& caption)
{
    QPushButton* button = Button(name, caption, nullptr);
    // Close is connected straight to QWidget::close and does not pass through Run.
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    return button;
}

// ---- layout --------------------------------------------------------------------------

void DedicatedForm::SetClientLayout(QLayout* client)
{
    // The panel is named ClientPanel so FitOnScreen can find it as a direct child and wrap it in a
    // scroll area. It is inserted at index 0 with stretch 1 into the window's layout, which must
    // already exist and be a QVBoxLayout because the cast is unchecked. Whatever follows in that
    // layout stays below the client.
    auto* client_widget = new QWidget(this);
    client_widget->setObjectName(QStringLiteral("ClientPanel"));
    client->setContentsMargins(8, 8, 8, 8);
    client_widget->setLayout(client);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, client_widget, 1);
}

QLayout* DedicatedForm::FieldPanel(int columns) const
{
    QList<FormLayout::Pair> pairs;
    // Only on-screen fields whose control still sits in this window are listed; a control moved
    // into a FieldDialog has another window and is skipped. A field with a check box uses that box
    // as its caption. Any other field gets a new label with the control as buddy.
    for (const Field& f : m_fields) {
        if (!f.onScreen || f.control->window() != this)
            continue;
        QWidget* caption = f.check;
        if (!caption) {
            auto* label = new QLabel(f.caption, const_cast<DedicatedForm*>(this));
            label->setBuddy(f.control);
            caption = label;
        }
        pairs.append(FormLayout::Pair{caption, f.control});
    }
    return FormLayout::PairGrid(pairs, columns);
}

void DedicatedForm::LayOutFields(int columns, const QList<QWidget*>& buttons)
{
    LayOutFields(columns, buttons, QString());
}

void DedicatedForm::LayOutFields(int columns, const QList<QWidget*>& buttons, const QString& portCaption)
{
    auto* left = new QVBoxLayout;
    left->addLayout(FieldPanel(columns));
    // The port group appears only when a caption is given and a port panel exists, so the
    // two-argument overload never shows it. With stretch 1, extra height goes to the ports rather
    // than to the fields.
    if (!portCaption.isEmpty() && m_portPanel) {
        auto* ports = new QGroupBox(portCaption, this);
        (new QVBoxLayout(ports))->addWidget(m_portPanel);
        left->addWidget(ports, 1);
    }
    auto* frame = new QHBoxLayout;
    frame->addLayout(left, 1);
    frame->addSpacing(8);
    frame->addLayout(FormLayout::ButtonColumn(buttons));
    SetClientLayout(frame);
    adjustSize();
}

void DedicatedForm::ScaleForScreen(QWidget& window)
{
    // At 96 logical DPI nothing changes. At any other value the window is sized to its hint and
    // then grown by a quarter each way: a 400×300 hint becomes 500×375.
    if (window.logicalDpiY() == 96)
        return;
    window.adjustSize();
    window.resize(int(std::lround(window.width() * 1.25)), int(std::lround(window.height() * 1.25)));
}

namespace FormLooks {

void ApplyReadOnlyLooks(QWidget& window)
{
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // Editable edits are left alone, and so is the line edit inside a combo box. Only
        // standalone read-only edits get the button-face background.
        if (!edit->isReadOnly() || qobject_cast<QComboBox*>(edit->parentWidget()))
            continue;
        QPalette look = edit->palette();
        look.setColor(QPalette::Text, Qt::black);
        look.setColor(QPalette::Base, look.color(QPalette::Button));
        edit->setPalette(look);
        edit->setFocusPolicy(Qt::ClickFocus);
    }
}

void FitOnScreen(QWidget& window)
{
    const QSize room = ScreenFit::Room(&window);
    auto* frame = qobject_cast<QVBoxLayout*>(window.layout());
    QWidget* client = window.findChild<QWidget*>(QStringLiteral("ClientPanel"), Qt::FindDirectChildrenOnly);
    // Nothing is rearranged unless the screen room is known and the window has the frame and
    // ClientPanel that SetClientLayout installs. KeepOnScreen still runs in every case.
    if (room.isValid() && frame && client) {
        // The layout is activated first so that minimumSizeHint reflects it. The larger of that
        // hint and any explicit minimum is then compared with the room in each direction.
        frame->activate();
        const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
        if (least.width() > room.width() || least.height() > room.height()) {
            // The whole client area scrolls; the status line stays in sight beneath it.
            const QSize wanted = window.size();
            auto* scroll = new QScrollArea(&window);
            scroll->setObjectName(QStringLiteral("ClientScroll"));
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            // replaceWidget returns the layout item that held the client; deleting it frees only
            // that item, and the client is then reparented into the scroll area. With the minimum
            // dropped to zero, a 900×700 window in a 1280×600 room becomes 900×600.
            delete frame->replaceWidget(client, scroll);
            scroll->setWidget(client);
            window.setMinimumSize(0, 0);
            frame->activate();
            window.resize(wanted.boundedTo(room));
        }
    }
    ScreenFit::KeepOnScreen(&window);
}

} // namespace FormLooks
