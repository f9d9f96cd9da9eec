/*
 * Keeps its own list of label panels added left to right, so panel indexes follow the order of
 * adding, and shows the simple text as a temporary message.
 */
#include "StatusBar.h"

#include <QLabel>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

QLabel* StatusBar::AddPanel(int width)
{
    auto label = new QLabel(this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setObjectName(QStringLiteral("panel%1").arg(m_panels.size()));
    if (width > 0)
        label->setMinimumWidth(width);
    // A panel with a width keeps stretch 0 at its minimum width; a width of 0 or less gives
    // stretch 1, to share the spare room.
    addWidget(label, width > 0 ? 0 : 1);
    m_panels.append(label);
    return label;
}

QLabel* StatusBar::Panel(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels[index] : nullptr;
}

QString StatusBar::PanelText(int index) const
{
    QLabel* p = Panel(index);
    return p ? p->text() : QString();
}

void StatusBar::SetPanelText(int index, const QString& text)
{
    if (QLabel* p = Panel(index)) {
        p->setText(text);
        p->setToolTip(text);
    }
}

void StatusBar::SetSimpleText(const QString& text)
{
    m_simple = text;
    showMessage(text);
}
