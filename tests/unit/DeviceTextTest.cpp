// Octet strings shown as text: UTF-8 where the octets are UTF-8, the same octets back on
// a write, and a typed text the device cannot take refused before anything is sent.
#include "platform/KvException.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/SnmpConvert.h"

#include <gtest/gtest.h>

namespace {

// Builds the DisplayString variable that both tests convert against. Its label "Name" is the
// prefix of every refusal message.
KvSNMPVar Name()
{
    KvSNMPVar e;
    e.Oid = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1");
    e.Label = QStringLiteral("Name");
    e.Type = Syntax::DisplayString;
    return e;
}

// Wraps raw octets in an OctetString varbind, the form a reply from the device takes.
SnmpVb OctetsVb(const QByteArray& bytes)
{
    SnmpVb vb;
    vb.Type = WireType::OctetString;
    vb.Octets = bytes;
    return vb;
}

TEST(DeviceText, ShownAsUtf8WhereValidAndSentBackAsTheSameOctets)
{
    const struct {
        const char* name;
        QByteArray octets;
        QString shown;
        bool writable = true;   // false: the shown text holds a control character (C1)
    } cases[] = {
        {"Ascii", "core-1", QStringLiteral("core-1")},
        {"Umlaut", "Z\xC3\xBCrich-Ost", QString::fromUtf8("Z\xC3\xBCrich-Ost")},
        {"Euro", "\xE2\x82\xAC 5", QString::fromUtf8("\xE2\x82\xAC 5")},
        {"Japanese", "\xE6\x9D\xB1\xE4\xBA\xAC", QString::fromUtf8("\xE6\x9D\xB1\xE4\xBA\xAC")},
        {"FourOctets", "ap-\xF0\x9F\x93\xA1", QString::fromUtf8("ap-\xF0\x9F\x93\xA1")},
        {"LeadingByteOrderMark", "\xEF\xBB\xBFlab", QString(QChar(0xFEFF)) + QStringLiteral("lab")},
        // Not UTF-8: one character per octet, as before.
        {"Latin1", "M\xFCnchen", QString::fromLatin1("M\xFCnchen")},
        {"Overlong", "\xC0\xAF", QString::fromLatin1("\xC0\xAF")},
        {"Truncated", "ab\xE2\x82", QString::fromLatin1("ab\xE2\x82"), false},
        {"Surrogate", "\xED\xA0\x80", QString::fromLatin1("\xED\xA0\x80"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Valid UTF-8 octets are shown decoded, and a leading byte order mark is kept as U+FEFF.
        // Any other octet string is shown as one Latin-1 character per octet.
        const QString shown = SnmpConvert::VbToText(Name(), OctetsVb(c.octets));
        EXPECT_EQ(shown, c.shown);
        SnmpVb back;
        // Truncated and Surrogate decode through Latin-1 into text that holds U+0082 or U+0080, so
        // writing the shown text back must throw instead of sending.
        if (!c.writable) {
            EXPECT_THROW(SnmpConvert::TextToVb(Name(), shown, back), KvException);
            continue;
        }
        SnmpConvert::TextToVb(Name(), shown, back);
        // Text that re-encodes to the received octets must go back unchanged. For text shown
        // through Latin-1 the write sends its UTF-8 form, so the u-umlaut of "Latin1" goes out as
        // two octets instead of the one received.
        const bool utf8 = shown.toUtf8() == c.octets;
        if (utf8)
            EXPECT_EQ(back.Octets.toHex(' '), c.octets.toHex(' ')) << "the octets went back changed";
        else
            EXPECT_EQ(back.Octets.toHex(' '), shown.toUtf8().toHex(' '));
    }
}

TEST(DeviceText, TypedTextTheDeviceCannotTakeIsRefused)
{
    const struct {
        const char* name;
        QString text;
        const char* message;   // empty: sent
    } cases[] = {
        {"Tab", QStringLiteral("a\tb"), "Name: the text holds a tab (at position 2), which the device cannot take."},
        {"LineFeed", QStringLiteral("ab\n"), "Name: the text holds a line break (at position 3), which the device cannot take."},
        {"CarriageReturn", QStringLiteral("\rab"), "Name: the text holds a line break (at position 1), which the device cannot take."},
        {"Bell", QStringLiteral("a\x07"), "Name: the text holds the control character U+0007 (at position 2), which the device cannot take."},
        {"Delete", QStringLiteral("a\x7F"), "Name: the text holds the control character U+007F (at position 2), which the device cannot take."},
        {"NextLine", QString(QChar(0x85)), "Name: the text holds the control character U+0085 (at position 1), which the device cannot take."},
        {"LoneSurrogate", QString(QChar(0xD800)) + QStringLiteral("x"), "Name: the text holds a character that cannot be sent (at position 1), which the device cannot take."},
        {"ReplacementCharacter", QString(QChar(0xFFFD)), "Name: the text holds a character that cannot be sent (at position 1), which the device cannot take."},
        {"Euro", QString::fromUtf8("5 \xE2\x82\xAC"), ""},
        {"Emoji", QString::fromUtf8("\xF0\x9F\x93\xA1"), ""},
        {"Longest", QString(255, QLatin1Char('x')), ""},
        {"OneTooLong", QString(256, QLatin1Char('x')), "Name: the text is 256 octets long; the device takes at most 255."},
        {"LongInOctets", QString(128, QChar(0xE9)), "Name: the text is 256 octets long; the device takes at most 255."},
        {"TenThousand", QString(10000, QLatin1Char('x')), "Name: the text is 10000 octets long; the device takes at most 255."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SnmpVb vb;
        QString message;
        // Each case records the refusal message, or leaves it empty when TextToVb accepts the
        // text. Positions in the messages count from 1, so the tab in "a\tb" is at position 2.
        try {
            SnmpConvert::TextToVb(Name(), c.text, vb);
        } catch (const KvException& e) {
            message = e.Message();
        }
        EXPECT_EQ(message.toStdString(), c.message);
        if (message.isEmpty()) {
            // An accepted text is sent as its UTF-8 octets, and these octets are also what the 255
            // limit counts. 128 copies of U+00E9 are 128 characters but 256 octets, so that text
            // is refused.
            EXPECT_EQ(vb.Octets, c.text.toUtf8());
        }
    }
}

} // namespace
