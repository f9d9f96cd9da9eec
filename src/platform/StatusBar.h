#pragma once

#include <QStatusBar>
#include <QString>

class QLabel;

// A status bar with numbered text panels ("panel 0" is the leftmost) and a simple text.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Appends a panel; width 0 lets it stretch.
    QLabel* AddPanel(int width);
    QLabel* Panel(int index) const;
    int PanelCount() const { return int(m_panels.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

    void SetSimpleText(const QString& text);
    QString SimpleText() const { return m_simple; }

private:
    QList<QLabel*> m_panels;
    QString m_simple;
};
