/*
 * Converts between SNMP varbinds and the display texts that entries hold, choosing each conversion
 * by the entry's Syntax type. VbToText and TextToVb handle values, DecodeIndex and EncodeIndex the
 * instance parts of table OIDs, and SubstituteValues and ExpressionResultText the expressions
 * evaluated over a list. An entry's option list maps raw values to labels on the way in and back
 * on the way out, so texts carry labels while the wire carries values. Malformed input raises
 * KvException through RaiseKvError with the catalog lines below.
 */
#include "SnmpConvert.h"

#include "SnmpOid.h"
#include "platform/Catalogs.h"
#include "platform/KvException.h"
#include "values/KvDateTime.h"
#include "values/KvOptionList.h"
#include "values/MacText.h"
#include "values/TextForms.h"

#include <QStringDecoder>

#include <cmath>
#include <cstring>
#include <limits>

namespace SnmpConvert {

namespace {

// Catalog lines passed to RaiseKvError.
enum KvLine { BadSyntax = 11, NullInExpression = 12, BadExpressionSyntax = 13, BadKeyCount = 14 };

// ByteBool, ByteInt, ByteUInt, WordBool, WordInt and WordUInt are not in this set, so VbToText
// raises BadSyntax for them while SubstituteValues accepts them.
bool IsKnownType(int type)
{
    switch (type) {
    case Syntax::TruthValue:
    case Syntax::Integer:
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Null:
    case Syntax::ObjectId:
    case Syntax::IpAddress:
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::TimeTicks:
    case Syntax::Opaque:
    case Syntax::NsapAddress:
    case Syntax::Counter64:
    case Syntax::UInteger32:
    case Syntax::Real:
    case Syntax::MacAddress:
    case Syntax::DateAndTime:
    case Syntax::DayNumber:
    case Syntax::DisplayString:
    case Syntax::Ipv6Address:
    case Syntax::HexString:
    case Syntax::InetAddress:
        return true;
    default:
        return false;
    }
}

QString Unsigned(std::uint64_t v)
{
    return QString::number(qulonglong(v));
}

// The 8 octets of an IEEE 754 double, least significant first (the wire form of the real
// and day-number types).
double DoubleFromOctets(const char* p)
{
    std::uint64_t bits = 0;
    // Starting from octet 7 puts the last octet in the top byte: octets 00 00 00 00 00 00 F0 3F
    // give 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | std::uint8_t(p[i]);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QByteArray DoubleToOctets(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    QByteArray octets(8, '\0');
    // The inverse of DoubleFromOctets: octet i takes bits 8i to 8i+7, so 1.0 gives the same eight
    // octets as the example above.
    for (int i = 0; i < 8; ++i)
        octets[i] = char((bits >> (8 * i)) & 0xFF);
    return octets;
}

QString DottedQuad(const QByteArray& octets)
{
    QString text;
    text.reserve(15);
    // The caller must supply at least four octets; only the first four are read.
    for (int i = 0; i < 4; ++i) {
        if (i)
            text += QLatin1Char('.');
        text += QString::number(std::uint8_t(octets[i]));
    }
    return text;
}

// A strict dotted quad: four decimal numbers of 0 to 255.
bool ParseDottedQuad(const QString& text, QByteArray& octets)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    QByteArray result(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint v = parts[i].toUInt(&ok);
        if (!ok || v > 255 || parts[i].isEmpty())
            return false;
        result[i] = char(v);
    }
    octets = result;
    return true;
}

// Whether the octets are well-formed UTF-8: no stray continuation octet, no overlong
// form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(const QByteArray& octets)
{
    const auto* p = reinterpret_cast<const unsigned char*>(octets.constData());
    const qsizetype n = octets.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        int more = 0;
        std::uint32_t cp = 0;
        std::uint32_t least = 0;
        // ASCII octets pass one at a time.
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1, cp = c & 0x1F, least = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2, cp = c & 0x0F, least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3, cp = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // n - i counts the lead and what follows it, so when it is not above more, the
        // continuation octets are cut off.
        if (n - i <= more)
            return false;
        for (int k = 1; k <= more; ++k) {
            const unsigned t = p[i + k];
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // Example: E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 decodes to
        // 0xD800, a surrogate.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

// Octets shown as characters, up to the first zero octet: as UTF-8 where they are valid
// UTF-8 (names that other managers set), else one character per octet.
QString Characters(const QByteArray& octets)
{
    // The text ends at the first zero octet, so zero padding after a name does not show.
    const qsizetype zero = octets.indexOf('\0');
    const QByteArray text = zero < 0 ? octets : octets.left(zero);
    // Text that is not valid UTF-8 becomes one Latin-1 character per octet, so no octet is
    // replaced or dropped.
    if (!IsUtf8(text))
        return QString::fromLatin1(text);
    // A leading byte order mark is part of the value: it goes back as it came.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(text);
}

// A typed text as the device stores it: UTF-8, so that what Characters showed goes back
// as the same octets. Control characters (a tab, a line feed) and characters that have no
// UTF-8 form are refused rather than sent raw or as "?", and so is a text longer than a
// DisplayString holds.
QByteArray DeviceText(const KvSNMPVar& entry, const QString& text)
{
    constexpr qsizetype kDisplayStringOctets = 255;
    // Walks UTF-16 units: a valid surrogate pair is stepped over as one character, while a lone
    // surrogate or U+FFFD is refused, since its UTF-8 form would not give back what the user saw.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        QString what;
        if (u == u'\t')
            what = QStringLiteral("a tab");
        else if (u == u'\n' || u == u'\r')
            what = QStringLiteral("a line break");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            what = QStringLiteral("the control character U+%1").arg(QString::number(unsigned(u), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(u) || u == 0xFFFD)
            what = QStringLiteral("a character that cannot be sent");
        // The reported position is 1-based and counts UTF-16 units.
        if (!what.isEmpty())
            throw KvException(QStringLiteral("%1: the text holds %2 (at position %3), which the device cannot take.")
                                  .arg(entry.Label, what)
                                  .arg(i + 1));
    }
    const QByteArray octets = text.toUtf8();
    // The length is checked in octets after encoding: 200 characters of two UTF-8 octets each give
    // 400 and are refused.
    if (octets.size() > kDisplayStringOctets)
        throw KvException(QStringLiteral("%1: the text is %2 octets long; the device takes at most %3.")
                              .arg(entry.Label)
                              .arg(octets.size())
                              .arg(kDisplayStringOctets));
    return octets;
}

// A whole decimal number (blanks around it allowed) within the given range.
bool ParseInteger(const QString& text, std::int64_t minimum, std::uint64_t maximum, std::int64_t& out)
{
    const QString t = text.trimmed();
    bool ok = false;
    // Negative texts go through the signed parse and the minimum, all others through the unsigned
    // parse and the maximum, so 4294967295 passes an unsigned 32-bit range without overflowing a
    // signed one.
    if (t.startsWith(QLatin1Char('-'))) {
        const qlonglong v = t.toLongLong(&ok);
        if (!ok || v < minimum)
            return false;
        out = v;
        return true;
    }
    const qulonglong v = t.toULongLong(&ok);
    if (!ok || v > maximum)
        return false;
    out = std::int64_t(v);
    return true;
}

std::int64_t IntegerOrRaise(const QString& text, std::int64_t minimum, std::uint64_t maximum)
{
    std::int64_t v = 0;
    if (!ParseInteger(text, minimum, maximum, v))
        RaiseKvError(BadSyntax);
    return v;
}

// The hex digits a MAC address goes out as: a separated form is taken apart here, since
// the separators read as 0 digits would send another address; a text with any other
// character than hex digits and blanks is refused.
QString MacWireDigits(const QString& text)
{
    // Spaces are removed first, so "00 11 22 33 44 55" reaches MacToDigits as plain digits.
    QString bare = text;
    bare.remove(QLatin1Char(' '));
    const QString digits = MacToDigits(bare);
    // A null result means MacToDigits did not take the text; the bare text must then consist of
    // hex digits alone.
    if (!digits.isNull())
        return digits;
    for (const QChar c : bare) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            RaiseKvError(BadSyntax);
    }
    return bare;
}

std::uint64_t Counter64OrRaise(const QString& text)
{
    bool ok = false;
    const qulonglong v = text.trimmed().toULongLong(&ok);
    if (!ok)
        RaiseKvError(BadSyntax);
    return v;
}

// Truncation toward zero, clamped into the target's range (a double outside it has no
// defined conversion).
template <typename T>
T Truncate(double x)
{
    // NaN has no integer value and becomes 0.
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    // Compares the truncated value: 3e9 becomes 3000000000, at or above the int32 maximum, so it
    // clamps to 2147483647. For std::uint64_t, double(max) rounds up to 2^64, so the second test
    // catches every value that would not convert.
    if (t <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (t >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(t);
}

QString WithLabel(const KvSNMPVar& entry, const QString& value)
{
    // Without an option list the value passes through unchanged.
    return entry.Options ? entry.Options->ValueToLabel(value) : value;
}

QString RawValue(const KvSNMPVar& entry, const QString& text)
{
    return entry.Options ? entry.Options->LabelToValue(text) : text;
}

// Sub-identifiers of an instance text; anything malformed counts as too short.
SubIds InstanceIds(const QString& instance)
{
    SubIds ids;
    // A malformed instance raises BadKeyCount, the same as one with too few sub-identifiers.
    if (!ParseOid(instance, ids))
        RaiseKvError(BadKeyCount);
    return ids;
}

void Need(const SubIds& ids, std::size_t from, std::uint64_t count)
{
    // count is compared with what remains after from: with 3 sub-identifiers and from 1, a count
    // of 3 raises.
    if (count > ids.size() - from)
        RaiseKvError(BadKeyCount);
}

QByteArray OctetsFrom(const SubIds& ids, std::size_t from, std::size_t count)
{
    QByteArray octets(qsizetype(count), '\0');
    for (std::size_t i = 0; i < count; ++i)
        octets[qsizetype(i)] = char(ids[from + i] & 0xFF);
    return octets;
}

void AppendNumber(QString& out, std::uint64_t v)
{
    if (!out.isEmpty())
        out += QLatin1Char('.');
    out += Unsigned(v);
}

void AppendOctets(QString& out, const QByteArray& octets, bool withLength)
{
    // The length goes first when the index is not implied: the octets of "ab" become "2.97.98".
    if (withLength)
        AppendNumber(out, std::uint64_t(octets.size()));
    for (const char c : octets)
        AppendNumber(out, std::uint8_t(c));
}

} // namespace

QString VbToText(const KvSNMPVar& entry, const SnmpVb& vb)
{
    const int type = entry.Type;
    // An unknown type raises before the varbind is looked at.
    if (!IsKnownType(type))
        RaiseKvError(BadSyntax);
    // A missing value of a non-hex type shows as NullText, or as an empty text for DisplayString,
    // before any check of the varbind's wire type.
    if (!Syntax::IsHex(type) && type != Syntax::Null && !vb.HasValue())
        return WithLabel(entry, type == Syntax::DisplayString ? QString() : NullText());

    // Hex types take any value that carries octets; no value at all shows as no octets.
    const bool octets = vb.IsOctets() || (Syntax::IsHex(type) && !vb.HasValue());
    // Counter64 is excluded so that a 64-bit value is never cut down into a 32-bit type.
    const bool number32 = vb.IsNumber() && vb.Type != WireType::Counter64;
    QString text;
    switch (type) {
    case Syntax::TruthValue:
        if (!number32)
            RaiseKvError(BadSyntax);
        // Any nonzero number shows as "true".
        text = vb.UInt32() != 0 ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case Syntax::Integer:
        if (!number32)
            RaiseKvError(BadSyntax);
        text = QString::number(vb.Int32());
        break;
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32:
        if (!number32)
            RaiseKvError(BadSyntax);
        text = Unsigned(vb.UInt32());
        break;
    case Syntax::TimeTicks:
        if (!number32)
            RaiseKvError(BadSyntax);
        text = TimeTicksToText(vb.UInt32());
        break;
    case Syntax::Counter64:
        if (!vb.IsNumber())
            RaiseKvError(BadSyntax);
        // A Counter64 entry also takes a 32-bit number, read as unsigned.
        text = Unsigned(vb.Type == WireType::Counter64 ? vb.Number : vb.UInt32());
        break;
    case Syntax::Null:
        text = NullText();
        break;
    case Syntax::ObjectId:
        if (vb.Type != WireType::ObjectId)
            RaiseKvError(BadSyntax);
        text = vb.ObjectId;
        break;
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        // NsapAddress is shown as a dotted quad too and needs exactly four octets.
        if (!octets || vb.Octets.size() != 4)
            RaiseKvError(BadSyntax);
        text = DottedQuad(vb.Octets);
        break;
    case Syntax::Real:
    case Syntax::DayNumber:
        // Fewer than 8 octets hold no double: refused rather than guessed.
        if (!octets || vb.Octets.size() < 8)
            RaiseKvError(BadSyntax);
        text = type == Syntax::Real ? RealToText(DoubleFromOctets(vb.Octets.constData()))
                                    : DayNumberToText(DoubleFromOctets(vb.Octets.constData()));
        break;
    case Syntax::DateAndTime:
        // Short strings are common (8 octets without the time zone); missing octets are 0.
        if (!octets)
            RaiseKvError(BadSyntax);
        // At most 11 octets are used; any octets after them are ignored.
        text = KvDateTime::FromOctets(vb.Octets.left(11)).ToText();
        break;
    case Syntax::DisplayString:
        if (!octets)
            RaiseKvError(BadSyntax);
        text = Characters(vb.Octets);
        break;
    case Syntax::InetAddress:
        if (!octets)
            RaiseKvError(BadSyntax);
        // Only four octets make a dotted quad; other short lengths stay visible as hex.
        text = vb.Octets.size() == 4 ? DottedQuad(vb.Octets) : BytesToHex(vb.Octets);
        break;
    default:  // the hex types
        if (!octets)
            RaiseKvError(BadSyntax);
        text = BytesToHex(vb.Octets);
        break;
    }
    // The label is looked up on the formatted text, so option lists match what is shown.
    return WithLabel(entry, text);
}

void TextToVb(const KvSNMPVar& entry, const QString& value, SnmpVb& vb)
{
    // The label is mapped back first, so every branch below sees the raw value.
    const QString text = RawValue(entry, value);
    const int type = entry.Type;
    // Clearing all three fields means a reused varbind carries nothing from an earlier value.
    vb.Number = 0;
    vb.Octets.clear();
    vb.ObjectId.clear();
    // NullText sends a Null for any type.
    if (text == NullText() || type == Syntax::Null) {
        vb.Type = WireType::Null;
        return;
    }
    switch (type) {
    case Syntax::TruthValue:
        vb.Type = WireType::Integer;
        // Anything other than exactly "true" sends 0, including "True" and "1".
        vb.Number = text == QLatin1String("true") ? 1 : 0;
        break;
    case Syntax::Integer:
        vb.Type = WireType::Integer;
        vb.Number = std::uint64_t(IntegerOrRaise(text, std::numeric_limits<std::int32_t>::min(),
                                                 std::uint64_t(std::numeric_limits<std::int32_t>::max())));
        break;
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32:
        // UInteger32 goes out as Unsigned32: the old tag 0x47 is refused by current agents.
        vb.Type = type == Syntax::Counter32 ? WireType::Counter32 : WireType::Gauge32;
        vb.Number = std::uint64_t(IntegerOrRaise(text, 0, 0xFFFFFFFFu));
        break;
    case Syntax::TimeTicks:
        vb.Type = WireType::TimeTicks;
        vb.Number = TextToTimeTicks(text);
        break;
    case Syntax::Counter64:
        vb.Type = WireType::Counter64;
        vb.Number = Counter64OrRaise(text);
        break;
    case Syntax::ObjectId: {
        SubIds ids;
        // Fewer than two sub-identifiers is refused; the text sent is the one OidToText renders
        // from the parsed ids.
        if (!ParseOid(text.trimmed(), ids) || ids.size() < 2)
            RaiseKvError(BadSyntax);
        vb.Type = WireType::ObjectId;
        vb.ObjectId = OidToText(ids);
        break;
    }
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        if (!ParseDottedQuad(text, vb.Octets))
            RaiseKvError(BadSyntax);
        vb.Type = WireType::IpAddress;
        break;
    case Syntax::Real:
        vb.Type = WireType::OctetString;
        // Real and DayNumber go out as 8-octet strings, least significant octet first.
        vb.Octets = DoubleToOctets(TextToReal(text));
        break;
    case Syntax::DayNumber:
        vb.Type = WireType::OctetString;
        vb.Octets = DoubleToOctets(TextToDayNumber(text));
        break;
    case Syntax::DateAndTime:
        vb.Type = WireType::OctetString;
        vb.Octets = KvDateTime(text).ToOctets();
        break;
    case Syntax::DisplayString:
        vb.Type = WireType::OctetString;
        vb.Octets = DeviceText(entry, text);
        break;
    case Syntax::InetAddress:
        vb.Type = WireType::OctetString;
        // More than 31 characters is read as hex (16 octets take 32 digits); a shorter non-blank
        // text must be a dotted quad, and a blank one sends an empty string.
        if (text.size() > 31)
            vb.Octets = HexToBytes(text);
        else if (!text.trimmed().isEmpty() && !ParseDottedQuad(text, vb.Octets))
            RaiseKvError(BadSyntax);
        break;
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
    case Syntax::Ipv6Address:
    case Syntax::HexString:
        // Opaque keeps its own wire type; the other types here go out as octet strings decoded
        // from hex.
        vb.Type = type == Syntax::Opaque ? WireType::Opaque : WireType::OctetString;
        vb.Octets = HexToBytes(text);
        break;
    case Syntax::MacAddress:
        vb.Type = WireType::OctetString;
        vb.Octets = HexToBytes(MacWireDigits(text));
        break;
    default:
        RaiseKvError(BadSyntax);
    }
}

// Decodes one index column from the front of an instance text, stores it with its label in the
// entry's Value, and returns the text after the sub-identifiers it used, so index columns are
// decoded one after another.
QString DecodeIndex(KvSNMPVar& entry, bool lastImplied, const QString& instance)
{
    const SubIds ids = InstanceIds(instance);
    std::size_t n = 0;
    QString value;
    // Octet strings: the rest when implied, else a length and that many octets.
    auto takeOctets = [&](std::size_t fixed) {
        std::size_t count = fixed;
        std::size_t from = 0;
        if (lastImplied) {
            count = ids.size();
        } else if (fixed == 0) {
            Need(ids, 0, 1);
            Need(ids, 1, ids[0]);
            count = ids[0];
            from = 1;
        }
        Need(ids, from, count);
        n = from + count;
        return OctetsFrom(ids, from, count);
    };
    switch (entry.Type) {
    case Syntax::TruthValue:
        Need(ids, 0, 1);
        value = ids[0] != 0 ? QStringLiteral("true") : QStringLiteral("false");
        n = 1;
        break;
    case Syntax::Integer:
        Need(ids, 0, 1);
        // The cast makes values of 2^31 and above negative: 4294967295 shows as -1.
        value = QString::number(std::int32_t(ids[0]));
        n = 1;
        break;
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32:
        Need(ids, 0, 1);
        value = Unsigned(ids[0]);
        n = 1;
        break;
    case Syntax::TimeTicks:
        Need(ids, 0, 1);
        value = TimeTicksToText(ids[0]);
        n = 1;
        break;
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
    case Syntax::HexString:
        value = BytesToHex(takeOctets(0));
        break;
    case Syntax::DisplayString:
        // One Latin-1 character per sub-identifier, from its low octet.
        value = QString::fromLatin1(takeOctets(0));
        break;
    case Syntax::Ipv6Address:
    case Syntax::InetAddress:
        value = BytesToHex(takeOctets(16));
        break;
    case Syntax::MacAddress:
        // Fixed-length types ignore implied: a MAC address always takes six sub-identifiers.
        lastImplied = false;
        value = BytesToHex(takeOctets(6));
        break;
    case Syntax::Null:
        value = NullText();
        break;
    case Syntax::ObjectId:
        if (lastImplied) {
            value = OidToText(ids);
            n = ids.size();
        } else {
            Need(ids, 0, 1);
            Need(ids, 1, ids[0]);
            value = OidToText(ids.data() + 1, ids[0]);
            n = std::size_t(ids[0]) + 1;
        }
        break;
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        lastImplied = false;
        value = DottedQuad(takeOctets(4));
        break;
    case Syntax::Counter64:
        Need(ids, 0, 2);
        // Two sub-identifiers, high half first: "1.5" gives 4294967301.
        value = Unsigned((std::uint64_t(ids[0]) << 32) | ids[1]);
        n = 2;
        break;
    case Syntax::Real:
    case Syntax::DayNumber: {
        Need(ids, 0, 2);
        // Low half first here, the reverse of Counter64.
        const std::uint64_t bits = (std::uint64_t(ids[1]) << 32) | ids[0];
        double d;
        std::memcpy(&d, &bits, sizeof d);
        value = entry.Type == Syntax::Real ? RealToText(d) : DayNumberToText(d);
        n = 2;
        break;
    }
    case Syntax::DateAndTime:
        lastImplied = false;
        value = KvDateTime::FromOctets(takeOctets(11)).ToText();
        break;
    default:
        RaiseKvError(BadSyntax);
    }
    entry.Value = WithLabel(entry, value);

    // The rest of the text after the n sub-identifiers that were read.
    if (n >= ids.size())
        return QString();
    qsizetype pos = 0;
    for (std::size_t k = 0; k < n; ++k)
        pos = instance.indexOf(QLatin1Char('.'), pos) + 1;
    return instance.mid(pos);
}

// The reverse of DecodeIndex for one column: the entry's raw value as dotted sub-identifiers, with
// no leading dot.
QString EncodeIndex(const KvSNMPVar& entry, bool lastImplied)
{
    const QString value = RawValue(entry, entry.Value);
    QString out;
    switch (entry.Type) {
    case Syntax::TruthValue:
        AppendNumber(out, value == QLatin1String("true") ? 1 : 0);
        break;
    case Syntax::Integer:
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32: {
        std::int64_t v = 0;
        ParseInteger(value, std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFu, v);
        // Negative values wrap into 32 bits: -1 encodes as 4294967295, which DecodeIndex's signed
        // cast reads back as -1.
        AppendNumber(out, std::uint32_t(v));
        break;
    }
    case Syntax::TimeTicks:
        AppendNumber(out, TextToTimeTicks(value));
        break;
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
    case Syntax::HexString:
        // Length-prefixed unless implied, as DecodeIndex expects.
        AppendOctets(out, HexToBytes(value), !lastImplied);
        break;
    case Syntax::DisplayString:
        AppendOctets(out, value.toLatin1(), !lastImplied);
        break;
    case Syntax::ObjectId: {
        SubIds ids;
        if (!ParseOid(value.trimmed(), ids))
            RaiseKvError(BadSyntax);
        if (!lastImplied)
            AppendNumber(out, ids.size());
        for (const std::uint32_t id : ids)
            AppendNumber(out, id);
        break;
    }
    case Syntax::IpAddress:
    case Syntax::NsapAddress: {
        const QStringList parts = value.split(QLatin1Char('.'));
        for (int i = 0; i < 4; ++i)
            AppendNumber(out, i < parts.size() ? parts[i].toUInt() & 0xFF : 0);
        break;
    }
    case Syntax::Counter64: {
        bool ok = false;
        const std::uint64_t v = value.trimmed().toULongLong(&ok);
        // High half first, matching DecodeIndex.
        AppendNumber(out, v >> 32);
        AppendNumber(out, v & 0xFFFFFFFFu);
        break;
    }
    case Syntax::Real:
    case Syntax::DayNumber: {
        const double d = entry.Type == Syntax::Real ? TextToReal(value) : TextToDayNumber(value);
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        // Low half first for doubles, matching DecodeIndex.
        AppendNumber(out, bits & 0xFFFFFFFFu);
        AppendNumber(out, bits >> 32);
        break;
    }
    case Syntax::MacAddress:
    case Syntax::Ipv6Address: {
        const qsizetype need = entry.Type == Syntax::MacAddress ? 6 : 16;
        const QByteArray octets = HexToBytes(entry.Type == Syntax::MacAddress ? MacWireDigits(value) : value);
        // A value shorter than six or sixteen octets appends nothing.
        if (octets.size() >= need)
            AppendOctets(out, octets.left(need), false);
        break;
    }
    case Syntax::InetAddress:
        // Split like TextToVb: more than 31 characters is hex and yields 16 octets; a shorter text
        // is split at dots, each part one sub-identifier.
        if (value.size() > 31) {
            const QByteArray octets = HexToBytes(value);
            if (octets.size() >= 16)
                AppendOctets(out, octets.left(16), false);
        } else {
            for (const QString& part : value.split(QLatin1Char('.'), Qt::SkipEmptyParts))
                AppendNumber(out, part.toUInt());
        }
        break;
    case Syntax::DateAndTime:
        // Always 11 octets without a length, the fixed length DecodeIndex reads.
        AppendOctets(out, KvDateTime(value).ToOctets().left(11), false);
        break;
    case Syntax::Null:
        break;
    default:
        RaiseKvError(BadSyntax);
    }
    return out;
}

// Replaces each marker and the decimal digits after it by the value at that list position,
// formatted for an expression; other text is copied as it is.
QString SubstituteValues(const KvSNMPVarList& vars, const QString& text, QChar marker, bool quote)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype at = text.indexOf(marker, i);
        if (at < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, at - i);
        qsizetype j = at + 1;
        std::uint64_t position = 0;
        // Only ASCII digits count; other Unicode digits end the number.
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128) {
            // The number stops growing once past the int maximum, so a long run of digits stays
            // above any Count and raises instead of wrapping.
            if (position <= std::uint64_t(std::numeric_limits<int>::max()))
                position = position * 10 + (text[j].unicode() - '0');
            ++j;
        }
        // A marker without digits reads position 0.
        if (position >= std::uint64_t(vars.Count()))
            RaiseKvError(BadExpressionSyntax);
        const KvSNMPVar& entry = vars.Entry(int(position));
        const QString value = RawValue(entry, entry.Value);
        if (value == NullText())
            RaiseKvError(NullInExpression);
        switch (entry.Type) {
        case Syntax::TruthValue:
        case Syntax::ByteBool:
        case Syntax::WordBool:
            // Boolean types become 1 or 0.
            out += value == QLatin1String("true") ? QLatin1Char('1') : QLatin1Char('0');
            break;
        case Syntax::Integer:
        case Syntax::Counter32:
        case Syntax::Gauge32:
        case Syntax::Counter64:
        case Syntax::UInteger32:
        case Syntax::Real:
        case Syntax::ByteInt:
        case Syntax::ByteUInt:
        case Syntax::WordInt:
        case Syntax::WordUInt:
            out += value;
            break;
        case Syntax::TimeTicks:
            // TimeTicks go in as their count and DayNumber as a real, so both can take part in
            // arithmetic.
            out += Unsigned(TextToTimeTicks(value));
            break;
        case Syntax::DayNumber:
            out += RealToText(TextToDayNumber(value));
            break;
        default:
            // Other types are allowed only when quote is set: with "$3" on a DisplayString holding
            // ab, the output holds "ab" in double quotes.
            if (!quote)
                RaiseKvError(BadExpressionSyntax);
            out += QLatin1Char('"') + value + QLatin1Char('"');
            break;
        }
        // Scanning resumes right after the digits.
        i = j;
    }
    return out;
}

// Turns an expression's numeric result into the entry's display text, clamping integers through
// Truncate; a type without a numeric form raises BadExpressionSyntax.
QString ExpressionResultText(const KvSNMPVar& entry, double x)
{
    QString text;
    switch (entry.Type) {
    case Syntax::TruthValue:
        // Any nonzero result is "true".
        text = x != 0 ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case Syntax::Integer:
        text = QString::number(Truncate<std::int32_t>(x));
        break;
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32:
        // Example: -5 clamps to 0 and 5e9 to 4294967295.
        text = Unsigned(Truncate<std::uint32_t>(x));
        break;
    case Syntax::TimeTicks:
        text = TimeTicksToText(Truncate<std::uint32_t>(x));
        break;
    case Syntax::Counter64:
        text = Unsigned(Truncate<std::uint64_t>(x));
        break;
    case Syntax::Real:
        text = RealToText(x);
        break;
    case Syntax::DayNumber:
        text = DayNumberToText(x);
        break;
    default:
        RaiseKvError(BadExpressionSyntax);
    }
    return WithLabel(entry, text);
}

} // namespace SnmpConvert
