/*
 * Tables of bit names and the two conversions between a BITS value's hexadecimal text and a comma
 * list of names. Decode reads only the first octet and names its set bits in table order. Encode
 * builds the octet back from whichever names occur in the text. The LLDP bindings call Decode on
 * each row read and Encode on each write.
 */
#include "LldpBitStrings.h"

#include "values/TextForms.h"

namespace LldpBits {

namespace {
// Masks run from 0x80 down, so table order is bit order and Decode lists names from bit 0 upward.
const Name kSystemCapabilities[] = {{0x80, "other"},  {0x40, "repeater"},  {0x20, "bridge"},
                                    {0x10, "wlanAccessPoint"}, {0x08, "router"}, {0x04, "telephone"},
                                    {0x02, "docsisCableDevice"}, {0x01, "stationOnly"}};
const Name kBasicTlvs[] = {{0x80, "Port Description"}, {0x40, "System Name"}, {0x20, "System Description"},
                           {0x10, "System Capabilities"}};
// No entry uses 0x40, so that bit is dropped by Decode and never set by Encode.
const Name kDot3Tlvs[] = {{0x80, "macPhyConfigStatus"}, {0x20, "linkAggregation"}, {0x10, "maxFrameSize"}};
const Name kLinkAggregation[] = {{0x80, "aggCapable"}, {0x40, "aggEnabled"}};

bool IsHexDigit(QChar c)
{
    return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}
} // namespace

const Names SystemCapabilities = kSystemCapabilities;
const Names BasicTlvs = kBasicTlvs;
const Names Dot3Tlvs = kDot3Tlvs;
const Names LinkAggregation = kLinkAggregation;

// Only the leading run of hexadecimal digits is converted; "28 x" reads as "28", and text starting
// with a non-digit reads as no octets, which gives a first octet of 0.
QString Decode(const QString& hex, Names names)
{
    qsizetype digits = 0;
    while (digits < hex.size() && IsHexDigit(hex[digits]))
        ++digits;
    const QByteArray octets = HexToBytes(hex.left(digits));
    const unsigned first = octets.isEmpty() ? 0 : std::uint8_t(octets[0]);
    QString text = QStringLiteral(" ");
    for (const Name& name : names) {
        if (!(first & name.mask))
            continue;
        // The result still equals the lone blank only before the first name, so no comma precedes
        // the first name.
        if (text != QLatin1String(" "))
            text += QLatin1Char(',');
        text += QLatin1String(name.text);
    }
    return text;
}

QString Encode(const QString& text, Names names)
{
    unsigned value = 0;
    for (const Name& name : names) {
        // A plain substring test: case and position do not matter, and separators are not
        // required.
        if (text.contains(QLatin1String(name.text)))
            value |= name.mask;
    }
    // No padding: 0x90 gives "90" but 0x08 gives "8".
    return QString::number(value, 16).toUpper();
}

} // namespace LldpBits
