#pragma once

#include <QColor>
#include <QWidget>

// A small painted LED: a filled rectangle or circle in its brush colour, outlined in its
// pen colour.
class LedShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Circle };

    explicit LedShape(QWidget* parent = nullptr, Kind kind = Kind::Rectangle);

    QColor BrushColor() const { return m_brush; }
    QColor PenColor() const { return m_pen; }
    void SetBrushColor(const QColor& c);
    void SetPenColor(const QColor& c);
    void SetColors(const QColor& c) { SetBrushColor(c); SetPenColor(c); }
    Kind ShapeKind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_brush = Qt::black;
    QColor m_pen = Qt::black;
};
