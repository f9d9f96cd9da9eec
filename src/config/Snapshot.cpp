/*
 * Turns a Snapshot into annotated .snmprec text and back. Format writes the header as "# key:
 * value" comment lines, then each object as OID|TAG|VALUE through FormatValue, with a "# place |
 * label" comment before each run of objects of one known column, and a closing count line. Write
 * puts that text on disk through QSaveFile. Read loads a file of bounded size and hands it to
 * Parse, which checks the first line, the header, each value through ParseValue, strict OID order
 * and the end count, and stops at the first fault with a "name:line: what" message and no objects.
 */
#include "Snapshot.h"

#include "ConfigObjects.h"
#include "snmp/SnmpOid.h"
#include "snmp/tables/TableRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SnapshotFile {
namespace {

// Must be the exact first line: Parse rejects any file whose first line differs from it after a
// trailing carriage return is dropped.
const char kMagic[] = "# trx5500module configuration snapshot";

// True when every byte is printable ASCII (0x20 to 0x7e) and neither end is a blank; an empty
// string counts as printable. FormatValue writes only such octet strings as text and the rest in
// hexadecimal.
bool Printable(const QByteArray& bytes)
{
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    // Blanks at either end would not survive a reader that trims.
    return bytes.isEmpty() || (bytes.front() != ' ' && bytes.back() != ' ');
}

// Each header value goes on one comment line, so carriage returns and line feeds become blanks;
// otherwise part of a value would start a new line that Parse reads as data or as another header.
QString OneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Parses a decimal integer into T and rejects values outside T's range: for std::uint32_t,
// "4294967296" fails and "+7" gives 7. A leading '+' is dropped, and unsigned types refuse a
// leading '-' rather than letting it wrap. out is written only on success.
template <typename T>
bool Number(QStringView text, T& out)
{
    if (text.startsWith(QLatin1Char('+')))
        text = text.mid(1);
    bool ok = false;
    if constexpr (std::is_signed_v<T>) {
        const qlonglong v = text.toLongLong(&ok);
        if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            return false;
        out = T(v);
    } else {
        if (text.startsWith(QLatin1Char('-')))
            return false;
        const qulonglong v = text.toULongLong(&ok);
        if (!ok || v > std::numeric_limits<T>::max())
            return false;
        out = T(v);
    }
    return !text.isEmpty();
}

// Matches a header comment "# key: value" exactly, with one blank after '#' and one after the
// colon, and returns the rest of the line untrimmed; for "# model: 1.3.6" and key "model", value
// is "1.3.6".
bool HeaderValue(QStringView line, const char* key, QString& value)
{
    const QString prefix = QStringLiteral("# ") + QLatin1String(key) + QStringLiteral(": ");
    if (!line.startsWith(prefix))
        return false;
    value = line.mid(prefix.size()).toString();
    return true;
}

} // namespace

// Writes the TAG|VALUE part of one line: the tag is the wire type number, and a trailing "x" marks
// a hexadecimal value. ParseValue is its reader.
QString FormatValue(const SnmpVb& vb)
{
    switch (vb.Type) {
    case WireType::Integer:
        // Written signed, so a value of -1 gives "2|-1".
        return QStringLiteral("2|") + QString::number(vb.Int32());
    case WireType::Counter32:
    case WireType::Gauge32:
    case WireType::TimeTicks:
        // These three types write their own type number as the tag.
        return QString::number(vb.Type) + QLatin1Char('|') + QString::number(vb.UInt32());
    case WireType::UInteger32:
        return QStringLiteral("66|") + QString::number(vb.UInt32());
    case WireType::Counter64:
        return QStringLiteral("70|") + QString::number(qulonglong(vb.Number));
    case WireType::ObjectId:
        return QStringLiteral("6|") + vb.ObjectId;
    case WireType::IpAddress:
        if (vb.Octets.size() == 4) {
            return QStringLiteral("64|%1.%2.%3.%4")
                .arg(uchar(vb.Octets[0])).arg(uchar(vb.Octets[1])).arg(uchar(vb.Octets[2])).arg(uchar(vb.Octets[3]));
        }
        return QStringLiteral("64x|") + QString::fromLatin1(vb.Octets.toHex());
    case WireType::OctetString:
    case WireType::Opaque:
        // The text form is used only when Printable holds, so no value can contain a line break. A
        // '|' in the text does no harm, because Parse splits a line at its first two bars only.
        if (Printable(vb.Octets))
            return QString::number(vb.Type) + QLatin1Char('|') + QString::fromLatin1(vb.Octets);
        return QString::number(vb.Type) + QStringLiteral("x|") + QString::fromLatin1(vb.Octets.toHex());
    case WireType::NsapAddress:
        // Written under tag 4 in hexadecimal, so ParseValue reads it back under tag 4 and not as
        // NsapAddress.
        return QStringLiteral("4x|") + QString::fromLatin1(vb.Octets.toHex());
    default:
        // Any other type is written as tag 5 with an empty value.
        return QStringLiteral("5|");
    }
}

// Fills out from one tag and one value. The tag, less a trailing x or X, is a decimal type number.
// Numbers and OIDs refuse the hexadecimal form. On failure, error says why and out may already be
// partly overwritten.
bool ParseValue(QStringView tagText, QStringView valueText, SnmpVb& out, QString& error)
{
    const bool hex = tagText.endsWith(QLatin1Char('x')) || tagText.endsWith(QLatin1Char('X'));
    if (hex)
        tagText.chop(1);
    int tag = 0;
    if (!Number(tagText, tag)) {
        error = QStringLiteral("unknown type tag \"%1\"").arg(tagText.toString());
        return false;
    }
    QByteArray raw;
    if (hex) {
        const QByteArray digits = valueText.toLatin1();
        // Hex digits must come in pairs and be nothing but hex digits, so "0a0" and "0g" fail
        // rather than being half decoded by fromHex.
        if (digits.size() % 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(uchar(c)); })) {
            error = QStringLiteral("value is not hexadecimal");
            return false;
        }
        raw = QByteArray::fromHex(digits);
    }
    // Every field is reset before the switch, so nothing of an earlier value in out survives.
    out.Type = std::uint8_t(tag);
    out.Number = 0;
    out.Octets.clear();
    out.ObjectId.clear();
    switch (tag) {
    case WireType::Integer: {
        std::int32_t v = 0;
        if (hex || !Number(valueText, v)) {
            error = QStringLiteral("INTEGER value out of range or not a number");
            return false;
        }
        // Stored sign-extended in the 64-bit Number, so -1 becomes all ones.
        out.Number = std::uint64_t(std::int64_t(v));
        return true;
    }
    case WireType::Counter32:
    case WireType::Gauge32:
    case WireType::TimeTicks: {
        std::uint32_t v = 0;
        if (hex || !Number(valueText, v)) {
            error = QStringLiteral("unsigned value out of range or not a number");
            return false;
        }
        out.Number = v;
        return true;
    }
    case WireType::Counter64: {
        std::uint64_t v = 0;
        if (hex || !Number(valueText, v)) {
            error = QStringLiteral("Counter64 value out of range or not a number");
            return false;
        }
        out.Number = v;
        return true;
    }
    case WireType::OctetString:
    case WireType::Opaque:
        // The hexadecimal form gives the decoded bytes; the text form gives its Latin-1 bytes as
        // written, untrimmed.
        out.Octets = hex ? raw : valueText.toLatin1();
        if (!hex && valueText.toString().toLatin1() != out.Octets) {
            error = QStringLiteral("text value outside Latin-1");
            return false;
        }
        return true;
    case WireType::Null:
        if (!valueText.isEmpty()) {
            error = QStringLiteral("NULL takes no value");
            return false;
        }
        return true;
    case WireType::ObjectId: {
        SubIds ids;
        // Needs at least two subidentifiers. The text is kept as written, not rebuilt from ids.
        if (hex || !ParseOid(valueText, ids) || ids.size() < 2) {
            error = QStringLiteral("not an OBJECT IDENTIFIER");
            return false;
        }
        out.ObjectId = valueText.toString();
        return true;
    }
    case WireType::IpAddress: {
        if (hex) {
            if (raw.size() != 4) {
                error = QStringLiteral("IpAddress needs 4 octets");
                return false;
            }
            out.Octets = raw;
            return true;
        }
        SubIds parts;
        if (!ParseOid(valueText, parts) || parts.size() != 4
            || std::any_of(parts.begin(), parts.end(), [](std::uint32_t p) { return p > 255; })) {
            error = QStringLiteral("not an IpAddress");
            return false;
        }
        for (const std::uint32_t p : parts)
            out.Octets.append(char(p));
        return true;
    }
    default:
        error = QStringLiteral("unknown type tag \"%1\"").arg(tag);
        return false;
    }
}

// Writes the header first, each value passed through OneLine, then one line per object in the
// order given; Parse requires that order to be ascending by OID.
QByteArray Format(const Snapshot& snapshot, const ConfigObjectSet& set)
{
    const SnapshotHeader& h = snapshot.header;
    QString text;
    text.reserve(int(snapshot.objects.size()) * 64 + 1024);
    text += QLatin1String(kMagic) + QLatin1Char('\n');
    text += QStringLiteral("# format: %1\n").arg(kFormat);
    text += QStringLiteral("# model: %1\n").arg(OneLine(h.modelOid));
    text += QStringLiteral("# description: %1\n").arg(OneLine(h.modelText));
    text += QStringLiteral("# agent: %1\n").arg(OneLine(h.agent));
    text += QStringLiteral("# taken: %1\n").arg(OneLine(h.taken));
    text += QStringLiteral("# module: %1\n").arg(OneLine(h.moduleVersion));
    text += QStringLiteral("# snmp: %1\n").arg(OneLine(h.snmpVersion));
    text += QStringLiteral("# absent: %1\n").arg(h.absentTables);
    // A place-and-label comment starts each run of objects of one column. An object outside the
    // set gets no comment and resets the run, so the next known column is annotated again even if
    // it is the same one as before.
    const ConfigColumn* previous = nullptr;
    for (const SnmpVb& vb : snapshot.objects) {
        const ConfigColumn* column = set.Find(vb.Oid);
        if (column && column != previous) {
            text += QStringLiteral("# ") + OneLine(ConfigObjectSet::Place(*column->info)) + QStringLiteral(" | ")
                + OneLine(QString::fromUtf8(column->var->Label).trimmed()) + QLatin1Char('\n');
        }
        previous = column;
        text += vb.Oid + QLatin1Char('|') + FormatValue(vb) + QLatin1Char('\n');
    }
    // Parse checks this count against the objects it read, which tells a truncated file from a
    // whole one.
    text += QStringLiteral("# end: %1 objects\n").arg(snapshot.objects.size());
    return text.toUtf8();
}

bool Write(const QString& path, const Snapshot& snapshot, const ConfigObjectSet& set, QString& error)
{
    // The file is replaced by a rename: a device, pipe or folder of that name would be
    // replaced as well (or written to half), so only a regular file or none is taken.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = QStringLiteral("%1: cannot be written: not a regular file").arg(path);
        return false;
    }
    // QSaveFile writes beside the target and renames on commit. cancelWriting discards the
    // temporary file after a short write or a failed commit, so any existing file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = Format(snapshot, set);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

// Clears out first. On any fault, fail records "name:line: what" with the current line number and
// empties the objects; header fields already read stay.
bool Parse(const QByteArray& bytes, const QString& name, Snapshot& out, QString& error)
{
    out = Snapshot();
    int lineNumber = 0;
    auto fail = [&](const QString& what) {
        error = QStringLiteral("%1:%2: %3").arg(name).arg(lineNumber).arg(what);
        out.objects.clear();
        return false;
    };
    // Decoding and re-encoding give back the same bytes only for valid UTF-8. When they do not,
    // the loop finds the first line that fails, so the message points at it.
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes) {
        for (const QByteArray& raw : bytes.split('\n')) {
            ++lineNumber;
            if (QString::fromUtf8(raw).toUtf8() != raw)
                break;
        }
        return fail(QStringLiteral("bytes that are not UTF-8 text"));
    }
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    bool haveFormat = false, haveModel = false, inHeader = true, ended = false;
    QString value;
    for (QStringView line : lines) {
        ++lineNumber;
        // Lines that end in CR LF are accepted too.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (lineNumber == 1) {
            if (line != QLatin1String(kMagic))
                return fail(QStringLiteral("not a configuration snapshot (first line \"%1\" expected)").arg(QLatin1String(kMagic)));
            continue;
        }
        // After the end line, only blank lines may follow.
        if (ended) {
            if (!line.trimmed().isEmpty())
                return fail(QStringLiteral("text after the end line"));
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#'))) {
            // The end line is taken wherever it appears. Its count is the number before the first
            // blank (812 in "# end: 812 objects") and must equal the number of objects read so
            // far.
            if (HeaderValue(line, "end", value)) {
                const qsizetype blank = value.indexOf(QLatin1Char(' '));
                bool ok = false;
                const qulonglong count = value.left(blank).toULongLong(&ok);
                if (!ok || count != out.objects.size())
                    return fail(QStringLiteral("the end line counts %1 objects, the file holds %2").arg(value.left(blank)).arg(out.objects.size()));
                ended = true;
                continue;
            }
            // Once data has begun, other comments are the annotations that Format writes and are
            // skipped. Unknown header keys are skipped as well.
            if (!inHeader)
                continue;   // the place and label of the objects that follow
            if (HeaderValue(line, "format", value)) {
                bool ok = false;
                out.header.format = value.toInt(&ok);
                if (!ok || out.header.format != kFormat)
                    return fail(QStringLiteral("unknown snapshot format \"%1\" (this module reads format %2)").arg(value).arg(kFormat));
                haveFormat = true;
            } else if (HeaderValue(line, "model", value)) {
                SubIds ids;
                if (!ParseOid(value, ids) || ids.size() < 2)
                    return fail(QStringLiteral("the model is not an OID"));
                out.header.modelOid = value;
                haveModel = true;
            } else if (HeaderValue(line, "description", value)) {
                out.header.modelText = value;
            } else if (HeaderValue(line, "agent", value)) {
                out.header.agent = value;
            } else if (HeaderValue(line, "taken", value)) {
                out.header.taken = value;
            } else if (HeaderValue(line, "module", value)) {
                out.header.moduleVersion = value;
            } else if (HeaderValue(line, "snmp", value)) {
                out.header.snmpVersion = value;
            } else if (HeaderValue(line, "absent", value)) {
                // A value that is not a number gives 0 rather than an error.
                out.header.absentTables = value.toInt();
            }
            continue;
        }
        // The first data line closes the header, which by then must have held a format line and a
        // model line.
        if (inHeader) {
            if (!haveFormat)
                return fail(QStringLiteral("the header has no format line"));
            if (!haveModel)
                return fail(QStringLiteral("the header has no model line"));
            inHeader = false;
        }
        // Only the first two bars split the line, so the value may itself contain '|'. The OID and
        // the tag are trimmed; the value is not.
        const qsizetype bar1 = line.indexOf(QLatin1Char('|'));
        const qsizetype bar2 = bar1 < 0 ? -1 : line.indexOf(QLatin1Char('|'), bar1 + 1);
        if (bar2 < 0)
            return fail(QStringLiteral("not an OID|TYPE|VALUE line"));
        SnmpVb vb;
        const QStringView oid = line.left(bar1).trimmed();
        SubIds ids;
        if (!ParseOid(oid, ids) || ids.size() < 2)
            return fail(QStringLiteral("bad OID \"%1\"").arg(oid.toString()));
        vb.Oid = oid.toString();
        QString why;
        if (!ParseValue(line.mid(bar1 + 1, bar2 - bar1 - 1).trimmed(), line.mid(bar2 + 1), vb, why))
            return fail(why);
        // Strictly ascending order is required, which also rejects duplicates; the merge in
        // SnapshotCompare::Compare depends on this order.
        if (!out.objects.empty()) {
            const int order = CompareOids(out.objects.back().Oid, vb.Oid);
            if (order == 0)
                return fail(QStringLiteral("%1 is there twice").arg(vb.Oid));
            if (order > 0)
                return fail(QStringLiteral("%1 is out of order (the file is sorted by OID)").arg(vb.Oid));
        }
        out.objects.push_back(std::move(vb));
    }
    // In a file that ends in a line break, lineNumber counts the empty piece after it, so it is
    // moved back to the last real line.
    if (!ended) {
        // The last line of text: split() gives an empty piece after a final line break.
        if (bytes.endsWith('\n') && lineNumber > 1)
            --lineNumber;
        return fail(QStringLiteral("the file ends without its end line (truncated?)"));
    }
    // An end line with no data before it never reaches the first-data-line check, so the format
    // and model lines are checked here.
    if (inHeader && (!haveFormat || !haveModel))
        return fail(QStringLiteral("the header has no %1 line").arg(haveFormat ? "model" : "format"));
    return true;
}

// Opens the file, refuses one over 256 MiB before reading it, and parses it with the path as the
// name in messages.
bool Read(const QString& path, Snapshot& out, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    // A snapshot of the whole device is a few hundred kilobytes; anything far larger is
    // not one.
    constexpr qint64 kLimit = 256LL * 1024 * 1024;
    if (file.size() > kLimit) {
        error = QStringLiteral("%1: too large for a configuration snapshot").arg(path);
        return false;
    }
    return Parse(file.readAll(), path, out, error);
}

} // namespace SnapshotFile
