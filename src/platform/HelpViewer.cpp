/*
 * Opens the help file in one reusable help window. ShowHelpContents resolves the requested name,
 * with a ".hlp" name falling back to the ".html" file of the same base name, and reports a missing
 * or unreadable file in an error box. Otherwise it keeps a single window in a function-static
 * guarded pointer and rebuilds it whenever the caller's top-level window is not its parent. Inside
 * the window, a QTextBrowser shows the pages, the Back and Forward buttons follow the browser's
 * history signals, and each page change retitles the window. OpenContents sets the page that
 * Contents returns to, so it must run before that button has a target.
 */
#include "HelpViewer.h"

#include "Dialogs.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The start of every window title and the caption of the error boxes.
const char* const kTitle = "TRX-5500-04L Help";

// A flat button with its text beside a standard icon; parent must not be null, because its style
// supplies the icon.
QToolButton* NavigationButton(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// The installed help is HTML; a caller that still names the old ".hlp" file gets the
// pages of the same base name.
QString ResolveHelpFile(const QString& helpFile)
{
    const QString path = NativePath(helpFile);
    const QFileInfo info(path);
    // A file that exists under the given name, or any suffix other than "hlp" in any case, is used
    // as it stands.
    if (info.isFile() || info.suffix().compare(QLatin1String("hlp"), Qt::CaseInsensitive) != 0)
        return path;
    // completeBaseName keeps everything before the last dot, so "doc/a.b.HLP" looks for
    // "doc/a.b.html".
    const QString html = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".html");
    // With no HTML file either, the original path comes back, so the error message names what was
    // asked for.
    return QFileInfo(html).isFile() ? html : path;
}

} // namespace

QString HelpFileName()
{
    return QStringLiteral("TRX-5500-04L 1-2 20100115.html");
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QString::fromLatin1(kTitle));
    resize(840, 600); // wide enough for the front picture of 795 pixels

    m_back = NavigationButton(this, "HelpBack", QStringLiteral("Back"), QStyle::SP_ArrowBack);
    m_forward = NavigationButton(this, "HelpForward", QStringLiteral("Forward"), QStyle::SP_ArrowForward);
    m_contents = NavigationButton(this, "HelpContents", QStringLiteral("Contents"), QStyle::SP_DirHomeIcon);
    // Both stay disabled until the browser reports that its history has a page to go back or
    // forward to.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 0);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_contents);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // home() shows the first page of the history, which OpenContents clears so that the contents
    // page comes first.
    connect(m_contents, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    // This also runs on Back and Forward, so the title follows every page shown.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { UpdateTitle(); });
}

bool HelpViewer::OpenContents(const QString& helpFile)
{
    const QFileInfo info(helpFile);
    if (!info.isFile() || !info.isReadable())
        return false;
    // Kept as an absolute path, so relative links in the pages resolve against the help file's
    // folder.
    m_contentsFile = info.absoluteFilePath();
    // A fresh history: the contents page becomes the home that "Contents" returns to.
    m_browser->clearHistory();
    m_browser->setSource(QUrl());
    m_browser->setSource(QUrl::fromLocalFile(m_contentsFile));
    UpdateTitle();
    return true;
}

QString HelpViewer::CurrentFile() const
{
    // Empty when the shown source is not a local file.
    return m_browser->source().toLocalFile();
}

void HelpViewer::UpdateTitle()
{
    const QString page = m_browser->documentTitle();
    // The page's HTML title is appended, as "<title> - <page>", and an untitled page shows the
    // bare title.
    setWindowTitle(page.isEmpty() ? QString::fromLatin1(kTitle) : QString::fromLatin1(kTitle) + QStringLiteral(" - ") + page);
}

HelpViewer* ShowHelpContents(const QString& helpFile, QWidget* parent)
{
    // QPointer becomes null once the window is destroyed, for example together with its owner, so
    // the next call builds a new one.
    static QPointer<HelpViewer> viewer;
    const QString path = ResolveHelpFile(helpFile);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        MessageBox(parent, QStringLiteral("Cannot find the help file \"%1\".").arg(QDir::toNativeSeparators(path)),
                   QString::fromLatin1(kTitle), DialogButtons::Ok, DialogKind::Error);
        return nullptr;
    }
    // The caller's top-level window owns the help window; without a parent the help window stands
    // alone.
    QWidget* owner = parent ? parent->window() : nullptr;
    // Closing only hides the window; it is reused and goes with its owner.
    if (!viewer || viewer->parentWidget() != owner) {
        // Deleting a null QPointer does nothing; a window that belongs to another owner is
        // replaced.
        delete viewer;
        viewer = new HelpViewer(owner);
    }
    // The file is checked again here, because it can vanish between the check above and the load.
    if (!viewer->OpenContents(path)) {
        MessageBox(parent, QStringLiteral("Cannot read the help file \"%1\".").arg(QDir::toNativeSeparators(path)),
                   QString::fromLatin1(kTitle), DialogButtons::Ok, DialogKind::Error);
        return nullptr;
    }
    // A reused window may be hidden or behind others, so it is shown, raised and activated each
    // time.
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}
