/*
 * Converts SNMP values between their text forms and the bytes they take inside an octet string, so
 * that parts of a string can be shown and edited as typed values. PartWidth gives each type's byte
 * count: -1 means the rest of the string, and 0 is for Null. TextToBytes encodes a text,
 * ExtractPart cuts a type's bytes out at an offset, and BytesToText decodes them. Numbers are
 * stored lowest byte first, except the word types, which put the high byte first. Bad input raises
 * through RaiseKvError.
 */
#include "PartialData.h"

#include "platform/Catalogs.h"
#include "snmp/SnmpConvert.h"
#include "snmp/UISnmpVar.h"
#include "values/KvDateTime.h"
#include "values/MacText.h"
#include "values/TextForms.h"

#include <QStringList>
#include <cctype>
#include <cstring>
#include <limits>

namespace {

enum KvLine { BadSyntax = 11, BadValue = 18, OutOfRange = 19 };

// The lowest byte comes first, and higher bits are dropped: 0x0102 with width 4 gives 02 01 00 00.
QByteArray LittleEndian(std::uint64_t v, int width)
{
    QByteArray bytes(width, '\0');
    for (int i = 0; i < width; ++i)
        bytes[i] = char((v >> (8 * i)) & 0xFF);
    return bytes;
}

// Reads exactly width bytes, so the caller must first make sure the array holds at least that
// many.
std::uint64_t FromLittleEndian(const QByteArray& bytes, int width)
{
    std::uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(bytes[i]);
    return v;
}

// A whole decimal number within the range, else -518.
std::int64_t Number(const QString& text, std::int64_t minimum, std::int64_t maximum)
{
    bool ok = false;
    // Blanks around the number are allowed, but a fraction, an empty text or a value out of range
    // is refused.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < minimum || v > maximum)
        RaiseKvError(BadValue);
    return v;
}

QByteArray DoubleBytes(double d)
{
    std::uint64_t bits;
    // The double's raw 8-byte pattern is copied rather than its value being converted.
    std::memcpy(&bits, &d, sizeof bits);
    return LittleEndian(bits, 8);
}

double BytesDouble(const QByteArray& bytes)
{
    const std::uint64_t bits = FromLittleEndian(bytes, 8);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QByteArray DottedQuadBytes(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        RaiseKvError(BadValue);
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint v = parts[i].toUInt(&ok);
        if (!ok || v > 255)
            RaiseKvError(BadValue);
        bytes[i] = char(v);
    }
    return bytes;
}

// Reads four bytes; BytesToText runs Need first for the types that reach here.
QString DottedQuad(const QByteArray& bytes)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(std::uint8_t(bytes[0]))
        .arg(std::uint8_t(bytes[1]))
        .arg(std::uint8_t(bytes[2]))
        .arg(std::uint8_t(bytes[3]));
}

void Need(const QByteArray& bytes, int count)
{
    if (bytes.size() < count)
        RaiseKvError(BadValue);
}

} // namespace

int PartWidth(int type, int stringLength)
{
    switch (type) {
    case Syntax::TruthValue:
    case Syntax::Integer:
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32:
    case Syntax::TimeTicks:
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        return 4;
    case Syntax::MacAddress:
        return 6;
    case Syntax::Counter64:
    case Syntax::Real:
    case Syntax::DayNumber:
        return 8;
    case Syntax::DateAndTime:
        return 11;
    case Syntax::Ipv6Address:
        return 16;
    case Syntax::InetAddress:
        // A string (or byte array) longer than 15 selects the 16-byte form; anything shorter
        // selects 4 bytes.
        return stringLength > 15 ? 16 : 4;
    case Syntax::ByteBool:
    case Syntax::ByteInt:
    case Syntax::ByteUInt:
        return 1;
    case Syntax::WordBool:
    case Syntax::WordInt:
    case Syntax::WordUInt:
        return 2;
    case Syntax::Null:
        return 0;
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
    case Syntax::HexString:
    case Syntax::DisplayString:
    case Syntax::ObjectId:
        return -1;
    default:
        RaiseKvError(BadSyntax);
    }
}

QByteArray TextToBytes(const QString& text, int type)
{
    if (text.isEmpty() || text == SnmpConvert::NullText() || text == SnmpConvert::NotDoneText()) {
        PartWidth(type, 0);  // an unknown type is an error whatever the text
        return QByteArray();
    }
    switch (type) {
    case Syntax::TruthValue:
        // Only the exact text "true" gives 1; any other text gives 0.
        return LittleEndian(text == QLatin1String("true") ? 1 : 0, 4);
    case Syntax::Integer:
        // Negative numbers become two's complement: -1 gives FF FF FF FF.
        return LittleEndian(std::uint64_t(Number(text, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max())),
                            4);
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32:
        // The unsigned 32-bit types accept 0 to 4294967295.
        return LittleEndian(std::uint64_t(Number(text, 0, 0xFFFFFFFFLL)), 4);
    case Syntax::TimeTicks:
        return LittleEndian(TextToTimeTicks(text), 4);
    case Syntax::Counter64: {
        bool ok = false;
        const qulonglong v = text.trimmed().toULongLong(&ok);
        if (!ok)
            RaiseKvError(BadValue);
        return LittleEndian(v, 8);
    }
    case Syntax::Real:
        return DoubleBytes(TextToReal(text));
    case Syntax::DayNumber: {
        bool ok = false;
        const double days = TextToDayNumber(text, &ok);
        if (!ok)
            RaiseKvError(BadValue);
        return DoubleBytes(days);
    }
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
    case Syntax::HexString:
    case Syntax::Ipv6Address:
        return HexToBytes(text);
    case Syntax::MacAddress: {
        // A separated form is its twelve digits; anything else but hex digits and blanks is
        // refused rather than read as 0 digits (another address).
        const QString digits = MacToDigits(text);
        if (!digits.isNull())
            return HexToBytes(digits);
        for (const QChar c : text) {
            // Characters outside ASCII are turned into 0, which is not a hex digit, so they are
            // refused too.
            if (c != QLatin1Char(' ') && !std::isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0))
                RaiseKvError(BadValue);
        }
        return HexToBytes(text);
    }
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        return DottedQuadBytes(text);
    case Syntax::InetAddress:
        // Texts longer than 31 characters are read as hex, shorter ones as a dotted quad.
        return text.size() > 31 ? HexToBytes(text) : DottedQuadBytes(text);
    case Syntax::ObjectId: {
        // Each sub-identifier becomes four little-endian bytes, so "1.3.6" gives 12 bytes.
        const QStringList parts = text.trimmed().split(QLatin1Char('.'));
        QByteArray bytes;
        for (const QString& p : parts) {
            bool ok = false;
            const uint v = p.toUInt(&ok);
            if (!ok)
                RaiseKvError(BadValue);
            bytes += LittleEndian(v, 4);
        }
        return bytes;
    }
    case Syntax::DateAndTime:
        return KvDateTime(text).ToOctets();
    case Syntax::DisplayString:
        return text.toLatin1();
    case Syntax::Null:
        return QByteArray();
    case Syntax::ByteBool:
        return QByteArray(1, text == QLatin1String("true") ? '\1' : '\0');
    case Syntax::ByteInt:
        return QByteArray(1, char(Number(text, -128, 127)));
    case Syntax::ByteUInt:
        return QByteArray(1, char(Number(text, 0, 255)));
    case Syntax::WordBool:
    case Syntax::WordInt:
    case Syntax::WordUInt: {
        std::int64_t v = 0;
        if (type == Syntax::WordBool)
            v = text == QLatin1String("true") ? 1 : 0;
        else if (type == Syntax::WordInt)
            v = Number(text, -32768, 32767);
        else
            v = Number(text, 0, 65535);
        QByteArray bytes(2, '\0');
        // High byte first: 258 gives 01 02, and WordBool "true" gives 00 01.
        bytes[0] = char((v >> 8) & 0xFF);
        bytes[1] = char(v & 0xFF);
        return bytes;
    }
    default:
        RaiseKvError(BadSyntax);
    }
}

QByteArray ExtractPart(const QByteArray& bytes, int part, int type)
{
    // For InetAddress the width depends on the whole string's size, not on what follows the
    // offset.
    const int width = PartWidth(type, int(bytes.size()));
    // An offset equal to the size is allowed: variable-width types then yield no bytes, and fixed
    // widths fail the check below.
    if (part < 0 || part > bytes.size())
        RaiseKvError(OutOfRange);
    if (width < 0)
        return bytes.mid(part);
    // For example, 10 bytes with part 8 and Integer (width 4) leave only 2 bytes, which is out of
    // range.
    if (bytes.size() - part < width)
        RaiseKvError(OutOfRange);
    return bytes.mid(part, width);
}

QString BytesToText(const QByteArray& bytes, int type)
{
    // The width is looked up before the empty check, so an unknown type raises even for empty
    // bytes.
    const int width = PartWidth(type, int(bytes.size()));
    if (bytes.isEmpty()) {
        // Empty display and hex strings show as empty text; every other type shows the null text.
        if (type == Syntax::DisplayString || Syntax::IsHex(type))
            return QString();
        return SnmpConvert::NullText();
    }
    if (width > 0)
        Need(bytes, width);
    switch (type) {
    case Syntax::TruthValue:
        return FromLittleEndian(bytes, 4) != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case Syntax::Integer:
        // The 32-bit pattern is read as signed, so FF FF FF FF gives -1.
        return QString::number(std::int32_t(std::uint32_t(FromLittleEndian(bytes, 4))));
    case Syntax::Counter32:
    case Syntax::Gauge32:
    case Syntax::UInteger32:
        return QString::number(quint32(FromLittleEndian(bytes, 4)));
    case Syntax::TimeTicks:
        return TimeTicksToText(std::uint32_t(FromLittleEndian(bytes, 4)));
    case Syntax::Counter64:
        return QString::number(qulonglong(FromLittleEndian(bytes, 8)));
    case Syntax::Real:
        return RealToText(BytesDouble(bytes));
    case Syntax::DayNumber:
        return DayNumberToText(BytesDouble(bytes));
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
    case Syntax::HexString:
        return BytesToHex(bytes);
    case Syntax::MacAddress:
    case Syntax::Ipv6Address:
        // Only the type's fixed width is shown, whereas the plain hex types show every byte.
        return BytesToHex(bytes.left(width));
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        return DottedQuad(bytes);
    case Syntax::InetAddress:
        return bytes.size() > 15 ? BytesToHex(bytes) : DottedQuad(bytes);
    case Syntax::ObjectId: {
        // Each sub-identifier takes four bytes, so any other length is refused.
        if (bytes.size() % 4 != 0)
            RaiseKvError(BadValue);
        QString text;
        for (int i = 0; i < bytes.size(); i += 4) {
            if (i > 0)
                text += QLatin1Char('.');
            text += QString::number(quint32(FromLittleEndian(bytes.mid(i, 4), 4)));
        }
        return text;
    }
    case Syntax::DateAndTime:
        return KvDateTime::FromOctets(bytes.left(11)).ToText();
    case Syntax::DisplayString: {
        // Characters up to the first zero byte, as a received display string shows.
        const qsizetype zero = bytes.indexOf('\0');
        return QString::fromLatin1(bytes.constData(), zero < 0 ? bytes.size() : zero);
    }
    case Syntax::Null:
        return SnmpConvert::NullText();
    case Syntax::ByteBool:
        return bytes[0] != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case Syntax::ByteInt:
        return QString::number(std::int8_t(bytes[0]));
    case Syntax::ByteUInt:
        return QString::number(std::uint8_t(bytes[0]));
    case Syntax::WordBool:
    case Syntax::WordInt:
    case Syntax::WordUInt: {
        // The high byte comes first, matching how TextToBytes writes the word types.
        const std::uint16_t v = std::uint16_t(std::uint8_t(bytes[0]) << 8 | std::uint8_t(bytes[1]));
        if (type == Syntax::WordBool)
            return v != 0 ? QStringLiteral("true") : QStringLiteral("false");
        return type == Syntax::WordInt ? QString::number(std::int16_t(v)) : QString::number(v);
    }
    default:
        RaiseKvError(BadSyntax);
    }
}
