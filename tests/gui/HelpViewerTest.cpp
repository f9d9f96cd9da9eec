/*
 * These tests open the shipped HTML help through ShowHelpContents, owned by a plain widget, and
 * check the contents page, its title, its topics and the back, forward and contents buttons. A
 * crawl from the contents page checks that every href and src target exists. Two more tests cover
 * the old .hlp file name, which still opens the HTML contents, and a missing file, which gives one
 * error dialog and no viewer. DialogRecorder counts the dialogs each call raises.
 */
#include "platform/HelpViewer.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The copy beside the executables, made by the build.
QString ShippedHelp()
{
    // TRX_BINARY_DIR is set at build time, so the path follows the build tree rather than the
    // working directory.
    return QStringLiteral(TRX_BINARY_DIR "/bin/") + HelpFileName();
}

class HelpViewerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The viewer is closed here because a failed ASSERT can end a test before the test closes
        // it.
        if (m_viewer)
            m_viewer->close();
    }

    QWidget m_owner;
    HelpViewer* m_viewer = nullptr;
};

TEST_F(HelpViewerTest, ShowsTheShippedContentsPage)
{
    ASSERT_TRUE(QFileInfo::exists(ShippedHelp())) << ShippedHelp().toStdString();
    DialogRecorder dialogs;
    m_viewer = ShowHelpContents(ShippedHelp(), &m_owner);
    ASSERT_NE(m_viewer, nullptr);
    // A successful open must raise no dialog at all.
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_TRUE(m_viewer->isVisible());
    EXPECT_EQ(QFileInfo(m_viewer->CurrentFile()), QFileInfo(ShippedHelp()));
    EXPECT_EQ(m_viewer->Browser()->documentTitle(), "TRX-5500-04L Management Module Help");
    EXPECT_TRUE(m_viewer->windowTitle().contains("TRX-5500-04L Management Module Help"));
    const QString text = m_viewer->Browser()->toPlainText();
    for (const char* topic : {"Starting the module", "front panel", "menus", "Generated views", "Dedicated windows",
                              "Troubleshooting"})
        EXPECT_TRUE(text.contains(topic, Qt::CaseInsensitive)) << topic;
}

TEST_F(HelpViewerTest, BackForwardAndContentsNavigate)
{
    m_viewer = ShowHelpContents(ShippedHelp(), &m_owner);
    ASSERT_NE(m_viewer, nullptr);
    auto* back = m_viewer->findChild<QToolButton*>("HelpBack");
    auto* forward = m_viewer->findChild<QToolButton*>("HelpForward");
    auto* contents = m_viewer->findChild<QToolButton*>("HelpContents");
    ASSERT_TRUE(back && forward && contents);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    const QUrl troubleshooting =
        QUrl::fromLocalFile(QStringLiteral(TRX_BINARY_DIR "/bin/TRX-5500-04L-help/troubleshooting.html"));
    // setSource pushes onto the browser's history, which enables the back button checked below.
    m_viewer->Browser()->setSource(troubleshooting);
    EXPECT_EQ(m_viewer->Browser()->documentTitle(), "Troubleshooting");
    EXPECT_TRUE(m_viewer->Browser()->toPlainText().contains("(SNMPClass) SNMP request timed out!"));
    EXPECT_TRUE(back->isEnabled());

    back->click();
    EXPECT_EQ(QFileInfo(m_viewer->CurrentFile()), QFileInfo(ShippedHelp()));
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(m_viewer->Browser()->source(), troubleshooting);
    contents->click();
    EXPECT_EQ(QFileInfo(m_viewer->CurrentFile()), QFileInfo(ShippedHelp()));
}

// Every page reachable from the contents page exists, and so does everything it links to.
TEST_F(HelpViewerTest, EveryLinkOfTheShippedPagesResolves)
{
    // The capture stops at a quote or '#', so fragments are dropped, and links that are only a
    // fragment do not match.
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
    QStringList pending = {QFileInfo(ShippedHelp()).absoluteFilePath()};
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        const QString page = pending.takeFirst();
        if (seen.contains(page))
            continue;
        seen.insert(page);
        QFile f(page);
        // Every target is opened, not just HTML pages, so unreadable pictures fail too; only HTML
        // is parsed further.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page.toStdString();
        if (!page.endsWith(".html"))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        for (auto it = reference.globalMatch(html); it.hasNext();) {
            // Targets are percent-decoded and resolved against the linking page's folder;
            // canonical paths let the seen set skip pages reached by different relative links.
            const QString target = QUrl::fromPercentEncoding(it.next().captured(1).toUtf8());
            const QString path = QFileInfo(QFileInfo(page).dir(), target).absoluteFilePath();
            EXPECT_TRUE(QFileInfo::exists(path)) << target.toStdString() << " in " << page.toStdString();
            if (QFileInfo::exists(path))
                pending << QFileInfo(path).canonicalFilePath();
        }
    }
    // The crawl must have reached at least seven distinct files.
    EXPECT_GE(seen.size(), 7);
}

TEST_F(HelpViewerTest, OldHelpFileNameFindsTheHtmlPages)
{
    DialogRecorder dialogs;
    // The old help file name; the viewer must map it to the HTML contents page without reporting
    // anything.
    const QString legacy = QStringLiteral(TRX_BINARY_DIR "/bin/TRX-5500-04L 1-2 20100115.hlp");
    m_viewer = ShowHelpContents(legacy, &m_owner);
    ASSERT_NE(m_viewer, nullptr);
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_EQ(QFileInfo(m_viewer->CurrentFile()), QFileInfo(ShippedHelp()));
}

TEST_F(HelpViewerTest, MissingFileIsReported)
{
    DialogRecorder dialogs;
    const QString missing = QDir::temp().filePath("no-such-dir-for-help/TRX-5500-04L 1-2 20100115.hlp");
    EXPECT_EQ(ShowHelpContents(missing, &m_owner), nullptr);
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_TRUE(dialogs.LastText().contains("Cannot find the help file")) << dialogs.LastText().toStdString();
    EXPECT_TRUE(dialogs.LastText().contains("TRX-5500-04L 1-2 20100115")) << dialogs.LastText().toStdString();
    // Exactly one dialog, of the error kind, naming the missing file.
    EXPECT_EQ(dialogs.Seen().back().kind, DialogKind::Error);
    // No HelpViewer child is left on the owner after a failed open.
    EXPECT_EQ(m_owner.findChild<HelpViewer*>(), nullptr);
}

} // namespace
