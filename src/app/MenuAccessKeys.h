#pragma once

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QProxyStyle>

class QAction;
class QMenuBar;

// Access keys for the main window's menus that leave the captions' text as it is (an "&"
// in a caption would change the text every part of the program and its tests compare).
// Each entry gets a letter of its caption that no entry before it in the same menu has,
// the first letter of a word where it can; Alt and the letter opens a top-level menu, the
// letter alone chooses in an open menu, and the letter is drawn underlined.
void InstallMenuAccessKeys(QMenuBar* bar);
// The access key of an entry (lower case), null when it has none.
QChar AccessKeyOf(const QAction* action);
// The position of the access key in the caption, -1 when none.
int AccessKeyPosition(const QAction* action);
// Chooses the key of a caption among those taken already; -1 when every letter is taken.
int ChooseAccessKey(const QString& caption, const QString& taken);

// Draws the access keys of the menus: the caption with the key marked for the style's own
// underline, only while it is painted.
class MenuAccessStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
