/*
 * Implements the menu handlers for "Find in Menu..." and "Readable values", sets those entries up
 * once the menu exists, and picks the help page for F1. SetUpToolsMenu installs the F1 key with a
 * callback that reads the help file from a function-local static when the key is pressed. That
 * lets SetHelpFileOfKeys change the file after setup. ShowWindowHelp opens the help contents and,
 * when HelpPageOf names a page, moves the viewer to that page if the file exists.
 */
#include "ToolsMenu.h"

#include "DeviceActions.h"
#include "MainFormUnit.h"
#include "MenuAccessKeys.h"
#include "MenuSearch.h"
#include "platform/HelpViewer.h"
#include "platform/KeyboardKeys.h"
#include "values/ReadableValues.h"
#include "views/ConfigFormUnit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Folder beside the help contents file that holds the per-window pages.
const QString kPagesDir = QStringLiteral("TRX-5500-04L-help");

// The help file F1 uses. It is empty until SetHelpFileOfKeys is called, and then ShowWindowHelp
// falls back to HelpFilePath().
QString& HelpFileOfKeys()
{
    static QString file;
    return file;
}

} // namespace

void FindinMenu1Click(TMainForm& main)
{
    ShowMenuSearch(&main, main.menuBar());
}

void Readablevalues1Click(TMainForm& main)
{
    QAction* item = main.menuItem(QStringLiteral("Readablevalues1"));
    // A checkable action has already been toggled when the handler runs, so its check mark is the
    // new setting. Without a checkable action, the stored setting is flipped.
    const bool shown = item && item->isCheckable() ? item->isChecked() : !ReadableValuesShown();
    // A failed save is reported in the status line, with the settings file in native separators.
    if (!SetReadableValuesShown(shown))
        main.ShowStatusError(QStringLiteral("Cannot save the setting in \"%1\".")
                                 .arg(QDir::toNativeSeparators(ReadableValuesSettingsFile())));
}

void SetUpToolsMenu(TMainForm& main)
{
    if (QAction* find = main.menuItem(QStringLiteral("FindinMenu1")))
        find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    if (QAction* readable = main.menuItem(QStringLiteral("Readablevalues1"))) {
        readable->setCheckable(true);
        readable->setChecked(ReadableValuesShown());
    }
    InstallMenuAccessKeys(main.menuBar());
    // HelpFileOfKeys() is read when F1 is pressed, not now.
    KeyboardKeys::Install([](QWidget* window) { ShowWindowHelp(window, HelpFileOfKeys()); }, &main);
}

QString HelpPageOf(const QWidget* window, const QWidget* mainWindow)
{
    // The main window, no window at all, and the help viewer itself get no page, so the viewer
    // stays on the contents.
    if (!window || window == mainWindow || qobject_cast<const HelpViewer*>(window))
        return QString();
    if (window->objectName() == QLatin1String("MenuSearchForm"))
        return QStringLiteral("menus.html");
    // A view's Add and Edit dialogs and bit editors belong to the view.
    for (const QWidget* w = window; w && w != mainWindow; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (qobject_cast<const TConfigForm*>(w))
            return QStringLiteral("views.html");
    }
    return QStringLiteral("windows.html");
}

void SetHelpFileOfKeys(const QString& helpFile)
{
    HelpFileOfKeys() = helpFile;
}

void ShowWindowHelp(QWidget* window, const QString& helpFile)
{
    // MainForm is passed as the main window, and it also owns the help when window is null.
    const QString page = HelpPageOf(window, MainForm);
    HelpViewer* viewer = ShowHelpContents(helpFile.isEmpty() ? HelpFilePath() : helpFile, window ? window : MainForm);
    if (!viewer || page.isEmpty())
        return;
    const QString contents = viewer->CurrentFile();
    // The page is looked up relative to the folder of the contents file the viewer actually
    // opened.
    const QString file = QFileInfo(contents).absoluteDir().filePath(kPagesDir + QLatin1Char('/') + page);
    // If the page is missing, the viewer stays on the contents.
    if (QFileInfo::exists(file))
        viewer->Browser()->setSource(QUrl::fromLocalFile(file));
}
