/*
 * Checks that each net-snmp error number in the rows below, passed through MapEngineError and then
 * LookupError, gives the catalog code and the user-facing text listed for it. The mapping is
 * many-to-one: several net-snmp numbers share one catalog entry. The last row shows that a number
 * missing from the explicit list falls back to the generic operation-failed entry.
 */
#include "platform/Catalogs.h"
#include "snmp/Engine.h"

#include <gtest/gtest.h>

namespace {

// What the user reads for each outcome net-snmp can report.
struct Expectation {
    // Raw net-snmp error number fed to MapEngineError; every row uses a negative value.
    int netsnmpError;
    // Catalog code that LookupError should return for the mapped error.
    int code;
    // Expected message as Latin-1 text; it is converted with QString::fromLatin1 before the
    // comparison.
    const char* text;
};

// Empty fixture; each Expectation in the Rows instantiation becomes one test instance.
class EngineErrorRowTest : public ::testing::TestWithParam<Expectation> {};

TEST_P(EngineErrorRowTest, MapsToTheCatalogText)
{
    const Expectation& e = GetParam();
    // Chains both steps: MapEngineError turns the net-snmp number into the engine's own error, and
    // LookupError returns a pair that is unpacked into code and text. For example, -24 should come
    // out as -405 with the timed-out text, and the unlisted -68 as -401.
    const auto [code, text] = LookupError(MapEngineError(e.netsnmpError));
    EXPECT_EQ(code, e.code);
    EXPECT_EQ(text, QString::fromLatin1(e.text));
}

// net-snmp's SNMPERR_ codes are written as numbers on purpose: these tests do not
// include its headers.
INSTANTIATE_TEST_SUITE_P(
    Rows, EngineErrorRowTest,
    ::testing::Values(Expectation{-1, -401, "(SNMPClass) Operation failed!"},
                      Expectation{-24, -405, "(SNMPClass) SNMP request timed out!"},
                      Expectation{-12, -422, "(SNMPClass) Transport operation failed!"},
                      Expectation{-25, -422, "(SNMPClass) Transport operation failed!"},
                      Expectation{-6, -402, "(SNMPClass) Resource unavailable!"},
                      Expectation{-3, -418, "(SNMPClass) Invalid Address!"},
                      Expectation{-5, -411, "(SNMPClass) Invalid Pdu!"},
                      Expectation{-11, -411, "(SNMPClass) Invalid Pdu!"},
                      Expectation{-18, -412, "(SNMPClass) Invalid Target!"},
                      Expectation{-30, -201, "(SNMPv3) Unsupported Security Model!"},
                      Expectation{-31, -204, "(SNMPv3) Invalid Message!"},
                      Expectation{-32, -310, "(SNMPv3USM) Unknown EngineID!"},
                      Expectation{-33, -304, "(SNMPv3USM) Unknown SecurityName!"},
                      Expectation{-34, -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
                      Expectation{-35, -308, "(SNMPv3USM) Authentication failure!"},
                      Expectation{-36, -311, "(SNMPv3USM) Message not in TimeWindow!"},
                      Expectation{-37, -306, "(SNMPv3USM) Decryption error!"},
                      Expectation{-41, -301, "(SNMPv3USM) error!"},
                      Expectation{-42, -301, "(SNMPv3USM) error!"},
                      Expectation{-43, -304, "(SNMPv3USM) Unknown SecurityName!"},
                      Expectation{-44, -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
                      Expectation{-45, -305, "(SNMPv3USM) Encryption error!"},
                      Expectation{-46, -308, "(SNMPv3USM) Authentication failure!"},
                      Expectation{-47, -309, "(SNMPv3USM) Parse error!"},
                      Expectation{-48, -310, "(SNMPv3USM) Unknown EngineID!"},
                      Expectation{-49, -311, "(SNMPv3USM) Message not in TimeWindow!"},
                      Expectation{-50, -306, "(SNMPv3USM) Decryption error!"},
                      Expectation{-10001, -307, "(SNMPv3USM) Authentication error!"},
                      Expectation{-10002, -305, "(SNMPv3USM) Encryption error!"},
                      Expectation{-10003, -417, "(SNMPClass) Invalid Object Identifier!"},
                      Expectation{-10004, -201, "(SNMPv3) Unsupported Security Model!"},
                      Expectation{-10005, -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
                      Expectation{-10006, -312, "(SNMPv3USM) Unsupported AuthProtocol!"},
                      Expectation{-10007, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
                      Expectation{-10008, -412, "(SNMPClass) Invalid Target!"},
                      // Anything net-snmp adds later is a plain failure, never success.
                      Expectation{-68, -401, "(SNMPClass) Operation failed!"}));

} // namespace
