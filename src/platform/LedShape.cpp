/*
 * The setters repaint only when a colour changes. The shape is drawn one pixel inside the widget
 * so that the right and bottom edges of the outline stay visible. Only Circle is antialiased, and
 * Square draws as Rectangle does.
 */
#include "LedShape.h"

#include <QPainter>

LedShape::LedShape(QWidget* parent, Kind kind) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void LedShape::SetBrushColor(const QColor& c)
{
    if (c == m_brush)
        return;
    m_brush = c;
    update();
}

void LedShape::SetPenColor(const QColor& c)
{
    if (c == m_pen)
        return;
    m_pen = c;
    update();
}

void LedShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(m_pen);
    p.setBrush(m_brush);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_kind == Kind::Circle) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(r);
    } else {
        p.drawRect(r);
    }
}
