/*
 * Checks ViewerText's OID naming and value display, and THistoryPlot's axis step and label
 * helpers, against fixed expectations.
 */
#include "HistoryPlot.h"
#include "ViewerText.h"
#include "snmp/KvSNMPVarList.h"

#include <gtest/gtest.h>

namespace {

KvSNMPVar Var(const char* oid, int type)
{
    KvSNMPVar v;
    v.Oid = QString::fromLatin1(oid);
    v.Type = type;
    return v;
}

// A known column OID becomes its column name plus the instance suffix, and a bare column gives the
// name alone. Unknown columns and enterprise OIDs stay numeric, and empty stays empty.
TEST(ViewerText, WellKnownColumnsByName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.3.6.1.2.1.2.2.1.1.3", "ifIndex.3"},
        {"1.3.6.1.2.1.2.2.1.10.12", "ifInOctets.12"},
        {"1.3.6.1.2.1.16.1.1.1.8.14", "etherStatsCRCAlignErrors.14"},
        {"1.3.6.1.2.1.2.2.1.1", "ifIndex"},
        {"1.3.6.1.2.1.2.2.1.100.1", "1.3.6.1.2.1.2.2.1.100.1"},
        {"1.3.6.1.4.1.32473.1", "1.3.6.1.4.1.32473.1"},
        {"", ""},
    };
    for (const auto& [oid, name] : cases)
        EXPECT_EQ(ViewerText::OidName(oid), name) << oid;
}

// MAC hex gains colons, and this Integer column is shown divided by 100. ObjectId values are named
// as OidName does, and the "(NOTDONE)" and "(NULL)" markers show as empty.
TEST(ViewerText, ShownValues)
{
    EXPECT_EQ(ViewerText::Shown(Var("1.3.6.1.2.1.17.4.3.1.1", Syntax::MacAddress), "00005E005380"), "00:00:5E:00:53:80");
    EXPECT_EQ(ViewerText::Shown(Var("1.3.6.1.2.1.16.2.2.1.15", Syntax::Integer), "1234"), "12.34");
    EXPECT_EQ(ViewerText::Shown(Var("1.3.6.1.2.1.16.1.1.1.2", Syntax::ObjectId), "1.3.6.1.2.1.2.2.1.1.6"), "ifIndex.6");
    EXPECT_EQ(ViewerText::Shown(Var("1.3.6.1.2.1.2.2.1.10", Syntax::Counter32), "(NOTDONE)"), "");
    EXPECT_EQ(ViewerText::Shown(Var("1.3.6.1.2.1.1.5", Syntax::DisplayString), "(NULL)"), "");
}

// With 4 as the second argument, 1.56 gives 0.5, 9000 gives 5000, 4 gives 1, and a zero first
// argument gives 1. Label decimals follow the step, and large values take k or G suffixes.
TEST(HistoryPlotScale, RoundStepsAndTheirLabels)
{
    EXPECT_DOUBLE_EQ(THistoryPlot::NiceStep(1.56, 4), 0.5);
    EXPECT_DOUBLE_EQ(THistoryPlot::NiceStep(9000, 4), 5000);
    EXPECT_DOUBLE_EQ(THistoryPlot::NiceStep(4, 4), 1);
    EXPECT_DOUBLE_EQ(THistoryPlot::NiceStep(0, 4), 1);
    EXPECT_EQ(THistoryPlot::AxisLabel(1.5, 0.5), "1.5");
    EXPECT_EQ(THistoryPlot::AxisLabel(0, 0.05), "0.00");
    EXPECT_EQ(THistoryPlot::AxisLabel(10000, 5000), "10k");
    EXPECT_EQ(THistoryPlot::Compact(1500), "1.5k");
    EXPECT_EQ(THistoryPlot::Compact(2'000'000'000), "2G");
    EXPECT_EQ(THistoryPlot::Compact(42), "42");
}

} // namespace
