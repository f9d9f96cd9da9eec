#pragma once

#include <QFrame>

class StatusBar;

// The status line at the bottom of a generated view: the binding's status target.
class TMsgPanel : public QFrame {
    Q_OBJECT
public:
    explicit TMsgPanel(QWidget* parent = nullptr);

    // Object name "StatusBar1".
    StatusBar* statusBar() const { return m_statusBar; }
    // The text the status bar shows.
    QString Text() const;

    // 20 pixels as designed, or the default font's line where that is taller.
    static int PanelHeight(const QWidget* w);

private:
    StatusBar* m_statusBar = nullptr;
};
