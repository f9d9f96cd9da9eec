// The snapshot file: values in .snmprec form both ways, the header, and every kind of bad
// file refused with its name and line.
#include "config/ConfigObjects.h"
#include "config/Snapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Builds a varbind with every field set. Number holds integers as unsigned 64 bits, so a negative
// value is passed as its two's-complement cast, e.g. std::uint64_t(-7).
SnmpVb Vb(const char* oid, std::uint8_t type, std::uint64_t number = 0, QByteArray octets = {}, const char* objectId = "")
{
    SnmpVb vb;
    vb.Oid = QString::fromLatin1(oid);
    vb.Type = type;
    vb.Number = number;
    vb.Octets = std::move(octets);
    vb.ObjectId = QString::fromLatin1(objectId);
    return vb;
}

// Compares all five fields that the round trips below must keep.
bool Same(const SnmpVb& a, const SnmpVb& b)
{
    return a.Oid == b.Oid && a.Type == b.Type && a.Number == b.Number && a.Octets == b.Octets && a.ObjectId == b.ObjectId;
}

struct ValueCase {
    SnmpVb vb;
    const char* text;   // the value part of the line
};

TEST(SnapshotFile, ValuesInSnmprecFormAndBack)
{
    // Each case is checked both ways: FormatValue must give the text, and ParseValue must rebuild
    // the same varbind from its parts. Text stays plain only when a reader could keep it. Leading
    // or trailing blanks or a newline switch the value to the 4x tag with two hex digits per byte,
    // e.g. " padded " becomes 2070616464656420.
    const ValueCase cases[] = {
        {Vb("1.3.6.1.2.1.1.5", WireType::Integer, std::uint64_t(-7)), "2|-7"},
        {Vb("1.3.6.1.2.1.1.5", WireType::Integer, 2147483647), "2|2147483647"},
        {Vb("1.3.6.1.2.1.1.5", WireType::Gauge32, 4294967295u), "66|4294967295"},
        {Vb("1.3.6.1.2.1.1.5", WireType::TimeTicks, 100), "67|100"},
        {Vb("1.3.6.1.2.1.1.5", WireType::Counter64, 18446744073709551615ull), "70|18446744073709551615"},
        {Vb("1.3.6.1.2.1.1.5", WireType::OctetString, 0, "lab switch"), "4|lab switch"},
        {Vb("1.3.6.1.2.1.1.5", WireType::OctetString, 0, "a|b"), "4|a|b"},
        {Vb("1.3.6.1.2.1.1.5", WireType::OctetString, 0, ""), "4|"},
        // Bytes a reader could not keep as text: hexadecimal.
        {Vb("1.3.6.1.2.1.1.5", WireType::OctetString, 0, QByteArray("\xf0\x00\x01", 3)), "4x|f00001"},
        {Vb("1.3.6.1.2.1.1.5", WireType::OctetString, 0, " padded "), "4x|2070616464656420"},
        {Vb("1.3.6.1.2.1.1.5", WireType::OctetString, 0, "two\nlines"), "4x|74776f0a6c696e6573"},
        {Vb("1.3.6.1.2.1.1.5", WireType::IpAddress, 0, QByteArray("\xc0\x00\x02\x0a", 4)), "64|192.0.2.10"},
        {Vb("1.3.6.1.2.1.1.5", WireType::ObjectId, 0, {}, "1.3.6.1.4.1.32473.1"), "6|1.3.6.1.4.1.32473.1"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(SnapshotFile::FormatValue(c.vb), QString::fromLatin1(c.text));
        const QString text = QString::fromLatin1(c.text);
        // The text is split at the first bar only, so "4|a|b" parses as tag "4" with value "a|b".
        const qsizetype bar = text.indexOf(QLatin1Char('|'));
        SnmpVb back;
        // ParseValue is given only the tag and value, so the OID is copied in first for Same to
        // match.
        back.Oid = c.vb.Oid;
        QString error;
        ASSERT_TRUE(SnapshotFile::ParseValue(QStringView(text).left(bar), QStringView(text).mid(bar + 1), back, error))
            << c.text << ": " << error.toStdString();
        EXPECT_TRUE(Same(back, c.vb)) << c.text;
    }
}

Snapshot Sample()
{
    Snapshot s;
    s.header.modelOid = QStringLiteral("1.3.6.1.4.1.32473.10.113.4");
    // The model text holds a newline, which Format turns into a blank so each header field stays
    // on one line.
    s.header.modelText = QStringLiteral("TRX-5504L\nsecond line");
    s.header.agent = QStringLiteral("127.0.0.1:16161");
    s.header.taken = QStringLiteral("2026-12-15T01:00:00Z");
    s.header.moduleVersion = QStringLiteral("1.20");
    s.header.snmpVersion = QStringLiteral("v2c");
    s.header.absentTables = 3;
    // The objects are already in ascending OID order, with ...1.1.1 before ...1.1.10 compared
    // numerically; Parse refuses any other order.
    s.objects = {Vb("1.3.6.1.2.1.17.7.1.1.5.0", WireType::Integer, 2),
                 Vb("1.3.6.1.2.1.17.7.1.4.3.1.1.1", WireType::OctetString, 0, "default"),
                 Vb("1.3.6.1.2.1.17.7.1.4.3.1.1.10", WireType::OctetString, 0, "office"),
                 Vb("1.3.6.1.2.1.17.7.1.4.5.1.1.5", WireType::Gauge32, 10)};
    return s;
}

TEST(SnapshotFile, FormatReadsBackWithHeaderAndAnnotations)
{
    const Snapshot s = Sample();
    const QByteArray text = SnapshotFile::Format(s, ConfigObjectSet::Device());
    // Annotations and header are comments; the objects are plain .snmprec lines in order.
    EXPECT_TRUE(text.startsWith("# trx5500module configuration snapshot\n# format: 1\n"));
    EXPECT_TRUE(text.contains("\n1.3.6.1.2.1.17.7.1.4.3.1.1.10|4|office\n"));
    EXPECT_TRUE(text.contains("| Name\n1.3.6.1.2.1.17.7.1.4.3.1.1.1|4|default\n")) << text.toStdString();
    // The end line counts the objects, four here; Parse refuses a file whose count differs.
    EXPECT_TRUE(text.endsWith("# end: 4 objects\n"));
    EXPECT_TRUE(text.contains("# description: TRX-5504L second line\n")) << "the header stays one line a field";

    Snapshot back;
    QString error;
    // The name passed to Parse becomes the prefix of its error messages.
    ASSERT_TRUE(SnapshotFile::Parse(text, QStringLiteral("s.snmprec"), back, error)) << error.toStdString();
    ASSERT_EQ(back.objects.size(), s.objects.size());
    for (std::size_t i = 0; i < s.objects.size(); ++i)
        EXPECT_TRUE(Same(back.objects[i], s.objects[i])) << i;
    // modelText is not compared, because Format writes it with its newline turned into a blank.
    EXPECT_EQ(back.header.modelOid, s.header.modelOid);
    EXPECT_EQ(back.header.agent, s.header.agent);
    EXPECT_EQ(back.header.snmpVersion, s.header.snmpVersion);
    EXPECT_EQ(back.header.absentTables, 3);
}

struct BadFile {
    const char* what;
    QByteArray text;
    int line;               // the line the message names
    const char* message;    // part of it
};

TEST(SnapshotFile, BadFilesNameTheFileAndLine)
{
    const QByteArray head = "# trx5500module configuration snapshot\n# format: 1\n# model: 1.3.6.1.4.1.32473.10.113.4\n";
    const BadFile cases[] = {
        {"not a snapshot", "1.3.6.1.2.1.1.5.0|4|x\n", 1, "not a configuration snapshot"},
        {"empty file", "", 1, "not a configuration snapshot"},
        {"unknown format", "# trx5500module configuration snapshot\n# format: 2\n", 2, "unknown snapshot format \"2\""},
        {"no model", "# trx5500module configuration snapshot\n# format: 1\n1.3.6.1.2.1.1.5.0|4|x\n# end: 1 objects\n", 3,
         "no model line"},
        {"truncated", head + "1.3.6.1.2.1.1.5.0|4|x\n1.3.6.1.2.1.1.6.0|4|y", 5, "ends without its end line"},
        {"not snmprec", head + "1.3.6.1.2.1.1.5.0 = STRING: x\n# end: 1 objects\n", 4, "not an OID|TYPE|VALUE line"},
        {"bad OID", head + "1.3.six.1|4|x\n# end: 1 objects\n", 4, "bad OID"},
        {"bad tag", head + "1.3.6.1.2.1.1.5.0|99|x\n# end: 1 objects\n", 4, "unknown type tag"},
        {"bad number", head + "1.3.6.1.2.1.1.5.0|2|12a\n# end: 1 objects\n", 4, "not a number"},
        {"bad hex", head + "1.3.6.1.2.1.1.5.0|4x|0g\n# end: 1 objects\n", 4, "not hexadecimal"},
        {"out of order", head + "1.3.6.1.2.1.1.6.0|4|x\n1.3.6.1.2.1.1.5.0|4|y\n# end: 2 objects\n", 5, "out of order"},
        {"twice", head + "1.3.6.1.2.1.1.5.0|4|x\n1.3.6.1.2.1.1.5.0|4|y\n# end: 2 objects\n", 5, "twice"},
        {"count", head + "1.3.6.1.2.1.1.5.0|4|x\n# end: 2 objects\n", 5, "counts 2 objects"},
        {"after end", head + "# end: 0 objects\n1.3.6.1.2.1.1.5.0|4|x\n", 5, "after the end line"},
        {"garbled bytes", head + "1.3.6.1.2.1.1.5.0|4|\xff\xfe\n# end: 1 objects\n", 4, "not UTF-8"},
    };
    for (const BadFile& c : cases) {
        Snapshot out;
        QString error;
        EXPECT_FALSE(SnapshotFile::Parse(c.text, QStringLiteral("backup.snmprec"), out, error)) << c.what;
        EXPECT_TRUE(error.startsWith(QStringLiteral("backup.snmprec:%1: ").arg(c.line))) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.message))) << c.what << ": " << error.toStdString();
        // A failed parse leaves no objects behind, even when earlier lines were valid.
        EXPECT_TRUE(out.objects.empty()) << c.what;
    }
}

TEST(SnapshotFile, UnwritableTargetLeavesNoFile)
{
    QTemporaryDir dir;
    // A folder where the file should be, and a path below a plain file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.snmprec")));
    // A regular file named "plain" makes "plain/s.snmprec" impossible to create, because its
    // parent is not a directory.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const QString& path : {dir.filePath(QStringLiteral("taken.snmprec")), dir.filePath(QStringLiteral("plain/s.snmprec"))}) {
        QString error;
        EXPECT_FALSE(SnapshotFile::Write(path, Sample(), ConfigObjectSet::Device(), error)) << path.toStdString();
        EXPECT_TRUE(error.startsWith(path + QStringLiteral(": cannot be written"))) << error.toStdString();
    }
    // QDir::Files lists regular files only, so the directory "taken.snmprec" does not appear.
    // "plain" being the only entry shows that no temporary file was left in dir.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("plain")})
        << "no temporary file stays behind";
}

TEST(SnapshotFile, SpecialFilesAreNeverReplaced)
{
    // A snapshot is written beside its target and renamed over it: a pipe or device of
    // that name would be replaced by a plain file.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.snmprec"));
    // mkfifo creates a named pipe readable and writable only by its owner.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString error;
    EXPECT_FALSE(SnapshotFile::Write(pipe, Sample(), ConfigObjectSet::Device(), error));
    EXPECT_EQ(error, pipe + QStringLiteral(": cannot be written: not a regular file"));
    struct stat st {};
    // stat is read back to show the node is still a FIFO and has not been replaced by a regular
    // file renamed over it.
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is still there";
    // QDir::System is needed for the pipe to be listed at all; with it, a list holding only the
    // pipe shows that no temporary file remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), QStringList{"pipe.snmprec"});
}

} // namespace
