// IP-MAC binding and the port and network protection windows (port security delete,
// bastion engine, ARP spoofing prevention, DHCP server screening, MAC-based access and the
// 802.1X guest VLAN), against trxsim.
#include "DedicatedWindowHarness.h"

#include "snmp/tables/ProtectionWindowTables.h"
#include "support/DialogRecorder.h"
#include "support/WireLog.h"
#include "windows/security/ARPSpoofingPreventMgmtForm.h"
#include "windows/security/BastionCtrlForm.h"
#include "windows/security/FilterDHCPPermitForm.h"
#include "windows/security/GuestVlanForm.h"
#include "windows/security/IPMACBindingForm.h"
#include "windows/security/MBAControlForm.h"
#include "windows/security/PrtSecDelCtrlForm.h"

#include <QRegularExpression>
#include <functional>
#include <tuple>

namespace {

using ProtectionWindows = SimTest;

// Opens a dedicated (non-table) window and waits up to 20 seconds for its first read to settle.
// The wait is an EXPECT, not an ASSERT, so a window that never goes idle is still returned; later
// checks then report against whatever it shows.
template <class Window>
std::unique_ptr<Window> OpenWindow()
{
    auto form = std::make_unique<Window>();
    form->show();
    EXPECT_TRUE(WaitFor([&] { return form->Idle(); }, 20000));
    return form;
}

// A simulator of the test's own, which the windows talk to until the test ends.
std::unique_ptr<SimProcess> OwnSim(const ReadOnlyColumns& columns)
{
    // The read-only columns are handed to the new simulator through its data files, so each test
    // can choose which columns refuse a write.
    auto sim = std::make_unique<SimProcess>(SimProcess::Options{.dataFiles = columns.DataFiles()});
    EXPECT_TRUE(sim->Start()) << sim->Error().toStdString();
    // Windows opened after this call reach this simulator rather than the suite's shared one. The
    // caller must keep the returned pointer alive until its windows are gone, and call this before
    // opening them.
    SessionDefaults.Device.Port = sim->Port();
    return sim;
}

// Sets the port grid to exactly the given ports. Ports are numbered from 1, so port 1 is box 0.
void TickPorts(DedicatedForm& form, std::initializer_list<int> ports)
{
    // Every box is cleared first, so ticks left by the window's own read or by an earlier step
    // never carry over.
    for (QCheckBox* box : form.PortGrid()->portBoxes)
        box->setChecked(false);
    for (int port : ports)
        form.PortGrid()->portBoxes[port - 1]->setChecked(true);
}

// The reverse of TickPorts: it scans every box and returns the 1-based numbers of the ticked ones,
// in ascending order.
QList<int> TickedPorts(DedicatedForm& form)
{
    QList<int> ports;
    for (int i = 0; i < form.PortGrid()->portBoxes.size(); ++i) {
        if (form.PortGrid()->portBoxes[i]->isChecked())
            ports.append(i + 1);
    }
    return ports;
}

bool AllZero(const QString& hex)
{
    // True when the string holds no character other than '0'. This checks a port list that is
    // cleared without depending on its length.
    return !hex.contains(QRegularExpression(QStringLiteral("[^0]")));
}

QString BindingColumn(int column, const char* ip)
{
    // A column of the IP-MAC binding table, with the row indexed by the IP's dotted octets.
    return VendorOid(QStringLiteral("12.23.4.1.1.%1.%2").arg(column).arg(QLatin1String(ip)));
}

// IP followed by the six octets of the MAC, as the ARP and DHCP tables index their rows.
QString GatewayColumn(const char* table, int column, const char* ip, const char* mac)
{
    QString index = QLatin1String(ip);
    const QByteArray octets = QByteArray::fromHex(mac);
    // The cast to quint8 keeps octets of 0x80 and above positive where char is signed. For
    // example, 0xFE gives 254 rather than -2.
    for (char octet : octets)
        index += QLatin1Char('.') + QString::number(quint8(octet));
    return VendorOid(QStringLiteral("%1.%2.").arg(QLatin1String(table)).arg(column) + index);
}

// The address of a scalar object: the given suffix under the vendor prefix, with instance ".0".
QString Scalar(const char* rest)
{
    return VendorOid(QLatin1String(rest) + QStringLiteral(".0"));
}

// One window, three actions: Edit on the selected row, then Add, then Delete. The list count and
// the stored columns are checked after each action.
TEST_F(ProtectionWindows, IpMacBindingsAreAddedChangedAndDeleted)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TIPMACBindingForm");
    ASSERT_TRUE(form && form->Idle());
    // OpenTableWindow returns the generic table form; the cast reaches the binding-specific
    // fields.
    auto& window = static_cast<TIPMACBindingForm&>(*form);
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    EXPECT_FALSE(form->RoleButton(TableForm::Role::Edit)->isEnabled());
    EXPECT_FALSE(form->RoleButton(TableForm::Role::Delete)->isEnabled());
    EXPECT_FALSE(window.cbxActive->isEnabled());
    EXPECT_FALSE(window.cbxActive->isVisible());

    // A selected binding keeps its address; its MAC and ports stay open.
    ASSERT_TRUE(SelectRow(*form, "192.0.2.102"));
    EXPECT_FALSE(window.edtIpAddr->isEnabled());
    EXPECT_TRUE(window.edtMacAddr->isEnabled());
    EXPECT_TRUE(form->RoleButton(TableForm::Role::Edit)->isEnabled());
    // The ticks come from the selected row's stored port list.
    EXPECT_EQ(TickedPorts(window), (QList<int>{2, 3}));
    SetText(window, "edtMacAddr", "00005E0053AA");
    TickPorts(window, {2, 3, 4});
    Click(window, "btnEdit");
    // Stored returns the raw octets as hex. This makes the MAC and port bitmaps comparable as
    // text.
    EXPECT_EQ(Stored(Sim(), BindingColumn(2, "192.0.2.102")), "00005E0053AA");
    // Ports are bits from the top of the first octet down. Ticks {2, 3, 4} give 0x70 in octet one,
    // and the other seven octets are zero.
    EXPECT_EQ(Stored(Sim(), BindingColumn(4, "192.0.2.102")), "7000000000000000");
    EXPECT_EQ(Sim().Get(BindingColumn(6, "192.0.2.102")), "1") << "the mode goes back as read";
    EXPECT_TRUE(window.edtIpAddr->isEnabled());
    // After a successful Edit, the form clears itself for a new entry, and the IP field opens
    // again.
    EXPECT_TRUE(window.edtIpAddr->text().isEmpty());

    // A new binding on no port at all: the port list is sent, empty, in the request that
    // makes the row (a row made without it would hold an empty list as well).
    SetText(window, "edtIpAddr", "192.0.2.110");
    SetText(window, "edtMacAddr", "00005E005370");
    TickPorts(window, {});
    // Starts recording requests only now, so the Add's own sets are the only ones captured.
    WireLog wire(Sim());
    Click(window, "btnAdd");
    EXPECT_EQ(Stored(Sim(), BindingColumn(2, "192.0.2.110")), "00005E005370");
    EXPECT_TRUE(AllZero(Stored(Sim(), BindingColumn(4, "192.0.2.110"))));
    // Exactly one set may create the row; a second set carrying the ports would not pass this
    // check.
    const QList<WireLog::Request> made = wire.SetsOf(BindingColumn(2, "192.0.2.110"));
    ASSERT_EQ(made.size(), 1) << wire.Text().toStdString();
    const QString portsSent = made.front().Value(BindingColumn(4, "192.0.2.110"));
    ASSERT_FALSE(portsSent.isNull()) << "no port list sent: " << wire.Text().toStdString();
    // The port list goes out as 8 octets (16 hex digits), even when no port is ticked.
    EXPECT_EQ(portsSent.size(), 16) << portsSent.toStdString();
    EXPECT_TRUE(AllZero(portsSent)) << portsSent.toStdString();
    EXPECT_EQ(form->ListView1->ItemCount(), 4);

    // Deleting is checked on a different row from the one edited, so the edit above cannot mask a
    // failed delete.
    ASSERT_TRUE(SelectRow(*form, "192.0.2.101"));
    Click(window, "btnDelete");
    EXPECT_FALSE(Exists(Sim(), BindingColumn(3, "192.0.2.101")));
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // The window re-reads the table after the changes, and that read must succeed.
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
}

// The ACL status is the device's: on a device that refuses it, Add, Edit and Delete still
// go through, and its access flags are as before after each of them.
TEST_F(ProtectionWindows, IpMacBindingNeverWritesTheAclStatus)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TIPMACBindingForm");
    ASSERT_TRUE(form && form->Idle());
    auto& window = static_cast<TIPMACBindingForm&>(*form);
    // Snapshot of the form's per-column access flags. Each action below must leave them unchanged;
    // this shows that a refused ACL write never happened and never downgraded the form.
    const std::vector<int> flags = AccessFlags(*form);
    // Proves the device rejects writes to column 7, so any action that included it would fail.
    ASSERT_FALSE(Sim().Set(BindingColumn(7, "192.0.2.103"), "i", "1").Ok()) << "the device refuses the ACL status";

    SetText(window, "edtIpAddr", "192.0.2.111");
    SetText(window, "edtMacAddr", "00005E005371");
    TickPorts(window, {5});
    Click(window, "btnAdd");
    EXPECT_TRUE(Exists(Sim(), BindingColumn(3, "192.0.2.111")));
    EXPECT_EQ(AccessFlags(*form), flags);
    ASSERT_TRUE(SelectRow(*form, "192.0.2.111"));
    Click(window, "btnDelete");
    EXPECT_FALSE(Exists(Sim(), BindingColumn(3, "192.0.2.111")));
    EXPECT_EQ(AccessFlags(*form), flags);
    ASSERT_TRUE(SelectRow(*form, "192.0.2.103"));
    TickPorts(window, {9});
    Click(window, "btnEdit");
    // Port 9 is the top bit of the second octet: 0x80 there, every other octet zero.
    EXPECT_EQ(Stored(Sim(), BindingColumn(4, "192.0.2.103")), "0080000000000000");
    // Column 7 still holds the value the device had, since the Edit never sent it.
    EXPECT_EQ(Sim().Get(BindingColumn(7, "192.0.2.103")), "2");
    EXPECT_EQ(AccessFlags(*form), flags);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

TEST_F(ProtectionWindows, IpMacBindingChecksItsFields)
{
    // Each case breaks one field. The expected dialog names that field, and focus moves to it.
    const struct {
        const char* ip;
        const char* mac;
        const char* message;
        const char* focus;
    } cases[] = {
        {"192.0.2.300", "00005E005370", "Please input a valid ip", "edtIpAddr"},
        {"", "00005E005370", "Please input a valid ip", "edtIpAddr"},
        {"192.0.2.112", "00-11:22-33-44-55", "Invalid MAC address", "edtMacAddr"},
        {"192.0.2.112", "", "Invalid MAC address", "edtMacAddr"},
        {"192.0.2.112", "00005E00537G", "Invalid MAC address", "edtMacAddr"},
    };
    // One window serves every case; each case starts a fresh DialogRecorder, so counts are per
    // case.
    auto form = OpenTableWindow("TIPMACBindingForm");
    ASSERT_TRUE(form && form->Idle());
    for (const auto& c : cases) {
        DialogRecorder dialogs;
        SetText(*form, "edtIpAddr", c.ip);
        SetText(*form, "edtMacAddr", c.mac);
        Click(*form, "btnAdd");
        EXPECT_EQ(dialogs.Count(), 1) << c.ip << " " << c.mac;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.ip << " " << c.mac;
        // Focus must land on the field that failed, so the user can correct it at once.
        EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(), c.focus) << c.message;
    }
    // None of the refused Adds may have created a row on the device or in the list.
    EXPECT_FALSE(Exists(Sim(), BindingColumn(3, "192.0.2.112")));
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
}

// Pure arithmetic, no simulator. Each unit holds 64 ports: 65 becomes unit 2 port 1, and 768
// becomes unit 12 port 64. Zero and negative values give (0, 0).
TEST(PortSecurityDeletePorts, AStackPortIsAUnitAndAPortWithinIt)
{
    const struct {
        int global;
        int unit;
        int port;
    } cases[] = {{0, 0, 0}, {-3, 0, 0}, {1, 1, 1}, {5, 1, 5}, {64, 1, 64}, {65, 2, 1}, {70, 2, 6}, {768, 12, 64}};
    // The pair is compared as a whole, so a wrong unit and a wrong port show up in one failure.
    for (const auto& c : cases)
        EXPECT_EQ(TPrtSecDelCtrlForm::SplitPort(c.global), std::make_pair(c.unit, c.port)) << c.global;
}

// The read port shows as unit and port; Set writes the global port and starts the delete.
TEST_F(ProtectionWindows, PortSecurityDeleteSplitsThePortAndStartsTheDelete)
{
    DialogRecorder dialogs;
    // After the first read the fields show unit 1, port 5; the simulator's stored global port is
    // 5.
    auto form = OpenWindow<TPrtSecDelCtrlForm>();
    EXPECT_EQ(form->UnitEdit->text(), "1");
    EXPECT_EQ(form->PortEdit->text(), "5");
    // Only the port field is shown for editing; the unit and global-port fields stay hidden.
    EXPECT_FALSE(form->UnitEdit->isVisible());
    EXPECT_FALSE(form->edtPort->isVisible());
    // Only unit 1 is known to the window, with 28 ports; any other unit gives -1.
    EXPECT_EQ(form->UnitPortCount(1), 28);
    EXPECT_EQ(form->UnitPortCount(2), -1);
    EXPECT_EQ(form->UnitPortCount(65), -1);
    // Each pair writes a global port to the device, re-reads it, and expects the split shown. 70
    // splits to 2/6, and 0 to 0/0.
    for (const auto& [stored, unit, port] : {std::tuple{"70", "2", "6"}, std::tuple{"0", "0", "0"}}) {
        ASSERT_TRUE(Sim().Set(Scalar("11.113.1.4.2.15.3.2"), "i", stored).Ok());
        Click(*form, "btnRefresh");
        EXPECT_EQ(form->UnitEdit->text(), unit) << stored;
        EXPECT_EQ(form->PortEdit->text(), port) << stored;
    }

    // The window sends the port from PortEdit. With the unit reset to 1 by the refresh below, port
    // 5 becomes global 5.
    SetText(*form, "edtVlan", "v10");
    SetText(*form, "PortEdit", "5");
    SetText(*form, "edtMac", "00005E005399");
    Click(*form, "btnSet");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(Scalar("11.113.1.4.2.15.3.1")), "v10");
    EXPECT_EQ(Sim().Get(Scalar("11.113.1.4.2.15.3.2")), "5");
    EXPECT_EQ(Stored(Sim(), Scalar("11.113.1.4.2.15.3.3")), "00005E005399");
    // The action log records the delete command the window triggers after writing the three
    // values.
    EXPECT_TRUE(Sim().ActionLog().join('\n').contains("port-security-delete 2")) << Sim().ActionLog().join('|').toStdString();
    // After Set the window re-reads, so the unit field again shows 1 for global port 5.
    EXPECT_EQ(form->UnitEdit->text(), "1");
}

TEST_F(ProtectionWindows, PortSecurityDeleteRefusesWithItsMessages)
{
    // unitAfter and portAfter hold what the two fields show after each refusal. A port beyond unit
    // 1's 28 ports clears both fields to 0; other refusals leave what was typed.
    const struct {
        const char* vlan;
        const char* port;
        const char* mac;
        const char* message;
        const char* unitAfter;
        const char* portAfter;
    } cases[] = {
        {"", "5", "00005E005399", "You should input VLAN name.", "1", "5"},
        {"v10", "29", "00005E005399", "You should input valid port.", "0", "0"},
        {"v10", "0", "00005E005399", "You should input valid port.", "1", "0"},
        {"v10", "x", "00005E005399", "You should input valid port.", "1", "x"},
        {"v10", "5", "00005E00539", "You should input valid MAC address.", "1", "5"},
        {"v10", "5", "00:00:5E:00:53:99", "You should input valid MAC address.", "1", "5"},
    };
    // One window for all cases; the refusals must not write anything, which is checked after the
    // loop.
    auto form = OpenWindow<TPrtSecDelCtrlForm>();
    for (const auto& c : cases) {
        DialogRecorder dialogs;
        SetText(*form, "edtVlan", c.vlan);
        SetText(*form, "PortEdit", c.port);
        SetText(*form, "edtMac", c.mac);
        Click(*form, "btnSet");
        EXPECT_EQ(dialogs.Count(), 1) << c.message;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.vlan << " " << c.port << " " << c.mac;
        EXPECT_EQ(form->UnitEdit->text(), c.unitAfter) << c.port;
        EXPECT_EQ(form->PortEdit->text(), c.portAfter) << c.port;
    }
    // The VLAN name still holds the simulator's initial value, so no case got as far as a write.
    EXPECT_EQ(Sim().Get(Scalar("11.113.1.4.2.15.3.1")), "default");
    EXPECT_FALSE(Sim().ActionLog().join('\n').contains("port-security-delete"));
}

// The device keeps the falling threshold below the rising one: each order the window picks
// is the only one the device accepts.
TEST_F(ProtectionWindows, BastionWritesTheThresholdsInTheOrderTheDeviceAccepts)
{
    // The window opens with rising 80 and falling 60. The label beside the falling field mirrors
    // the device's current falling value.
    DialogRecorder dialogs;
    auto form = OpenWindow<TBastionCtrlForm>();
    EXPECT_EQ(form->edtRising->text(), "80");
    EXPECT_EQ(form->edtFalling->text(), "60");
    EXPECT_EQ(form->lbFalling->text(), "60");
    // Set stays disabled until at least one field's tick box is checked.
    EXPECT_FALSE(form->cbxCurrentState->isEnabled());
    EXPECT_FALSE(form->btnSet->isEnabled());
    Click(*form, "btnCheckAll");
    EXPECT_TRUE(form->btnSet->isEnabled());
    Click(*form, "btnClearCheck");
    EXPECT_FALSE(form->btnSet->isEnabled());
    // Ticking a single field is enough to enable Set; the second click undoes it for the steps
    // below.
    form->ckMode->click();
    EXPECT_TRUE(form->btnSet->isEnabled());
    form->ckMode->click();

    // Each threshold goes in a request of its own, the falling one first when it comes
    // down: one request with both would pass on this device whatever the order.
    const QString rising = Scalar("12.19.2.1");
    const QString falling = Scalar("12.19.2.2");
    // Starting at 80/60, 50/40 must lower the falling value first, because 50 rising over 60
    // falling would be refused. 90/70 then raises rising first, and 30/25 lowers falling first
    // again.
    const struct {
        const char* rising;
        const char* falling;
        bool fallingFirst;
    } steps[] = {{"50", "40", true}, {"90", "70", false}, {"30", "25", true}};
    // Both thresholds are ticked once, for all three steps.
    form->ckRising->click();
    form->ckFalling->click();
    for (const auto& s : steps) {
        SetText(*form, "edtRising", s.rising);
        SetText(*form, "edtFalling", s.falling);
        // A fresh log per step, so each step's two sets are counted alone.
        WireLog wire(Sim());
        Click(*form, "btnSet");
        EXPECT_EQ(Sim().Get(rising), s.rising) << form->StatusText().toStdString();
        EXPECT_EQ(Sim().Get(falling), s.falling) << form->StatusText().toStdString();
        EXPECT_EQ(form->lbFalling->text(), s.falling);
        const QList<WireLog::Request> sets = wire.Sets();
        ASSERT_EQ(sets.size(), 2) << wire.Text().toStdString();
        // With one set per request, the order is visible as the order of the requests.
        const QString first = s.fallingFirst ? falling : rising;
        const QString second = s.fallingFirst ? rising : falling;
        EXPECT_EQ(sets[0].Oids(), QStringList{first}) << s.rising << "/" << s.falling;
        EXPECT_EQ(sets[1].Oids(), QStringList{second}) << s.rising << "/" << s.falling;
        // The first request carries the value of the threshold it writes, not only its OID.
        EXPECT_EQ(sets[0].Value(first), s.fallingFirst ? s.falling : s.rising);
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// A mode change alone goes out alone: the thresholds and the alarm state are read-only here.
TEST_F(ProtectionWindows, BastionSendsTheTickedFieldsOnly)
{
    // Only the Mode column is writable on this simulator; the thresholds and the alarm state
    // refuse a write.
    ReadOnlyColumns modeOnly(BastionControlVars, {BastionControl::Mode});
    // Must run before the window opens, so the window talks to this simulator.
    const auto sim = OwnSim(modeOnly);
    DialogRecorder dialogs;
    auto form = OpenWindow<TBastionCtrlForm>();
    // The rising value is typed but not ticked, so it must not be sent.
    SetText(*form, "edtRising", "99");
    form->ckMode->click();
    Choose(*form, "cbxMode", "fuzzy");
    Click(*form, "btnSet");
    // The mode chosen as "fuzzy" is the one the device now holds.
    EXPECT_EQ(sim->Get(Scalar("12.19.2.3")), "2") << form->StatusText().toStdString();
    EXPECT_EQ(sim->Get(Scalar("12.19.2.1")), "80");
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    // The re-read after Set overwrites the untouched typed 99 with the device's 80.
    EXPECT_EQ(form->edtRising->text(), "80");

    // A refused write ends the sequence and shows the device's error: the rising threshold
    // goes first and is refused, so the mode and the alarm state after it are never sent.
    form->ckRising->click();
    // Rising, mode and alarm are now all ticked; rising is written first, and the device refuses
    // it.
    SetText(*form, "edtRising", "90");
    Choose(*form, "cbxMode", "strict");
    form->ckAlarm->click();
    Choose(*form, "cbxAlarm", "disabled");
    WireLog wire(*sim);
    Click(*form, "btnSet");
    // The refused write returns asynchronously, so the test waits for the window to settle before
    // checking the log.
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    const QList<WireLog::Request> sets = wire.Sets();
    // A single set in the log shows the sequence stopped at the first refusal.
    ASSERT_EQ(sets.size(), 1) << wire.Text().toStdString();
    EXPECT_EQ(sets.front().Oids(), QStringList{Scalar("12.19.2.1")});
    // The mode from the first half of the test is unchanged, since its write never went out.
    EXPECT_EQ(sim->Get(Scalar("12.19.2.3")), "2") << "the mode stays fuzzy";
    EXPECT_TRUE(form->StatusText().contains("Not Writable")) << form->StatusText().toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

TEST_F(ProtectionWindows, BastionThresholdsAreChecked)
{
    // Each case has one threshold out of the 20–100 range, or not a number; the rising value is
    // checked first.
    const struct {
        const char* rising;
        const char* falling;
        const char* message;
    } cases[] = {
        {"101", "40", "Rising Threshold should between 20-100"},
        {"19", "40", "Rising Threshold should between 20-100"},
        {"", "40", "Rising Threshold should between 20-100"},
        {"50", "abc", "Falling Threshold should between 20-100"},
        {"50", "0", "Falling Threshold should between 20-100"},
    };
    // Whatever an earlier test of the suite left there must stay: nothing is sent.
    const auto rising = Sim().Get(Scalar("12.19.2.1"));
    // Read from the shared simulator before the window opens, so the final comparison catches any
    // write.
    const auto falling = Sim().Get(Scalar("12.19.2.2"));
    auto form = OpenWindow<TBastionCtrlForm>();
    // Both fields are ticked, so validation runs on both before anything is sent.
    form->ckRising->click();
    form->ckFalling->click();
    for (const auto& c : cases) {
        DialogRecorder dialogs;
        SetText(*form, "edtRising", c.rising);
        SetText(*form, "edtFalling", c.falling);
        Click(*form, "btnSet");
        EXPECT_EQ(dialogs.Count(), 1) << c.rising << " " << c.falling;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.rising << " " << c.falling;
    }
    // Both thresholds match what was read before the window opened.
    EXPECT_EQ(Sim().Get(Scalar("12.19.2.1")), rising);
    EXPECT_EQ(Sim().Get(Scalar("12.19.2.2")), falling);
}

// An ARP spoofing gateway row, indexed by IP and MAC.
QString ArpColumn(int column, const char* ip, const char* mac)
{
    return GatewayColumn("12.62.3.1.1", column, ip, mac);
}

// A DHCP permit row, indexed the same way as the ARP rows.
QString PermitColumn(int column, const char* ip, const char* mac)
{
    return GatewayColumn("12.37.1.1.1", column, ip, mac);
}

// The shared simulator starts with two gateways; the label shows that count and follows each
// change.
TEST_F(ProtectionWindows, ArpGatewaysAreAddedAndDeleted)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TARPSpoofingPreventMgmtForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    EXPECT_EQ(Control<QLabel>(*form, "StaticText1")->text(), "2");
    // The ARP window's port grid has 64 boxes.
    EXPECT_EQ(form->PortGrid()->portBoxes.size(), 64);
    // This window has no Edit button at all; a gateway can only be added or deleted.
    EXPECT_EQ(form->findChild<QPushButton*>("btnEdit"), nullptr);

    // Rows are identified by both IP and MAC, matching the table's index.
    ASSERT_TRUE(SelectRow(*form, "192.0.2.254", "00005E0053FE"));
    EXPECT_EQ(TickedPorts(*form), (QList<int>{25, 26, 27, 28}));
    EXPECT_FALSE(Control<QLineEdit>(*form, "edtIpAddr")->isEnabled());
    // With a row selected, Add is disabled until the selection goes away.
    EXPECT_FALSE(form->RoleButton(TableForm::Role::Add)->isEnabled());
    Click(*form, "btnDelete");
    EXPECT_FALSE(Exists(Sim(), ArpColumn(4, "192.0.2.254", "00005E0053FE")));
    // The count label drops to 1 on the delete, and Add is enabled again.
    EXPECT_EQ(Control<QLabel>(*form, "StaticText1")->text(), "1");
    EXPECT_TRUE(form->RoleButton(TableForm::Role::Add)->isEnabled());

    SetText(*form, "edtIpAddr", "192.0.2.2");
    SetText(*form, "edtMacAddr", "00005E005302");
    TickPorts(*form, {1, 2, 28});
    Click(*form, "btnAdd");
    // This table stores 4 octets of ports. Ticks {1, 2, 28} give C0 in octet one and 0x10 in octet
    // four.
    EXPECT_EQ(Stored(Sim(), ArpColumn(3, "192.0.2.2", "00005E005302")), "C0000010");
    EXPECT_EQ(Sim().Get(ArpColumn(4, "192.0.2.2", "00005E005302")), "1");
    // One row deleted and one added leaves the count at the starting 2.
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// Without a ticked port the gateway is added by its status alone (the ports are read-only
// here), and the list still reads and shows its ports.
TEST_F(ProtectionWindows, ArpGatewayWithoutPortsIsAddedByItsStatusAlone)
{
    // Only the Status column is writable on this simulator; the port column refuses a write.
    ReadOnlyColumns statusOnly(ArpSpoofingPreventVars, {GatewayPorts::Status});
    const auto sim = OwnSim(statusOnly);
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TARPSpoofingPreventMgmtForm");
    ASSERT_TRUE(form && form->Idle());
    // Access flags taken after the first read; neither Add below may change them.
    const std::vector<int> flags = AccessFlags(*form);
    SetText(*form, "edtIpAddr", "192.0.2.3");
    SetText(*form, "edtMacAddr", "00005E005303");
    // No port is ticked, so the Add sends only the row status.
    Click(*form, "btnAdd");
    EXPECT_TRUE(Exists(*sim, ArpColumn(4, "192.0.2.3", "00005E005303"))) << form->StatusText().toStdString();
    EXPECT_EQ(AccessFlags(*form), flags);
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    // The port column stays in the shown list even though it refuses a write.
    EXPECT_TRUE(form->ListView1->ShownTable(false).header.contains("Ports"));

    // With a port ticked the ports go too: refused here, and the fields keep what was typed.
    SetText(*form, "edtIpAddr", "192.0.2.4");
    // Port 3 is ticked, so this Add sends the port list, which the device refuses.
    SetText(*form, "edtMacAddr", "00005E005304");
    TickPorts(*form, {3});
    Click(*form, "btnAdd");
    // The refused Add must leave no half-made row.
    EXPECT_FALSE(Exists(*sim, ArpColumn(4, "192.0.2.4", "00005E005304")));
    EXPECT_FALSE(form->StatusText().contains("Ok!")) << form->StatusText().toStdString();
    // What was typed stays for another try.
    EXPECT_EQ(Control<QLineEdit>(*form, "edtIpAddr")->text(), "192.0.2.4");
    // A refused write must not change the column access the form keeps.
    EXPECT_EQ(AccessFlags(*form), flags);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

TEST_F(ProtectionWindows, GatewayAndPermitChecksRefuseWithTheirMessages)
{
    // IP, MAC and port checks for both gateway-style windows. The ARP window uses two IP messages:
    // with three spaces for a malformed address, and with one for an octet over 255.
    const struct {
        const char* window;
        const char* ip;
        const char* mac;
        // An empty list leaves every box cleared, as TickPorts always clears first.
        std::initializer_list<int> ports;
        const char* message;
    } cases[] = {
        {"TARPSpoofingPreventMgmtForm", "192.0.2.", "00005E005305", {}, "Please input a valid   IP"},
        {"TARPSpoofingPreventMgmtForm", "192.0.2.x", "00005E005305", {}, "Please input a valid   IP"},
        {"TARPSpoofingPreventMgmtForm", "192.0.2.300", "00005E005305", {}, "Please input a valid IP"},
        {"TARPSpoofingPreventMgmtForm", "192.0.2.5", "00-00:5E-00-53-05", {}, "Invalid MAC address"},
        {"TFilterDHCPPermitForm", "192.0.2.7", "00005E005305", {}, "Please select a certain portlist to configure!"},
        {"TFilterDHCPPermitForm", "192.0.2.", "00005E005305", {1}, "Please input a valid IP"},
        {"TFilterDHCPPermitForm", "192.0.2.7", "00005E0053", {1}, "Invalid MAC address"},
    };
    for (const auto& c : cases) {
        // A fresh window per case, so a failed case cannot leave state for the next.
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        // Row count taken before the Add; a refused Add must leave it unchanged.
        const int rows = form->ListView1->ItemCount();
        DialogRecorder dialogs;
        SetText(*form, "edtIpAddr", c.ip);
        SetText(*form, "edtMacAddr", c.mac);
        TickPorts(*form, c.ports);
        Click(*form, "btnAdd");
        EXPECT_EQ(dialogs.Count(), 1) << c.window << " " << c.ip << " " << c.mac;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.window << " " << c.ip << " " << c.mac;
        EXPECT_EQ(form->ListView1->ItemCount(), rows) << c.window;
    }
}

TEST_F(ProtectionWindows, DhcpPermitsAreAddedOnTheirPorts)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TFilterDHCPPermitForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    // The DHCP permit window's port grid has 56 boxes.
    EXPECT_EQ(form->PortGrid()->portBoxes.size(), 56);
    ASSERT_TRUE(SelectRow(*form, "192.0.2.6", "00005E005311"));
    // The selected permit holds ports 1 through 8.
    EXPECT_EQ(TickedPorts(*form), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(Control<QLineEdit>(*form, "edtIpAddr")->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(*form, "edtMacAddr")->isEnabled());

    // Clearing the selection opens the IP and MAC fields again for a new entry.
    form->ListView1->clearSelection();
    SetText(*form, "edtIpAddr", "192.0.2.7");
    SetText(*form, "edtMacAddr", "00005E005312");
    TickPorts(*form, {9, 56});
    Click(*form, "btnAdd");
    // 56 ports are stored in 7 octets. Port 9 is 0x80 in octet two, and port 56 is the lowest bit
    // of octet seven.
    EXPECT_EQ(Stored(Sim(), PermitColumn(3, "192.0.2.7", "00005E005312")), "00800000000001");
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// Delete sends the status (destroy) alone: the ports are read-only here.
TEST_F(ProtectionWindows, DhcpPermitIsDeletedByItsStatusAlone)
{
    // Only Status is writable here, so a delete that also sent the ports would be refused.
    ReadOnlyColumns statusOnly(DhcpOfferPermitVars, {GatewayPorts::Status});
    const auto sim = OwnSim(statusOnly);
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TFilterDHCPPermitForm");
    ASSERT_TRUE(form && form->Idle());
    // Both rows are removed in turn, each by IP and MAC.
    for (const auto& [ip, mac] : {std::pair{"192.0.2.5", "00005E005310"}, std::pair{"192.0.2.6", "00005E005311"}}) {
        ASSERT_TRUE(SelectRow(*form, ip, mac));
        Click(*form, "btnDelete");
        EXPECT_FALSE(Exists(*sim, PermitColumn(4, ip, mac))) << form->StatusText().toStdString();
    }
    // Both the list and its count label show zero.
    EXPECT_EQ(form->ListView1->ItemCount(), 0);
    EXPECT_EQ(Control<QLabel>(*form, "StaticText1")->text(), "0");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// MAC-based access: the settings are written before the guest VLAN's name is checked; the
// name that the device has stays out of the write (it is read-only here).
TEST_F(ProtectionWindows, MbaKeepsTheGuestVlanNameUntilItIsDeleted)
{
    // The table named by this variable set is read-only in its Ports column on this simulator.
    ReadOnlyColumns portsOnly(MbaGuestVlanVars, {GuestVlanList::Ports});
    const auto sim = OwnSim(portsOnly);
    DialogRecorder dialogs;
    auto form = OpenWindow<TMBAControlForm>();
    EXPECT_EQ(form->Cbox_State->currentText(), "enabled");
    EXPECT_EQ(form->Cbox_Method->currentText(), "local");
    EXPECT_EQ(form->edtPassWord->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form->edtName->text(), "guest");
    EXPECT_EQ(form->Edit1->text(), "guest");
    // Edit1 shows the device's name; edtName is the editable copy. Both start as "guest".
    EXPECT_EQ(TickedPorts(*form), (QList<int>{25, 26, 27, 28}));
    EXPECT_EQ(form->PortGrid()->portBoxes.size(), 64);

    // Only the port list changes here, so the name check does not stop the write.
    TickPorts(*form, {20});
    Click(*form, "SetBtn");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // Port 20 falls in octet three (ports 17–24) as 0x10.
    EXPECT_EQ(Stored(*sim, Scalar("12.35.1.5")), "0000100000000000") << form->StatusText().toStdString();

    Choose(*form, "Cbox_State", "disabled");
    SetText(*form, "edtName", "lobby");
    Click(*form, "SetBtn");
    // Changing the name while the device still has one is refused with this dialog.
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.LastText(), "Can't change the VLAN name,delete previous name first!");
    // The test expects the settings column at "1" despite the refusal, so the settings write comes
    // before the name check.
    EXPECT_EQ(sim->Get(Scalar("12.35.1.1")), "1") << "the settings go first";
    EXPECT_EQ(sim->Get(Scalar("12.35.1.4")), "guest");

    // Delete triggers the guest-VLAN delete on the device, then clears the name fields and the
    // delete choice.
    Click(*form, "DelBtn");
    EXPECT_TRUE(sim->ActionLog().join('\n').contains("mba-guest-vlan-delete 2")) << sim->ActionLog().join('|').toStdString();
    EXPECT_EQ(sim->Get(Scalar("12.35.1.4")), "");
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_EQ(form->edtName->text(), "");
    EXPECT_EQ(form->cbxDel->currentText(), "none");
    // The status text never shows the password the window holds.
    EXPECT_FALSE(form->StatusText().contains("mba-local-pw"));
}

// Uses the shared simulator, whose settings must stay as they were.
TEST_F(ProtectionWindows, MbaRefusesAnEmptyPasswordAndWritesNothing)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TMBAControlForm>();
    Choose(*form, "Cbox_State", "disabled");
    SetText(*form, "edtPassWord", "");
    TickPorts(*form, {1});
    Click(*form, "SetBtn");
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.LastText(), "The Pssword can't be NULL!");
    // Both the state and the port list keep their earlier values, so the refusal wrote nothing.
    EXPECT_EQ(Sim().Get(Scalar("12.35.1.1")), "2");
    EXPECT_EQ(Stored(Sim(), Scalar("12.35.1.5")), "000000F000000000");

    // With no guest VLAN on the device, a new name is written with its ports.
    Click(*form, "DelBtn");
    // With the name gone from the device, a new one may be written.
    ASSERT_EQ(form->Edit1->text(), "");
    SetText(*form, "edtPassWord", "new-pw");
    SetText(*form, "edtName", "lobby");
    TickPorts(*form, {1});
    Click(*form, "SetBtn");
    // The count is still the one dialog from above; this Set raises none.
    EXPECT_EQ(dialogs.Count(), 1) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(Scalar("12.35.1.3")), "new-pw");
    EXPECT_EQ(Sim().Get(Scalar("12.35.1.4")), "lobby");
    EXPECT_EQ(Stored(Sim(), Scalar("12.35.1.5")), "8000000000000000");
    // The password is written, but it is never echoed into the status line.
    EXPECT_FALSE(form->StatusText().contains("new-pw"));
}

// The 802.1X guest VLAN: a different name replaces the device's, the same name stays out
// of the write (read-only here), Delete empties it.
TEST_F(ProtectionWindows, GuestVlanNameIsReplacedOrKept)
{
    // The shared simulator's guest VLAN starts as "visitors", on ports 6 and 8.
    DialogRecorder dialogs;
    auto form = OpenWindow<TGuestVlanForm>();
    EXPECT_EQ(form->edtName->text(), "visitors");
    EXPECT_EQ(form->Edit1->text(), "visitors");
    EXPECT_EQ(TickedPorts(*form), (QList<int>{6, 8}));
    SetText(*form, "edtName", "guests");
    TickPorts(*form, {1, 64});
    Click(*form, "SetBtn");
    EXPECT_EQ(Sim().Get(Scalar("12.30.1.1")), "guests");
    // Ports 1 and 64 are the first and last bits of the 8-octet list.
    EXPECT_EQ(Stored(Sim(), Scalar("12.30.1.2")), "8000000000000001");
    EXPECT_EQ(form->Edit1->text(), "guests");

    // After Delete the device's name is empty, and the window clears both the name and the ticks.
    Click(*form, "DelBtn");
    EXPECT_TRUE(Sim().ActionLog().join('\n').contains("guest-vlan-delete 2")) << Sim().ActionLog().join('|').toStdString();
    EXPECT_EQ(Sim().Get(Scalar("12.30.1.1")), "");
    EXPECT_EQ(form->edtName->text(), "");
    EXPECT_TRUE(TickedPorts(*form).isEmpty());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

TEST_F(ProtectionWindows, GuestVlanSameNameSendsThePortsOnly)
{
    // This simulator refuses writes to the column named here.
    ReadOnlyColumns portsOnly(GuestVlanSettingsVars, {GuestVlanList::Ports});
    const auto sim = OwnSim(portsOnly);
    DialogRecorder dialogs;
    auto form = OpenWindow<TGuestVlanForm>();
    TickPorts(*form, {2});
    Click(*form, "SetBtn");
    // Port 2 alone gives 0x40 in octet one. The same name is not re-sent, so the write passes on
    // this simulator.
    EXPECT_EQ(Stored(*sim, Scalar("12.30.1.2")), "4000000000000000") << form->StatusText().toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

} // namespace
