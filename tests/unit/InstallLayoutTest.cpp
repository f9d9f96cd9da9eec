// Where an installed module finds its help pages: beside it first (the build tree, or a
// host's copy), then in its installation's data folder.
#include "app/DeviceActions.h"
#include "platform/InstallLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The pages and the help file share a base name. The test creates the .html file, and
// HelpFilePathFor must name the .hlp file in whichever folder holds the pages.
const QString kPages = QStringLiteral("TRX-5500-04L 1-2 20100115.html");
const QString kHelpFile = QStringLiteral("TRX-5500-04L 1-2 20100115.hlp");

void Touch(const QString& path)
{
    // Parent folders are created first, then an empty file.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(InstallLayout, FoldersOfAnInstallationLieBesideBin)
{
    // Each folder is given relative to the program's bin folder. The config folder is checked only
    // by its etc/ ending.
    EXPECT_EQ(InstallLayout::ViewerDirFromBin(), "../lib/trx5500module/");
    EXPECT_EQ(InstallLayout::DataDirFromBin(), "../share/trx5500module/");
    EXPECT_TRUE(InstallLayout::ConfigDirFromBin().endsWith("etc/")) << InstallLayout::ConfigDirFromBin().toStdString();
}

TEST(InstallLayout, HelpPagesAreFoundBesideTheProgramThenInTheDataFolder)
{
    const struct {
        const char* name;
        bool beside;
        bool installed;
        const char* expectedDir;  // relative to the temporary root
    } cases[] = {
        {"installed only", false, true, "usr/share/trx5500module/help/"},
        {"beside only", true, false, "usr/bin/"},
        {"both: beside wins", true, true, "usr/bin/"},
        {"neither: named beside", false, false, "usr/bin/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString bin = root.filePath("usr/bin/");
        ASSERT_TRUE(QDir().mkpath(bin));
        if (c.beside)
            Touch(bin + kPages);
        if (c.installed)
            Touch(root.filePath("usr/share/trx5500module/help/") + kPages);
        // The beside folder is the one passed in. When neither copy exists, the result still names
        // the file there instead of returning an empty path.
        EXPECT_EQ(HelpFilePathFor(bin), root.filePath(c.expectedDir) + kHelpFile);
    }
}

} // namespace
