/*
 * Tests the file-backed settings store behind Registry. Each case uses StoreFile to point
 * TRX_SETTINGS_FILE at a settings.ini in its own temporary directory and writes the starting
 * bytes. It then calls OpenKey, ReadString and StoreProblem and compares the file byte for byte
 * with what is expected. In these cases, creating a missing key only appends its section header. A
 * file that does not parse is read as far as it can be but is never rewritten. A store that cannot
 * be read at all is reported by its path and left in place.
 */
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Key paths begin with a backslash, while the section headers in the file carry the same path
// without it, as the expected bytes below show.
const QString kHelpPath = QStringLiteral("\\SOFTWARE\\Kelvane\\Modules\\HelpPath");
const QString kExePath = QStringLiteral("\\SOFTWARE\\Kelvane\\Quorra5.1\\ExePath");

// Points the settings store at a file of a private directory for one test.
class StoreFile {
public:
    // m_dir is constructed before this body runs, so Path() already names a file inside the
    // temporary directory; the old value is kept so the destructor can put it back.
    StoreFile() : m_previous(qgetenv("TRX_SETTINGS_FILE"))
    {
        qputenv("TRX_SETTINGS_FILE", Path().toUtf8());
    }
    // The destructor body runs before m_dir is destroyed, so the variable is restored while the
    // directory still exists.
    ~StoreFile() { qputenv("TRX_SETTINGS_FILE", m_previous); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    QString Path() const { return QDir(m_dir.path()).filePath(QStringLiteral("settings.ini")); }
    void Write(const QByteArray& bytes) const
    {
        QFile f(Path());
        // ASSERT_TRUE here returns only from Write, not from the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read() const
    {
        QFile f(Path());
        // A file that cannot be opened reads as the "(absent)" marker, the same value the cases
        // use to mean no file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

struct InsertCase {
    const char* what;
    QByteArray before;  // "(absent)": no file
    QByteArray after;
};

TEST(SettingsStore, CreatingTheMissingKeyAddsItsSectionAndKeepsEveryOtherByte)
{
    const QByteArray host = "; written by the host\n"
                            "[SOFTWARE\\Kelvane\\Quorra5.1\\ExePath]\n"
                            "   ; the programs\n"
                            "Path = /opt/quorra/bin/   \n"
                            "\n"
                            "# another comment\n";
    // Each case keeps the bytes before unchanged and adds one header line. The CRLF case first
    // ends its unterminated last line with CRLF and writes the header with CRLF too. The empty
    // file and the missing file both end up holding just the header.
    const InsertCase cases[] = {
        {"comments, blanks and spacing", host, host + "[SOFTWARE\\Kelvane\\Modules\\HelpPath]\n"},
        {"CRLF lines, no line end at the end", "; host\r\n[A]\r\nPath=/x/",
         "; host\r\n[A]\r\nPath=/x/\r\n[SOFTWARE\\Kelvane\\Modules\\HelpPath]\r\n"},
        {"empty file", "", "[SOFTWARE\\Kelvane\\Modules\\HelpPath]\n"},
        {"no file", "(absent)", "[SOFTWARE\\Kelvane\\Modules\\HelpPath]\n"},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFile store;
        // A file is written only when one should exist; "(absent)" cases start without a file.
        if (c.before != "(absent)")
            store.Write(c.before);
        Registry registry;
        EXPECT_TRUE(registry.OpenKey(kHelpPath, true));
        EXPECT_EQ(store.Read(), c.after);
        // Found from now on: nothing more is written.
        EXPECT_TRUE(registry.OpenKey(kHelpPath, true));
        EXPECT_EQ(store.Read(), c.after);
        // An empty problem text means the store could be read.
        EXPECT_EQ(Registry::StoreProblem(), "");
    }
}

TEST(SettingsStore, ExistingKeyIsOpenedWithoutWriting)
{
    StoreFile store;
    // The header is in lower case and the key contains dots, yet both are found, and the file
    // stays byte for byte as written.
    const QByteArray host = "[software\\kelvane\\modules\\helppath]\r\n; mixed case\r\n1.3.6.1=/opt/h/x.hlp\r\n";
    store.Write(host);
    Registry registry;
    ASSERT_TRUE(registry.OpenKey(kHelpPath, true));
    EXPECT_EQ(registry.ReadString(QStringLiteral("1.3.6.1")), "/opt/h/x.hlp");
    EXPECT_EQ(store.Read(), host);
}

struct MalformedCase {
    const char* what;
    QByteArray bytes;
};

TEST(SettingsStore, FileThatCannotBeParsedIsLeftUntouchedAndReadAsFarAsItCan)
{
    const QByteArray readable = "[SOFTWARE\\Kelvane\\Quorra5.1\\ExePath]\nPath=/opt/quorra/bin/\n";
    // The NUL case passes its length, 6, so the NUL stays in the array; a QByteArray built from
    // the literal alone would end at the NUL.
    const MalformedCase cases[] = {
        {"a line that is neither section, key nor comment", readable + "this is not ini\n"},
        {"a key before any section", "Orphan=1\n" + readable},
        {"a section header without its bracket", readable + "[SOFTWARE\\Kelvane\n"},
        {"bytes that are not UTF-8", readable + "; \xff\xfe\n"},
        {"a NUL byte", readable + QByteArray("; a\0b\n", 6)},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFile store;
        store.Write(c.bytes);
        Registry registry;
        // Creating is refused and the bytes stay identical, yet the readable section is still
        // found when opened with create false.
        EXPECT_FALSE(registry.OpenKey(kHelpPath, true)) << "cannot be created";
        EXPECT_EQ(store.Read(), c.bytes) << "left untouched";
        ASSERT_TRUE(registry.OpenKey(kExePath, false));
        EXPECT_EQ(registry.ReadString(QStringLiteral("Path")), "/opt/quorra/bin/");
        EXPECT_EQ(Registry::StoreProblem(), "") << "it could be read";
    }
}

TEST(SettingsStore, StoreThatCannotBeReadIsNamedAndNeverReplaced)
{
    StoreFile store;
    // A directory at the settings path makes the store unreadable.
    ASSERT_TRUE(QDir().mkdir(store.Path()));  // a directory in the file's place
    Registry registry;
    // Opening fails both with and without create, and the directory is neither removed nor
    // replaced by a file.
    EXPECT_FALSE(registry.OpenKey(kHelpPath, true));
    EXPECT_FALSE(registry.OpenKey(kExePath, false));
    EXPECT_TRUE(QFileInfo(store.Path()).isDir());
    // StoreProblem is static, so the problem is read from the class rather than from this
    // Registry.
    const QString problem = Registry::StoreProblem();
    EXPECT_TRUE(problem.contains(store.Path())) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("could not be read"))) << problem.toStdString();
}

} // namespace
