#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The module's help window: HTML pages shown in a browser with Back, Forward and
// Contents. One window serves the whole program; asking for help again brings it up on
// the contents page.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents page of the help file; false when the file cannot be read.
    bool OpenContents(const QString& helpFile);
    QString CurrentFile() const;

    QTextBrowser* Browser() const { return m_browser; }

private:
    void UpdateTitle();

    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_contents = nullptr;
    QString m_contentsFile;
};

// Base name of the help file beside the executable; the pages are HTML.
QString HelpFileName();

// Opens the help window on the contents page of helpFile for the given window. A help
// file that does not exist is reported in a message box (platform Dialogs) and nothing
// else happens; the legacy ".hlp" name finds the ".html" file of the same base name.
// Returns the help window, or nullptr when there was nothing to show.
HelpViewer* ShowHelpContents(const QString& helpFile, QWidget* parent);
