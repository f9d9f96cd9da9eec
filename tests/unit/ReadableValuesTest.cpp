// Readable forms of hex octet strings, which columns have one, and the user's switch.
#include "snmp/UISnmpVar.h"
#include "snmp/tables/ReadableColumns.h"
#include "values/ReadableValues.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// ReadableText only gives a form when the hex has exactly that form's shape. A port list with no
// ports reads "none", spaces between bytes are allowed, Ipv4 needs 4 bytes and Mac 6, and MAC
// bytes come out in uppercase with colons. Anything else, including the bracketed display form,
// gives an empty text.
TEST(ReadableValues, HexOctetsReadAsPortListsAddressesAndMacs)
{
    const struct {
        ReadableForm form;
        const char* hex;
        const char* readable;
    } cases[] = {
        {ReadableForm::PortList, "E8", "1-3,5"},
        {ReadableForm::PortList, "FFFFFFF000000000", "1-28"},
        {ReadableForm::PortList, "00000001", "32"},
        {ReadableForm::PortList, "0000", "none"},
        {ReadableForm::PortList, "e8 80", "1-3,5,9"},
        {ReadableForm::Ipv4, "C000020A", "192.0.2.10"},
        {ReadableForm::Ipv4, "7F000001", "127.0.0.1"},
        {ReadableForm::Mac, "001122334455", "00:11:22:33:44:55"},
        {ReadableForm::Mac, "00 11 22 aa bb cc", "00:11:22:AA:BB:CC"},
        // Not the form's length, not hex, nothing: no readable form rather than a wrong one.
        {ReadableForm::Ipv4, "C00002", ""},
        {ReadableForm::Ipv4, "20010DB8000000000000000000000001", ""},
        {ReadableForm::Mac, "0011223344", ""},
        {ReadableForm::Mac, "00112233445G", ""},
        {ReadableForm::PortList, "E", ""},
        {ReadableForm::PortList, "", ""},
        {ReadableForm::PortList, "1-3,5[E8]", ""},
        {ReadableForm::None, "C000020A", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableText(c.form, QString::fromLatin1(c.hex)), QString::fromLatin1(c.readable)) << c.hex;
}

// ReadableFormOf matches whole declared OIDs, with or without a leading dot, and a MacAddress
// column always reads as Mac. The IpAddress case shows that a declared OID gets no form when its
// type is already readable. The ".21" case starts with the text of a declared OID ending in ".2",
// so it fails if matching is only a string prefix.
TEST(ReadableValues, DeclaredColumnsAndEveryMacAddressHaveAForm)
{
    const struct {
        const char* oid;
        int type;
        ReadableForm form;
    } cases[] = {
        {"1.3.6.1.2.1.17.7.1.4.3.1.2", Syntax::Bits, ReadableForm::PortList},
        {".1.3.6.1.2.1.17.7.1.4.3.1.4", Syntax::Bits, ReadableForm::PortList},
        {TRX_VENDOR_ARC ".12.23.4.1.1.4", Syntax::OctetString, ReadableForm::PortList},
        {"1.3.6.1.2.1.4.35.1.3", Syntax::OctetString, ReadableForm::Ipv4},
        {"1.0.8802.1.1.2.1.4.1.1.5", Syntax::OctetString, ReadableForm::Mac},
        {"1.3.6.1.2.1.17.1.1", Syntax::MacAddress, ReadableForm::Mac},
        // A column not declared, a declared OID of a type that is already readable, and a
        // neighbour of a declared column.
        {"1.3.6.1.2.1.17.7.1.4.3.1.1", Syntax::DisplayString, ReadableForm::None},
        {"1.3.6.1.2.1.4.35.1.3", Syntax::IpAddress, ReadableForm::None},
        {"1.3.6.1.2.1.17.7.1.4.3.1.21", Syntax::Bits, ReadableForm::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableFormOf(QString::fromLatin1(c.oid), c.type), c.form) << c.oid;
}

TEST(ReadableValues, SwitchIsOffByDefaultAndKeptInTheUsersConfiguration)
{
    const QString file = ReadableValuesSettingsFile();
    EXPECT_TRUE(file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    // Removing the file first makes the off default the thing under test, not a value left from an
    // earlier run.
    QFile::remove(file);
    ReloadReadableValuesSetting();
    EXPECT_FALSE(ReadableValuesShown());

    // SetReadableValuesShown reports whether it could write the setting; the reload then reads it
    // back from the file, not from memory.
    ASSERT_TRUE(SetReadableValuesShown(true));
    ReloadReadableValuesSetting();
    EXPECT_TRUE(ReadableValuesShown()) << "read back from " << file.toStdString();
    EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value("Lists/ReadableValues").toBool());

    // The host's settings store is not where it goes.
    QFile host(QString::fromLocal8Bit(qgetenv("TRX_SETTINGS_FILE")));
    // Passes when the host store cannot be opened, or when it holds no "Readable" key.
    EXPECT_FALSE(host.open(QIODevice::ReadOnly) && host.readAll().contains("Readable"));

    ASSERT_TRUE(SetReadableValuesShown(false));
    ReloadReadableValuesSetting();
    EXPECT_FALSE(ReadableValuesShown());
    // The file is removed again so later runs start from the default.
    QFile::remove(file);
}

} // namespace
