/*
 * Checks that KvIni reads values from a settings file and falls back to the caller's default, and
 * that Registry opens keys in a store chosen through the TRX_SETTINGS_FILE environment variable.
 * WriteIni puts the given bytes in a file inside a temporary directory.
 */
#include "platform/KvIni.h"
#include "platform/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An open failure is reported through EXPECT but the path is still returned, so the test goes on
// and fails on its reads.
QString WriteIni(const QTemporaryDir& dir, const QByteArray& data)
{
    const QString path = dir.path() + "/agent.cfg";
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return path;
}

TEST(KvIni, ReadsTrimmedValuesAndDefaults)
{
    QTemporaryDir dir;
    // CRLF endings and a ';' comment line are included, as is a second section with its own
    // AgentPort=9, so that a match in the wrong section would show up.
    KvIni ini(WriteIni(dir, "; comment\r\n[Program Information]\r\nAgentPort =  1161  \r\nEmpty=\r\n"
                            "Quoted=\"a b\"\r\n[Other]\r\nAgentPort=9\r\n"));
    EXPECT_EQ(ini.ReadString("Program Information", "AgentPort", "d"), "1161");
    EXPECT_EQ(ini.ReadString("program information", "agentport", "d"), "1161") << "names ignore case";
    // An empty value counts as absent and gives the default.
    EXPECT_EQ(ini.ReadString("Program Information", "Empty", "d"), "d");
    EXPECT_EQ(ini.ReadString("Program Information", "Absent", "d"), "d");
    EXPECT_EQ(ini.ReadString("Program Information", "Quoted", ""), "a b");
    EXPECT_EQ(ini.ReadString("Missing", "AgentPort", ""), "");
}

TEST(KvIni, ValuesAreCutAt4095Characters)
{
    QTemporaryDir dir;
    // A 5000-character value is cut to 4095 characters.
    KvIni ini(WriteIni(dir, "[S]\nK=" + QByteArray(5000, 'v') + "\n"));
    EXPECT_EQ(ini.ReadString("S", "K", "").size(), 4095);
}

TEST(KvIni, MissingFileGivesDefault)
{
    KvIni ini("/nonexistent/dir/agent.cfg");
    EXPECT_EQ(ini.ReadString("S", "K", "x"), "x");
}

TEST(Registry, OpenWithoutCreateFailsForAbsentKey)
{
    QTemporaryDir dir;
    const QByteArray previous = qgetenv("TRX_SETTINGS_FILE");
    // Points the store at a fresh file, so the key cannot already exist. The previous value is put
    // back at the end, and EXPECT failures do not stop the test before that.
    qputenv("TRX_SETTINGS_FILE", (dir.path() + "/store.ini").toUtf8());
    Registry r;
    EXPECT_FALSE(r.OpenKey("\\SOFTWARE\\X", false));
    EXPECT_TRUE(r.OpenKey("\\SOFTWARE\\X", true));
    // The key is found without its leading backslash and with a different case.
    EXPECT_TRUE(r.OpenKey("SOFTWARE\\x", false)) << "created and found again, ignoring case";
    EXPECT_FALSE(r.ValueExists("Path"));
    EXPECT_EQ(r.ReadString("Path"), "");
    qputenv("TRX_SETTINGS_FILE", previous);
}

} // namespace
