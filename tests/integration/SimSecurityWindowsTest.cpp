// What trxsim does for the dedicated security windows beyond storing values: membership
// rows added and deleted by a state column, a destroy that carries the row's columns,
// thresholds that keep their order, and actions that set objects.
#include "support/SimFixture.h"

namespace {

// The vendor arc comes from the TRX_VENDOR_ARC macro, and every OID in this file is written
// relative to it.
const QString kVendor = QStringLiteral(TRX_VENDOR_ARC);

// Vendor appends rest to kVendor as it stands, so rest must start with a dot; for example
// ".12.5.12.1.4" becomes the arc followed by ".12.5.12.1.4".
QString Vendor(const char* rest)
{
    return kVendor + QLatin1String(rest);
}

// triples is a flat list of OID, type and value, repeated, so every varbind goes out in one
// snmpset request (v2c, community "private"); "-r 0" turns off retries, so a refusal is seen once.
SnmpToolResult SetMany(const SimProcess& sim, const QStringList& triples)
{
    return sim.Tool(QStringLiteral("snmpset"),
                    {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("private"), QStringLiteral("-r"),
                     QStringLiteral("0")},
                    triples);
}

// A value that is empty or starts with "No Such" (the tools' noSuchObject or noSuchInstance text)
// counts as absent.
bool Exists(const SimProcess& sim, const QString& oid)
{
    const QString value = sim.Get(oid);
    return !value.isEmpty() && !value.startsWith(QLatin1String("No Such"));
}

// Group "ops" (3.111.112.115), server 192.0.2.22, RADIUS.
const QString kMember = QStringLiteral(".3.111.112.115.192.0.2.22.4");

} // namespace

class SimSecurityWindowsTest : public SimTest {};

TEST_F(SimSecurityWindowsTest, RowStateAddsAndDeletesAGroupMember)
{
    // Column 4 is the state column; its instance is kMember, the group name with a length prefix,
    // then the four address octets, then 4.
    const QString state = Vendor(".12.5.12.1.4") + kMember;
    ASSERT_FALSE(Exists(Sim(), state));
    // Writing 1 to the state column of a row that is not there creates the whole row.
    ASSERT_TRUE(SetMany(Sim(), {state, "i", "1"}).Ok());
    EXPECT_EQ(Sim().Get(state), "1");
    // The row's index columns are made from the instance.
    EXPECT_EQ(Sim().Get(Vendor(".12.5.12.1.1") + kMember), "ops");
    EXPECT_EQ(Sim().Get(Vendor(".12.5.12.1.2") + kMember), "192.0.2.22");
    EXPECT_EQ(Sim().Get(Vendor(".12.5.12.1.3") + kMember), "4");
    // Adding a member that is there changes nothing.
    EXPECT_TRUE(SetMany(Sim(), {state, "i", "1"}).Ok());

    // Writing 2 deletes the row: the state column and the index columns made at creation both
    // disappear.
    ASSERT_TRUE(SetMany(Sim(), {state, "i", "2"}).Ok());
    EXPECT_FALSE(Exists(Sim(), state));
    EXPECT_FALSE(Exists(Sim(), Vendor(".12.5.12.1.1") + kMember));
    // 3 is neither add (1) nor delete (2), so the device refuses it with wrongValue.
    const SnmpToolResult wrong = SetMany(Sim(), {state, "i", "3"});
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("wrongValue"))) << wrong.err.toStdString();
}

TEST_F(SimSecurityWindowsTest, ABindingIsDestroyedWithItsAddressAndPorts)
{
    // The instance is an IPv4 address, and on the fresh device that row's status column 3 reads 1.
    const QString row = QStringLiteral(".192.0.2.102");
    const QString status = Vendor(".12.23.4.1.1.3") + row;
    ASSERT_EQ(Sim().Get(status), "1");
    // The destroy (6) goes in the same request as columns 2 and 4 of the row, and the device
    // accepts it.
    const SnmpToolResult r = SetMany(Sim(), {Vendor(".12.23.4.1.1.2") + row, "x", "00005E005366",
                                             Vendor(".12.23.4.1.1.4") + row, "x", "6000000000000000", status, "i", "6"});
    ASSERT_TRUE(r.Ok()) << r.err.toStdString();
    EXPECT_FALSE(Exists(Sim(), status));
    EXPECT_FALSE(Exists(Sim(), Vendor(".12.23.4.1.1.2") + row));
    // The destroyed binding belongs to the device, so a restart brings it back for the tests after
    // this one.
    RestartSim();
}

// Rising 80 and falling 60 on the device: the falling threshold stays below the rising one,
// whichever is written, alone or together.
TEST_F(SimSecurityWindowsTest, BastionThresholdsKeepTheirOrder)
{
    const QString rising = Vendor(".12.19.2.1.0");
    const QString falling = Vendor(".12.19.2.2.0");
    // The cases run in order on one device, and each one starts from the values the one before
    // left. After "both at once" (50 and 40), falling 30 alone still sits below rising 50. Rising
    // 50 written alone would fall below falling 60, but it is accepted together with falling 40 in
    // the same request.
    const struct {
        const char* what;
        QStringList triples;
        bool accepted;
        const char* risingAfter;
        const char* fallingAfter;
    } cases[] = {
        {"rising below falling", {rising, "i", "50"}, false, "80", "60"},
        {"falling above rising", {falling, "i", "90"}, false, "80", "60"},
        {"falling equal to rising", {falling, "i", "80"}, false, "80", "60"},
        {"both at once, in order", {rising, "i", "50", falling, "i", "40"}, true, "50", "40"},
        {"falling first, then rising", {falling, "i", "30"}, true, "50", "30"},
        {"rising above falling", {rising, "i", "100"}, true, "100", "30"},
    };
    for (const auto& c : cases) {
        const SnmpToolResult r = SetMany(Sim(), c.triples);
        EXPECT_EQ(r.Ok(), c.accepted) << c.what << ": " << r.err.toStdString();
        // A refused case must say inconsistentValue and must leave both thresholds as they were.
        if (!c.accepted) {
            EXPECT_TRUE(r.err.contains(QStringLiteral("inconsistentValue"))) << c.what << ": " << r.err.toStdString();
        }
        EXPECT_EQ(Sim().Get(rising), c.risingAfter) << c.what;
        EXPECT_EQ(Sim().Get(falling), c.fallingAfter) << c.what;
    }
    RestartSim();
}

// Each action on a fresh device: what it sets, and its record.
TEST(SimSecurityActionTest, ActionsSetWhatTheyName)
{
    // record is the text that the action's log line must end with; each entry of after names an
    // object and the value it must read once the action has run.
    const struct {
        const char* scalar;     // below vendorArc
        int value;
        const char* record;
        QList<std::pair<const char*, const char*>> after;   // object below vendorArc, value (hex for ports)
    } cases[] = {
        {".12.35.1.7.0", 2, "mba-guest-vlan-delete 2", {{".12.35.1.4.0", ""}, {".12.35.1.5.0", "00 00 00 00 00 00 00 00"}}},
        {".12.30.1.3.0", 2, "guest-vlan-delete 2", {{".12.30.1.1.0", ""}, {".12.30.1.2.0", "00 00 00 00 00 00 00 00"}}},
        {".12.7.2.4.0", 4, "ssl-certificate 4", {{".12.7.2.5.0", "1"}, {".12.7.2.4.0", "2"}}},
        {".12.7.2.4.0", 3, "ssl-certificate 3", {{".12.7.2.5.0", "2"}}},
        {".11.113.1.4.2.15.3.4.0", 2, "port-security-delete 2", {{".11.113.1.4.2.15.3.4.0", "1"}}},
        {".12.35.1.8.0", 2, "mba-clear-all 2", {{".12.35.1.8.0", "1"}}},
    };
    // Each case starts its own SimProcess, so the action log holds only this case's record.
    for (const auto& c : cases) {
        SimProcess sim;
        ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
        const SnmpToolResult r = sim.Set(Vendor(c.scalar), QStringLiteral("i"), QString::number(c.value));
        ASSERT_TRUE(r.Ok()) << c.record << ": " << r.err.toStdString();
        for (const auto& [object, value] : c.after) {
            const QString oid = Vendor(object);
            // An expected value that contains a space is a byte string, such as eight zero bytes
            // of ports, so it is read with -Ox and trimmed before the compare.
            const QString stored = QByteArray(value).contains(' ') ? sim.Get(oid, {QStringLiteral("-Ox")}).trimmed()
                                                                   : sim.Get(oid);
            EXPECT_EQ(stored, QLatin1String(value)) << c.record << ": " << object;
        }
        const QStringList log = sim.ActionLog();
        ASSERT_EQ(log.size(), 1) << c.record;
        EXPECT_TRUE(log.first().endsWith(QLatin1String(c.record))) << log.first().toStdString();
    }
}
