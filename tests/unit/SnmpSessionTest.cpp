/*
 * Tests the engine boot counter file and session startup. BootCounterFileName builds the file
 * path, and IncrementBootCounter reads the file, raises the count for the given engine ID and
 * rewrites the file. CreateSession combines this with resetting SessionDefaults and starting
 * SnmpEventProcessor. A file that cannot be read or parsed raises KvException with help context
 * -507, and one that cannot be saved raises -508; in both cases the message names the file.
 */
#include "platform/KvException.h"
#include "snmp/Session.h"
#include "snmp/SessionDefaults.h"
#include "support/RaisedCode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing file compares as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A fatal assertion in a void helper ends only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Engine-ID text expected in the counter file for LocalEngineId(). It is written in upper case,
// and the comments test shows a lower-case entry is still recognised.
const QByteArray kOwnHex = "4B76534E4D505F50505F4170706C69636174696F6E";

TEST(BootCounter, FileNameFollowsTheDirectory)
{
    // With no directory the result is the bare file name, which resolves against the working
    // directory; a trailing backslash is not doubled.
    EXPECT_EQ(BootCounterFileName(QString()), "KvSNMP_PP_BootCounter");
    EXPECT_EQ(BootCounterFileName(QStringLiteral("C:\\Conf")), "C:\\Conf\\KvSNMP_PP_BootCounter");
    EXPECT_EQ(BootCounterFileName(QStringLiteral("C:\\Conf\\")), "C:\\Conf\\KvSNMP_PP_BootCounter");
    EXPECT_EQ(LocalEngineId(), "KvSNMP_PP_Application");
}

TEST(BootCounter, FirstStartCountsOneThenTwo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("KvSNMP_PP_BootCounter"));
    // With no file yet the count starts at 1, and the file is created with one line: engine ID, a
    // space, the count and a newline.
    EXPECT_EQ(IncrementBootCounter(file, LocalEngineId()), 1u);
    EXPECT_EQ(Contents(file), kOwnHex + " 1\n");
    EXPECT_EQ(IncrementBootCounter(file, LocalEngineId()), 2u);
    EXPECT_EQ(Contents(file), kOwnHex + " 2\n");
}

TEST(BootCounter, OtherEnginesAndCommentsAreKept)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("KvSNMP_PP_BootCounter"));
    Write(file, "# boots\n\n0102030405 9\n" + kOwnHex.toLower() + " 41\n");
    EXPECT_EQ(IncrementBootCounter(file, LocalEngineId()), 42u);
    // On rewrite the comment and blank lines are dropped, and the other engine's line keeps its
    // place and value. The own entry, found in lower case, is written back in upper case with 41 +
    // 1 = 42.
    EXPECT_EQ(Contents(file), "0102030405 9\n" + kOwnHex + " 42\n");
    // An entry for another engine only: this engine starts at 1.
    EXPECT_EQ(IncrementBootCounter(file, QByteArray("other")), 1u);
}

TEST(BootCounter, AFileThatCannotBeReadStopsTheStart)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("KvSNMP_PP_BootCounter"));
    // Bad inputs are a line without a count, a negative count, a count too large to accept, and a
    // line whose ID is ABC.
    for (const QByteArray& bad : {QByteArray("garbage\n"), kOwnHex + " -1\n", kOwnHex + " 99999999999\n",
                                  QByteArray("ABC 1\n")}) {
        Write(file, bad);
        EXPECT_EQ(RaisedCode([&] { IncrementBootCounter(file, LocalEngineId()); }), -507) << bad.constData();
        EXPECT_EQ(Contents(file), bad);  // left as it was
    }
    QFile::remove(file);
    // A directory in place of the file makes reading fail, which also gives -507 and the loading
    // message.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("KvSNMP_PP_BootCounter")));
    try {
        IncrementBootCounter(file, LocalEngineId());
        FAIL() << "no error";
    } catch (const KvException& e) {
        EXPECT_EQ(e.HelpContext(), -507);
        EXPECT_EQ(e.Message(), "Error when loading SNMP engine boots counter!\n" + file);
    }
}

TEST(BootCounter, AFileThatCannotBeWrittenStopsTheStart)
{
    QTemporaryDir dir;
    // The parent directory does not exist, so the file cannot be created. The first test shows a
    // missing file is not a read error, so the failure comes when saving, as -508.
    const QString file = dir.filePath(QStringLiteral("missing/KvSNMP_PP_BootCounter"));
    EXPECT_EQ(RaisedCode([&] { IncrementBootCounter(file, LocalEngineId()); }), -508);
    try {
        IncrementBootCounter(file, LocalEngineId());
        FAIL() << "no error";
    } catch (const KvException& e) {
        EXPECT_EQ(e.Message(), "Error when saving SNMP engine boots counter!\n" + file);
    }
}

// A relative name (the working directory's file, as the main window uses it) is named in
// full, so that the user finds it.
TEST(BootCounter, TheMessageNamesTheFileInFull)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("KvSNMP_PP_BootCounter")));
    const QString saved = QDir::currentPath();
    // Switching the working directory makes the relative name resolve inside the temporary
    // directory. It is restored before the check, so the process does not stay there.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QString message;
    try {
        IncrementBootCounter(QStringLiteral("KvSNMP_PP_BootCounter"), LocalEngineId());
    } catch (const KvException& e) {
        message = e.Message();
    }
    QDir::setCurrent(saved);
    EXPECT_EQ(message, "Error when loading SNMP engine boots counter!\n"
                           + QFileInfo(dir.filePath(QStringLiteral("KvSNMP_PP_BootCounter"))).absoluteFilePath());
}

TEST(CreateSession, CountsBootsResetsDefaultsAndStartsThePump)
{
    QTemporaryDir dir;
    // Sets a non-default port, so the checks below show that CreateSession resets SessionDefaults
    // to 161.
    SessionDefaults.Device.Port = 9;
    CreateSession(dir.path());
    EXPECT_TRUE(SessionCreated());
    EXPECT_TRUE(SnmpEventProcessor.IsRunning());
    EXPECT_EQ(SessionDefaults.Device.Port, 161);
    EXPECT_EQ(SessionDefaults.Security.ReadCommunity, "rdgate");
    EXPECT_EQ(Contents(dir.filePath(QStringLiteral("KvSNMP_PP_BootCounter"))), kOwnHex + " 1\n");
    // A second call uses the same file, so the count goes to 2.
    CreateSession(dir.path());
    EXPECT_EQ(Contents(dir.filePath(QStringLiteral("KvSNMP_PP_BootCounter"))), kOwnHex + " 2\n");

    QFile::remove(dir.filePath(QStringLiteral("KvSNMP_PP_BootCounter")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("KvSNMP_PP_BootCounter")));
    // CreateSession passes the -507 from the counter on instead of completing.
    EXPECT_EQ(RaisedCode([&] { CreateSession(dir.path()); }), -507);
}

} // namespace
