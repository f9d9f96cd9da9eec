/*
 * Builds the status frame: a StatusBar without a size grip fills a zero-margin, zero-spacing
 * layout, and the frame's height is fixed to PanelHeight.
 */
#include "MsgPanel.h"

#include "platform/StatusBar.h"

#include <QVBoxLayout>

TMsgPanel::TMsgPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("MsgPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_statusBar = new StatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar);
    setFixedHeight(PanelHeight(this));
}

QString TMsgPanel::Text() const
{
    return m_statusBar->SimpleText();
}

int TMsgPanel::PanelHeight(const QWidget* w)
{
    // A font 16 pixels high gives 22; a font up to 14 pixels high keeps the 20-pixel floor.
    return std::max(20, w->fontMetrics().height() + 6);
}
