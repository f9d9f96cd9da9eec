#pragma once

#include <QString>

class QWidget;
class TMainForm;

// The "Tools" entries of the main window's menu that belong to finding and reading:
// "Find in Menu..." (Ctrl+K) and the "Readable values" switch.
void FindinMenu1Click(TMainForm& main);
void Readablevalues1Click(TMainForm& main);

// Once the menu is built: the shortcut of "Find in Menu...", the check mark of "Readable
// values" as the user left it, the access keys of the menus and the keys every window
// answers (F1 with the help page of the window below).
void SetUpToolsMenu(TMainForm& main);

// The page of the help that describes the window ("views.html", "windows.html", ...);
// empty for the contents (the main window).
QString HelpPageOf(const QWidget* window, const QWidget* mainWindow);
// Opens the help window on that page of the help file (HelpFilePath() when empty).
void ShowWindowHelp(QWidget* window, const QString& helpFile = QString());
// The help file F1 opens; empty: HelpFilePath(). A test points it at the built pages.
void SetHelpFileOfKeys(const QString& helpFile);
