// trxsim runs the VLANs of its static VLAN table: the current VLAN table, the VLAN count
// and the count of deleted VLANs follow every SET of the static table.
#include "support/SimFixture.h"

namespace {

const QString kStatic = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.");
const QString kCurrent = QStringLiteral("1.3.6.1.2.1.17.7.1.4.2.1.");
const QString kNumVlans = QStringLiteral("1.3.6.1.2.1.17.7.1.1.4.0");
const QString kNumDeletes = QStringLiteral("1.3.6.1.2.1.17.7.1.4.1.0");

SnmpToolResult SetMany(const SimProcess& sim, const QStringList& triples)
{
    return sim.Tool(QStringLiteral("snmpset"),
                    {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("private"), QStringLiteral("-r"),
                     QStringLiteral("0")},
                    triples);
}

// The current row of a VLAN: FDB ID, egress and untagged ports (hexadecimal), status;
// empty when the device does not run it.
QStringList Current(const SimProcess& sim, const QString& vlan)
{
    const QString status = sim.Get(kCurrent + "6.0." + vlan);
    if (status.isEmpty() || status.startsWith(QLatin1String("No Such")))
        return {};
    const auto hex = [&](const char* column) {
        return sim.Get(kCurrent + column + ".0." + vlan, {QStringLiteral("-Ox")}).remove(' ').trimmed();
    };
    return {sim.Get(kCurrent + "3.0." + vlan), hex("4"), hex("5"), status};
}

} // namespace

class SimVlanTest : public SimTest {};

TEST_F(SimVlanTest, CurrentVlansFollowTheStaticTable)
{
    const QString v = QStringLiteral("30");
    const struct {
        const char* what;
        QStringList triples;   // OIDs below the static table's entry, then type and value
        QStringList current;
        const char* vlans;
        const char* deletes;
    } steps[] = {
        {"created and going", {"2.30", "x", "E0000000", "4.30", "x", "20000000", "5.30", "i", "4"},
         {"30", "E0000000", "20000000", "2"}, "5", "2"},
        {"ports changed", {"2.30", "x", "F0000000"}, {"30", "F0000000", "20000000", "2"}, "5", "2"},
        {"taken out of service", {"5.30", "i", "2"}, {}, "4", "3"},
        {"active again", {"5.30", "i", "1"}, {"30", "F0000000", "20000000", "2"}, "5", "3"},
        {"destroyed", {"5.30", "i", "6"}, {}, "4", "4"},
        {"created to wait", {"5.30", "i", "5"}, {}, "4", "4"},
    };
    for (const auto& s : steps) {
        QStringList triples = s.triples;
        for (int k = 0; k < triples.size(); k += 3)
            triples[k] = kStatic + triples[k];
        const SnmpToolResult r = SetMany(Sim(), triples);
        ASSERT_TRUE(r.Ok()) << s.what << ": " << r.err.toStdString();
        EXPECT_EQ(Current(Sim(), v), s.current) << s.what;
        EXPECT_EQ(Sim().Get(kNumVlans), s.vlans) << s.what;
        EXPECT_EQ(Sim().Get(kNumDeletes), s.deletes) << s.what;
    }
    // A refused SET runs nothing either.
    const SnmpToolResult refused = SetMany(Sim(), {kStatic + "5.1", "i", "4"});
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(Sim().Get(kNumVlans), "4");
    // The device's own VLANs run from its start.
    EXPECT_EQ(Current(Sim(), "20"), QStringList({"20", "C080000000000000", "0000000000000000", "2"}));
    EXPECT_EQ(Sim().Get(kCurrent + "2.0.20"), "20");
}

// The MAC-based VLAN entries of the profile name VLANs that the device has.
TEST_F(SimVlanTest, MacBasedVlanEntriesNameVlansOfTheStaticTable)
{
    const SnmpToolResult vids = Sim().Tool(QStringLiteral("snmpwalk"),
                                           {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                            QStringLiteral("-Oqv")},
                                           {QStringLiteral(TRX_VENDOR_ARC ".12.56.3.2.1.2")});
    ASSERT_TRUE(vids.Ok()) << vids.err.toStdString();
    const QStringList list = vids.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(list.isEmpty());
    for (const QString& vid : list) {
        EXPECT_EQ(Sim().Get(kStatic + "5." + vid.trimmed()), "1") << "VLAN " << vid.toStdString();
        EXPECT_FALSE(Current(Sim(), vid.trimmed()).isEmpty()) << "VLAN " << vid.toStdString();
    }
}
