// Inputs the fuzz targets (fuzz/) found faults with, kept as tests of the sound behaviour.
#include "platform/Catalogs.h"
#include "platform/KvException.h"
#include "snmp/SessionDefaults.h"
#include "startup/AgentConfiguration.h"
#include "values/TextForms.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The per-agent file counts levels and protocols from 0 and the module adds 1: the
// largest integer used to overflow. It is refused like any value that is no number.
struct FileCodeCase {
    const char* name;
    const char* key;
    const char* value;
    std::optional<int> engineValue;  // none: the start ends with the conversion error
};

class ConfigurationFileCodeTest : public ::testing::TestWithParam<FileCodeCase> {};

TEST_P(ConfigurationFileCodeTest, TopOfTheIntegerRange)
{
    const FileCodeCase& c = GetParam();
    QByteArray file = "[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\n";
    for (const char* key : {"SecurityLevel", "AuthProtocol", "PrivProtocol"})
        file += QByteArray(key) + '=' + (qstrcmp(key, c.key) == 0 ? c.value : "0") + '\n';
    QTemporaryDir dir;
    WriteFile(dir.filePath("192.0.2.10.cfg"), file);

    ResetSessionDefaults();
    AgentParameters texts;
    const QStringList arguments = {"/I192.0.2.10", "/Rpublic"};
    if (!c.engineValue) {
        EXPECT_THROW(AgentConfiguration::ProcessArguments(arguments, dir.path() + '/', texts), KvException);
        return;
    }
    AgentConfiguration::ProcessArguments(arguments, dir.path() + '/', texts);
    const KvSNMPSecurity& s = SessionDefaults.Security;
    const int actual = qstrcmp(c.key, "SecurityLevel") == 0  ? s.SecurityLevel
                       : qstrcmp(c.key, "AuthProtocol") == 0 ? s.AuthProtocol
                                                             : s.PrivProtocol;
    EXPECT_EQ(actual, *c.engineValue);
}

INSTANTIATE_TEST_SUITE_P(Reproducers, ConfigurationFileCodeTest, ::testing::Values(
    FileCodeCase{"LevelMax", "SecurityLevel", "2147483647", std::nullopt},
    FileCodeCase{"AuthMax", "AuthProtocol", "2147483647", std::nullopt},
    FileCodeCase{"PrivMax", "PrivProtocol", "2147483647", std::nullopt},
    FileCodeCase{"LevelBelowMax", "SecurityLevel", "2147483646", 2147483647},
    FileCodeCase{"AuthLowest", "AuthProtocol", "-2147483648", -2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalog message is its line without the line end; a carriage return that ends no
// line is text. Before, a piece whose last-but-one byte was "\r" lost its last character
// too, and a piece of blanks, "\r" and one character became an empty message.
struct CatalogCase {
    const char* name;
    QByteArray file;
    QStringList lines;
};

class CatalogCarriageReturnTest : public ::testing::TestWithParam<CatalogCase> {};

TEST_P(CatalogCarriageReturnTest, OnlyLineEndsAreCut)
{
    static const char* const builtIn[] = {"built-in"};
    Catalog catalog(builtIn, 1);
    QTemporaryDir dir;
    WriteFile(dir.filePath("c.err"), GetParam().file);
    ASSERT_TRUE(LoadCatalog(catalog, dir.filePath("c.err")));
    QStringList lines;
    for (int n = 0; n < catalog.Count(); ++n)
        lines << catalog.Line(n);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Reproducers, CatalogCarriageReturnTest, ::testing::Values(
    CatalogCase{"BlanksReturnAndCharacterAtTheEnd", QByteArray("first\r\n   \ru\0\0c", 16), {"first", "   \ru"}},
    CatalogCase{"ReturnBeforeTheLastCharacter", "first\n\rX", {"first", "\rX"}},
    CatalogCase{"LongLineCutAfterAReturn", QByteArray(1021, 'x') + "\rX\nend\r\n",
                {QString(1021, 'x') + "\rX", "end"}},
    CatalogCase{"LineEndsStillGo", "a\r\nb\nc", {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Before day 0 the time of day is a negative fraction, so the first day of year 1 runs
// from -693593 down to -693594. Its times after midnight were read as dates but shown as
// bare numbers, which then read back as no date at all.
struct DayNumberCase {
    const char* typed;
    const char* shown;
};

class DayNumberFirstDayTest : public ::testing::TestWithParam<DayNumberCase> {};

TEST_P(DayNumberFirstDayTest, ShownAsADateAndReadBack)
{
    bool ok = false;
    const double days = TextToDayNumber(GetParam().typed, &ok);
    ASSERT_TRUE(ok);
    const QString shown = DayNumberToText(days);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(TextToDayNumber(shown), days);
}

INSTANTIATE_TEST_SUITE_P(Reproducers, DayNumberFirstDayTest, ::testing::Values(
    DayNumberCase{"0001/01/01 00:05", "0001/01/01 00:05:00"},
    DayNumberCase{"0001/01/01 23:59:59", "0001/01/01 23:59:59"},
    DayNumberCase{"0001/01/01", "0001/01/01 00:00:00"}));

TEST(DayNumberFirstDay, BeforeYearOneStaysANumber)
{
    EXPECT_EQ(DayNumberToText(-693594.0), "-693594");
    EXPECT_EQ(DayNumberToText(-693594.5), "-693594.5");
}

} // namespace
