/*
 * Tests the error catalogs: how LookupError maps a result code to a help code and a text by range,
 * how a replacement text file loads into KvSnmpCatalog, how a catalog error is raised as a
 * KvException, and the built-in line counts. KvSnmpCatalog is global, so each file test resets it
 * to its built-in texts afterwards.
 */
#include "platform/Catalogs.h"
#include "platform/KvException.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct LookupCase {
    int result;
    int code;
    const char* text;
};

class LookupErrorTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupErrorTest, MapsResultToCodeAndText)
{
    const auto [code, text] = LookupError(GetParam().result);
    EXPECT_EQ(code, GetParam().code);
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text));
}

// Each range maps into its own catalog. SNMP results 1 to 18 give -100-n, USM 1401 to 1414 give
// -300-(n-1400), SNMPv3 -1402 to -1418 give -200-(|n|-1401), and SNMPClass -1 to -23 give -400+n.
// The values 1400 and -1401 read as Ok, like 0, and anything outside the ranges gives -528.
INSTANTIATE_TEST_SUITE_P(Ranges, LookupErrorTest, ::testing::Values(
    LookupCase{0, 0, "Ok!"},
    LookupCase{1400, 0, "Ok!"},
    LookupCase{-1401, 0, "Ok!"},
    LookupCase{1, -101, "(SNMP) Response PDU Too Big!"},
    LookupCase{2, -102, "(SNMP) Variable does not exist!"},
    LookupCase{18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
    LookupCase{1401, -301, "(SNMPv3USM) error!"},
    LookupCase{1408, -308, "(SNMPv3USM) Authentication failure!"},
    LookupCase{1414, -314, "(SNMPv3USM) Address error!"},
    LookupCase{-1402, -201, "(SNMPv3) Unsupported Security Model!"},
    LookupCase{-1418, -217, "(SNMPv3) Report sent!"},
    LookupCase{-1, -401, "(SNMPClass) Operation failed!"},
    LookupCase{-5, -405, "(SNMPClass) SNMP request timed out!"},
    LookupCase{-9, -409, "(SNMPClass)Unknown error code!"},
    LookupCase{-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
    LookupCase{-24, -528, "Unknown error code!"},
    LookupCase{19, -528, "Unknown error code!"},
    LookupCase{1415, -528, "Unknown error code!"},
    LookupCase{-1419, -528, "Unknown error code!"}));

class CatalogFileTest : public ::testing::Test {
protected:
    void TearDown() override { KvSnmpCatalog.ResetToBuiltIn(); }

    QString Write(const QByteArray& data)
    {
        const QString path = m_dir.path() + "/kvsnmp.err";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(CatalogFileTest, BlankLinesDoNotCountAndLineEndsAreCut)
{
    ASSERT_TRUE(LoadCatalog(KvSnmpCatalog, Write("first\r\n\r\n   \r\nsecond\r\n\n  third  \r\nfourth")));
    EXPECT_EQ(KvSnmpCatalog.Line(0), "first");
    EXPECT_EQ(KvSnmpCatalog.Line(1), "second");
    EXPECT_EQ(KvSnmpCatalog.Line(2), "  third  ");
    EXPECT_EQ(KvSnmpCatalog.Line(3), "fourth");
    EXPECT_EQ(KvSnmpCatalog.Count(), 4);
    // Lines a short replacement lacks keep their built-in text.
    EXPECT_EQ(KvSnmpCatalog.Line(28), "Unknown error code!");
    EXPECT_EQ(LookupError(0).second, "first");
}

TEST_F(CatalogFileTest, LongLinesAreReadIn1023CharacterPieces)
{
    ASSERT_TRUE(LoadCatalog(KvSnmpCatalog, Write(QByteArray(5000, 'x') + "\nend\n")));
    EXPECT_EQ(KvSnmpCatalog.Line(0).size(), 1023);
    EXPECT_EQ(KvSnmpCatalog.Line(4).size(), 5000 - 4 * 1023);
    EXPECT_EQ(KvSnmpCatalog.Line(5), "end");
}

TEST_F(CatalogFileTest, MissingOrBlankFileKeepsBuiltInTexts)
{
    EXPECT_FALSE(LoadCatalog(KvSnmpCatalog, m_dir.path() + "/absent.err"));
    // A file of blank lines only counts as not loaded, just like a missing file.
    EXPECT_FALSE(LoadCatalog(KvSnmpCatalog, Write("\n \r\n\t\n")));
    EXPECT_TRUE(KvSnmpCatalog.IsBuiltIn());
    EXPECT_EQ(KvSnmpCatalog.Line(7), "Error when loading SNMP engine boots counter!");
}

TEST_F(CatalogFileTest, BinaryBytesLoadWithoutHarm)
{
    QByteArray data;
    for (int i = 0; i < 4096; ++i)
        data.append(char((i * 37 + 11) & 0xFF));
    LoadCatalog(KvSnmpCatalog, Write(data));
    for (int i = 0; i < KvSnmpCatalog.Count() + 2; ++i)
        (void)KvSnmpCatalog.Line(i);
    SUCCEED();
}

TEST(CatalogErrors, OwnErrorCarriesTextAndHelpContext)
{
    try {
        RaiseKvError(9);
        FAIL();
    } catch (const KvException& e) {
        EXPECT_EQ(e.Message(), "Invalid IP Address or DNS name!");
        EXPECT_EQ(e.HelpContext(), -509);
    }
}

TEST(CatalogTexts, CommonTextsBeginWithOneBlank)
{
    EXPECT_EQ(CommonCatalog.Count(), 26);
    for (int i = 0; i < CommonCatalog.Count(); ++i)
        EXPECT_TRUE(CommonCatalog.Line(i).startsWith(' ') && !CommonCatalog.Line(i).startsWith("  ")) << i;
    EXPECT_EQ(SnmpCatalog.Count(), 18);
    EXPECT_EQ(SnmpV3Catalog.Count(), 17);
    EXPECT_EQ(UsmCatalog.Count(), 14);
    EXPECT_EQ(SnmpClassCatalog.Count(), 23);
    EXPECT_EQ(KvSnmpCatalog.Count(), 30);
    EXPECT_EQ(MessageCatalog.Line(1), "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].");
}

} // namespace
