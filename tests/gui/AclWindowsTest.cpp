// What each ACL window checks before a write, and exactly what its writes carry.
#include "DedicatedWindowHarness.h"

#include "snmp/tables/AclMaskTables.h"
#include "snmp/tables/AclRuleTables.h"
#include "support/DialogRecorder.h"
#include "support/WireLog.h"

#include <QApplication>
#include <QFocusEvent>
#include <functional>

namespace {

using AclWindows = SimTest;
using Fill = std::function<void(TableForm&)>;

// Ports are numbered from 1, so port 1 ticks portBoxes[0]; boxes already ticked stay ticked and
// none is ever unticked here, so later calls only add ports.
void TickPorts(TableForm& form, std::initializer_list<int> ports)
{
    for (int port : ports)
        form.PortGrid()->portBoxes[port - 1]->setChecked(true);
}

// A new rule that passes every check of its window: keys, Permit and Row Status ticked
// on "permit" and "createAndGo", port 1.
Fill NewRule(const char* profile, const char* access, const char* profileEdit, const char* accessEdit)
{
    // The lambda copies the four pointers, so the arguments must outlive the Fill; every caller
    // passes string literals.
    return [=](TableForm& f) {
        SetText(f, profileEdit, profile);
        SetText(f, accessEdit, access);
        // Each rule window names its Permit and Row Status boxes differently, so every name is
        // tried and a name the window lacks is skipped; that lets one Fill serve the IP, IPv6 and
        // packet content rule windows.
        for (const char* check : {"cbxPermit", "cbxRow", "chkPermit", "chkRow"}) {
            if (auto* c = f.findChild<QCheckBox*>(check))
                c->setChecked(true);
        }
        // Choose is called only for a combo that exists, for the same reason: only one of the two
        // naming styles is present in any window.
        for (const char* permit : {"PermitComboBox", "cbbPermitComboBox"}) {
            if (f.findChild<QComboBox*>(permit))
                Choose(f, permit, "permit");
        }
        for (const char* status : {"RowComboBox", "cbbRowComboBox"}) {
            if (f.findChild<QComboBox*>(status))
                Choose(f, status, "createAndGo");
        }
        // Port 1 is the base port; cases that add ports keep it, so port 1 plus port 2 gives the
        // expected mask C000000000000000 and port 1 plus port 5 gives 8800000000000000.
        TickPorts(f, {1});
    };
}

// The second step runs after the first on the same form, so it overrides what the first set:
// Then(ipRule, text("AccessIDEdit", "")) empties the access ID that NewRule filled.
Fill Then(Fill first, Fill second)
{
    return [=](TableForm& f) {
        first(f);
        second(f);
    };
}

// Each refusal shows its message and sends nothing, not even a read.
TEST_F(AclWindows, ChecksRefuseWithTheWindowsMessagesAndSendNothing)
{
    // Access ID 9 makes each base rule pass; the duplicate-key cases swap it for 1 and expect the
    // duplicate message, so profile and access 1 together is the key those windows list.
    const Fill ipRule = NewRule("10", "9", "IPRuleEdit", "AccessIDEdit");
    const Fill ipv6Rule = NewRule("20", "9", "edtRuleID", "edtRuleAccessID");
    const Fill contentRule = NewRule("1", "9", "edtProfileID", "edtAccessID");
    // Each helper returns a Fill that copies its arguments, so the steps can be built now and run
    // later inside the loop.
    const auto text = [](const char* edit, const char* value) { return [=](TableForm& f) { SetText(f, edit, value); }; };
    const auto choose = [](const char* selector, const char* label) {
        return [=](TableForm& f) { Choose(f, selector, label); };
    };
    // Ticking with false unticks, which is how a case undoes a box that NewRule ticked.
    const auto tick = [](const char* check, bool ticked = true) { return [=](TableForm& f) { Tick(f, check, ticked); }; };
    // The steps are copied into a vector because the array behind an initializer_list dies with
    // the full expression, while the returned lambda is run later.
    const auto all = [](std::initializer_list<Fill> steps) {
        const std::vector<Fill> list(steps);
        return [list](TableForm& f) {
            for (const Fill& step : list)
                step(f);
        };
    };
    // what only labels failure output; message is compared exactly, including its spelling,
    // against the one dialog the click must raise.
    const struct {
        const char* window;
        const char* what;
        Fill fill;
        const char* button;
        const char* message;
    } cases[] = {
        {"TEthernetMaskInformationForm", "an ID that is listed", all({text("IDEdit", "4"), choose("RowStatusComBo", "createAndGo")}),
         "AddBtn", "There is already a record with the same Ethernet Mask ID. Please modified it."},
        {"TEthernetMaskInformationForm", "Row Status active", text("IDEdit", "100"), "AddBtn",
         "Row Status must be createAndGo."},
        {"TEthernetMaskInformationForm", "no ID", choose("RowStatusComBo", "createAndGo"), "AddBtn",
         "Mask ID must be set"},
        {"TEthernetMaskInformationForm", "an 11-digit destination",
         all({text("IDEdit", "100"), choose("RowStatusComBo", "createAndGo"), choose("MacMaskStateComBo", "dst-src-mac-addr"),
              text("MacMaskDstEdit", "00005E00530")}),
         "AddBtn", "Invalid MAC Address"},
        {"TIPMaskInformationForm", "an ID that is listed", all({text("IPIDEdit", "10"), choose("RowStatusComBo", "createAndGo")}),
         "BT_Add", "There is already a record with the same IP Mask ID. Please modified it."},
        {"TIPMaskInformationForm", "Row Status active", text("IPIDEdit", "100"), "BT_Add",
         "Row Status must be createAndGo."},
        {"TIPMaskInformationForm", "no ID", choose("RowStatusComBo", "createAndGo"), "BT_Add", "IP Mask ID must be set."},
        {"TIPMaskInformationForm", "a source that is no address",
         all({text("IPIDEdit", "100"), choose("IpAddMaskStateComboBox", "src-ip-addr"), text("IpAddMaskSrcEdit", "255.255.00.0")}),
         "BT_Add", "Please input a valid ip"},
        {"TIPMaskInformationForm", "a flag bit mask of 64",
         all({text("IPIDEdit", "100"), choose("UseProTypeComBo", "tcp"), choose("TCPFlagBitOptionComBo", "enable"),
              text("TCPFlagBitMaskEdit", "64")}),
         "BT_Add", "Please input a valid value"},
        {"TIPMaskInformationForm", "a protocol ID of three digits",
         all({text("IPIDEdit", "100"), choose("UseProTypeComBo", "protocolId"), choose("ProOptionComBo", "enable"),
              text("ProIDMaskEdit", "011")}),
         "BT_Add", "Invalid Mask!"},
        {"TIPMaskInformationForm", "a destination port mask of three digits",
         all({text("IPIDEdit", "100"), choose("UseProTypeComBo", "udp"), choose("UDPOptionComBo", "dst-addr"),
              text("TCPUDPDstPortMaskEdit", "FFF")}),
         "BT_Add", "Invalid Mask!"},
        {"TIPv6MaskInfoForm", "an ID that is listed", text("edtMaskID", "20"), "AddButton",
         "There is already a record with the same IPv6 Mask ID. Please modify it."},
        {"TIPv6MaskInfoForm", "no ID", [](TableForm&) {}, "AddButton", "IPv6 Mask ID must be set."},
        {"TIPv6MaskInfoForm", "Row Status active", all({text("edtMaskID", "100"), choose("cbxStatus", "active")}),
         "AddButton", "Row Status must be createAndGo."},
        {"TIPRuleForm", "a key that is listed", Then(ipRule, text("AccessIDEdit", "1")), "AddButton",
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."},
        {"TIPRuleForm", "Row Status not ticked", Then(ipRule, tick("cbxRow", false)), "AddButton",
         "Row State must be checked and set to createAndGo."},
        {"TIPRuleForm", "no access ID", Then(ipRule, text("AccessIDEdit", "")), "AddButton",
         "IP Rule Access ID must be set."},
        {"TIPRuleForm", "a ticked empty field", Then(ipRule, tick("cbxDscp")), "AddButton", "Some checked field is empty"},
        {"TIPRuleForm", "a ticked source that is no address",
         Then(ipRule, all({tick("cbxSourceIP"), text("SourceIPEdit", "192.0.2.1a")})), "AddButton",
         "Please input a valid ip"},
        {"TIPRuleForm", "a receive rate above 156249", Then(ipRule, all({tick("cbxRxRate"), text("RxRateEdit", "156250")})),
         "AddButton", "RX Rate should between 0-156249"},
        {"TIpv6RuleForm", "a key that is listed", Then(ipv6Rule, text("edtRuleAccessID", "1")), "AddButton",
         "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them."},
        {"TIpv6RuleForm", "source and destination both ticked",
         Then(ipv6Rule, all({tick("cbxRuleSrcIpv6addr"), tick("cbxRuleDstIpv6addr")})), "AddButton",
         "Can not support Source IP and Destination IP both"},
        {"TIpv6RuleForm", "a flow label of 7 digits",
         Then(ipv6Rule, all({tick("cbxRuleFlowlabel"), text("edtRuleFlowlabel", "0012345")})), "AddButton", "Invalid data!"},
        {"TIpv6RuleForm", "a flow label of 9 digits",
         Then(ipv6Rule, all({tick("cbxRuleFlowlabel"), text("edtRuleFlowlabel", "001234567")})), "AddButton",
         "Invalid data!"},
        {"TIpv6RuleForm", "a source of 31 digits",
         Then(ipv6Rule, all({tick("cbxRuleSrcIpv6addr"), text("edtRuleSrcIpv6addr", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")})), "AddButton",
         "Invalid Ipv6 Address value"},
        {"TIpv6RuleForm", "Permit not ticked", Then(ipv6Rule, tick("cbxPermit", false)), "AddButton",
         "Permit option must be checked."},
        {"TIpv6RuleForm", "DSCP and TOS together",
         Then(ipv6Rule, all({choose("EnableReplaceDSCPComboBox", "enabled"), tick("cbxEnableReplaceDSCP"),
                             tick("cbxRepTosState")})),
         "AddButton", "Only Can Set Replace DSCP or Replace Tos Each Time!"},
        {"TPacketContentRuleForm", "a key that is listed", Then(contentRule, text("edtAccessID", "1")), "btnAddButton",
         "Has already a record with the same Profile ID and Access ID. Please change eithor of them."},
        {"TPacketContentRuleForm", "no port",
         Then(contentRule, [](TableForm& f) { f.PortGrid()->portBoxes[0]->setChecked(false); }), "btnAddButton",
         "You must choose at least 1 port!"},
        {"TPacketContentRuleForm", "Permit not ticked", Then(contentRule, tick("chkPermit", false)), "btnAddButton",
         "Permit option must be checked."},
        {"TPacketContentRuleForm", "no profile ID", Then(contentRule, text("edtProfileID", "")), "btnAddButton",
         "Profile ID must be set."},
        {"TPacketContentRuleForm", "Edit on createAndGo",
         [](TableForm& f) {
             // Row 1/1 is selected first so that Edit works on a listed row; with Row Status on
             // createAndGo the window refuses, since Edit needs active.
             SelectRow(f, "1", "1");
             for (const char* check : {"chkPermit", "chkRow"})
                 Tick(f, check);
             Choose(f, "cbbPermitComboBox", "permit");
             Choose(f, "cbbRowComboBox", "createAndGo");
         },
         "btnEditButton", "Row State must be checked and set to active."},
    };
    // One recorder serves every case and is cleared per case.
    DialogRecorder dialogs;
    // Each case opens its own window, so controls set by an earlier case cannot leak into the
    // next.
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        // ASSERT ends the whole test at the first window that fails to open or settle, since later
        // cases would run on a broken form.
        ASSERT_TRUE(form && form->Idle()) << c.window;
        // Clearing after the open keeps dialogs raised while the window loads out of the count.
        dialogs.Clear();
        c.fill(*form);
        // The log starts after the fill and before the click, so only traffic caused by the button
        // is seen; the read done when the window opened is not counted.
        WireLog wire(Sim());
        Click(*form, c.button);
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window << ", " << c.what;
        // Exactly one dialog: a refusal that also raised a second message fails here.
        EXPECT_EQ(dialogs.Count(), 1) << c.window << ", " << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.window << ", " << c.what;
        // Empty means no request of any kind, not even the read a write might begin with.
        EXPECT_TRUE(wire.Requests().isEmpty()) << c.window << ", " << c.what << ": sent\n" << wire.Text().toStdString();
    }
}

// Edit (Set) writes by the Row Status the window shows: "destroy" destroys the row (the
// simulator refuses a destroy with other columns), anything else changes the row.
// The mask ID is checked when the field is left, as every constrained edit is: 512 passes,
// 513 is refused there and nothing goes out.
TEST_F(AclWindows, EthernetMaskIdIsCheckedWhenTheFieldIsLeft)
{
    // A null message means 512 must raise no dialog; the leading space in the second message
    // belongs to the expected text.
    const struct {
        const char* id;
        const char* message;   // null: accepted
    } cases[] = {{"512", nullptr}, {"513", " Please enter a number between 1 and 512!"}};
    // The window is opened once and both IDs are typed into the same field in turn.
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TEthernetMaskInformationForm");
    ASSERT_TRUE(form && form->Idle());
    for (const auto& c : cases) {
        dialogs.Clear();
        auto* edit = Control<QLineEdit>(*form, "IDEdit");
        SetText(*form, "IDEdit", c.id);
        WireLog wire(Sim());
        // A FocusOut with a Tab reason is sent straight to the edit, running the window's
        // leave-field check without moving real focus.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &left);
        // Accepted IDs expect zero dialogs; the last text is printed to show which dialog appeared
        // unexpectedly.
        EXPECT_EQ(dialogs.Count(), c.message ? 1 : 0) << c.id << ": " << dialogs.LastText().toStdString();
        if (c.message)
            EXPECT_EQ(dialogs.LastText(), c.message) << c.id;
        // Even a refused ID must not reach the wire, since the check happens before any write.
        EXPECT_TRUE(wire.Requests().isEmpty()) << c.id << ": sent\n" << wire.Text().toStdString();
    }
}

// Simulator rows change from case to case here: the first IPv6 rule case leaves two rows and the
// second, deleting 20.1, then expects one.
TEST_F(AclWindows, EditWritesWhatTheRowStatusSays)
{
    // first and second form the row key; second is null for tables with a one-part index, such as
    // IP masks.
    const struct {
        const char* window;
        const char* what;
        const char* first;
        const char* second;
        Fill fill;
        const char* button;
        const char* oid;        // under vendorArc
        // The OID ends with the row index, for example 12.9.3.4.1.3.21.1 for IPv6 rule 21/1, or
        // 12.9.3.10.1.1.12.2.1 for packet content rule 2/1.
        const char* stored;     // null: the row is gone
        // For the IP rule destroy case, three rows listed before and three after shows that the
        // row stays and only its fields are cleared.
        int rowsAfter;          // of the three or two listed before
    } cases[] = {
        {"TIPMaskInformationForm", "Set on destroy deletes", "12", nullptr,
         [](TableForm& f) { Choose(f, "RowStatusComBo", "destroy"); }, "SetBtn", "12.9.2.2.1.19.12", nullptr, 2},
        {"TIPRuleForm", "destroy ticked sends the Row Status alone and only clears the fields", "11", "1",
         [](TableForm& f) {
             Tick(f, "cbxRow");
             Choose(f, "RowComboBox", "destroy");
         },
         "EditButton", "12.9.3.2.1.22.11.1", nullptr, 3},
        {"TIpv6RuleForm", "active sends the ticked fields", "21", "1",
         [](TableForm& f) {
             Tick(f, "cbxRuleClass");
             SetText(f, "edtRuleClass", "9");
         },
         "EditButton", "12.9.3.4.1.3.21.1", "9", 2},
        {"TIpv6RuleForm", "destroy deletes", "20", "1", [](TableForm& f) { Choose(f, "RowComboBox", "destroy"); },
         "EditButton", "12.9.3.4.1.12.20.1", nullptr, 1},
        {"TPacketContentRuleForm", "active and ticked", "2", "1",
         [](TableForm& f) {
             Tick(f, "chkPermit");
             Tick(f, "chkRow");
             Choose(f, "cbbPermitComboBox", "permit");
         },
         "btnEditButton", "12.9.3.10.1.1.12.2.1", "2", 2},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        // A null second part becomes an empty QString, which selects by the first part alone.
        ASSERT_TRUE(SelectRow(*form, c.first, c.second ? QString::fromLatin1(c.second) : QString())) << c.window;
        c.fill(*form);
        Click(*form, c.button);
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window << ", " << c.what;
        // Dialogs are checked before clearing, so the first case also counts any dialog raised
        // while its window opened.
        EXPECT_EQ(dialogs.Count(), 0) << c.window << ", " << c.what << ": " << dialogs.LastText().toStdString();
        dialogs.Clear();
        // A stored value checks what the write set; otherwise the checked column must be gone,
        // meaning the row was deleted.
        if (c.stored) {
            EXPECT_EQ(Stored(Sim(), VendorOid(c.oid)), c.stored) << c.window << ", " << c.what;
        } else {
            EXPECT_FALSE(Exists(Sim(), VendorOid(c.oid))) << c.window << ", " << c.what << ": the row is still there";
        }
        // The list is read after the write, so the count shows the window reloaded the table.
        EXPECT_EQ(form->ListView1->ItemCount(), c.rowsAfter) << c.window << ", " << c.what;
        // After a write the window must leave no row selected.
        EXPECT_FALSE(form->RowSelected()) << c.window << ", " << c.what;
    }
    // The restart comes only after the loop, because the cases build on each other's changes to
    // the simulator's rows.
    RestartSim();
}

// Add creates the row with the columns the window's rules send and no other: every other
// writable column is read-only on this simulator, so one more column would fail the write.
TEST_F(AclWindows, AddSendsExactlyTheColumnsOfTheWindowsRules)
{
    // Profile 11 and access 2 form the index "11.2" given in the IP rule case.
    const Fill ipRule = NewRule("11", "2", "IPRuleEdit", "AccessIDEdit");
    // The expected pairs also show the encodings: enabled and createAndGo send 1, disabled sends
    // 2, permit sends 2 and deny sends 1.
    const AddCase cases[] = {
        {"TEthernetMaskInformationForm", "destination state, a source text and no destination", EthernetMaskVars, "100",
         [](TableForm& f) {
             // Mask state dst-mac-addr with an empty destination sends no MAC column at all, and
             // the typed source text is left out because the state excludes the source.
             SetText(f, "IDEdit", "100");
             Choose(f, "UseVLanComBo", "disabled");
             Choose(f, "MacMaskStateComBo", "dst-mac-addr");
             SetText(f, "MacAddMaskSourceEdit", "FFFFFFFFFFFF");
             Choose(f, "Use8021pComBo", "enabled");
             Choose(f, "UseEthTypeCombo", "disabled");
             Choose(f, "RowStatusComBo", "createAndGo");
         },
         {{EthernetMask::UseVlan, "2"}, {EthernetMask::MaskState, "2"}, {EthernetMask::Use8021p, "1"},
          {EthernetMask::UseEthernetType, "2"}, {EthernetMask::RowStatus, "1"}}},
        {"TIPMaskInformationForm", "tcp on destination ports", IpMaskVars, "100",
         [](TableForm& f) {
             // UseVlan 1, UseDscp 2 and TcpFlagBit 2 are expected although never chosen, so the
             // window sends them from its defaults.
             SetText(f, "IPIDEdit", "100");
             Choose(f, "UseProTypeComBo", "tcp");
             Choose(f, "TCPOptionComBo", "dst-addr");
             SetText(f, "TCPUDPDstPortMaskEdit", "FFFF");
             // The source port mask is typed but TCP option dst-addr sends only
             // DestinationPortMask.
             SetText(f, "TCPUDPSrcMaskEdit", "00FF");
             Choose(f, "RowStatusComBo", "createAndGo");
         },
         {{IpMask::UseVlan, "1"}, {IpMask::UseDscp, "2"}, {IpMask::ProtocolType, "4"}, {IpMask::TcpOption, "2"},
          {IpMask::DestinationPortMask, "FFFF"}, {IpMask::TcpFlagBit, "2"}, {IpMask::RowStatus, "1"}}},
        {"TIPMaskInformationForm", "tcp with the largest flag bit mask, 63", IpMaskVars, "102",
         [](TableForm& f) {
             // 63 is the largest flag bit mask accepted; the refusal test shows 64 is refused.
             SetText(f, "IPIDEdit", "102");
             Choose(f, "UseProTypeComBo", "tcp");
             Choose(f, "TCPFlagBitOptionComBo", "enable");
             SetText(f, "TCPFlagBitMaskEdit", "63");
             Choose(f, "RowStatusComBo", "createAndGo");
         },
         {{IpMask::UseVlan, "1"}, {IpMask::UseDscp, "2"}, {IpMask::ProtocolType, "4"}, {IpMask::TcpOption, "1"},
          {IpMask::TcpFlagBit, "1"}, {IpMask::TcpFlagBitMask, "63"}, {IpMask::RowStatus, "1"}}},
        {"TIPMaskInformationForm", "protocol ID", IpMaskVars, "101",
         [](TableForm& f) {
             // protocolId sends ProtocolType 6 along with its option and ID.
             SetText(f, "IPIDEdit", "101");
             Choose(f, "UseProTypeComBo", "protocolId");
             Choose(f, "ProOptionComBo", "enable");
             SetText(f, "ProIDMaskEdit", "17");
             // The icmp choice sends nothing when the protocol type is protocolId.
             Choose(f, "cbb_icmp", "type");
             Choose(f, "RowStatusComBo", "createAndGo");
         },
         {{IpMask::UseVlan, "1"}, {IpMask::UseDscp, "2"}, {IpMask::ProtocolType, "6"}, {IpMask::ProtocolIdOption, "1"},
          {IpMask::ProtocolId, "17"}, {IpMask::RowStatus, "1"}}},
        {"TIPv6MaskInfoForm", "udp on source ports", Ipv6MaskVars, "100",
         [](TableForm& f) {
             // RowStatus 1 is expected although this window is never given a Row Status here.
             SetText(f, "edtMaskID", "100");
             Choose(f, "ProtoTypeCombo", "udp");
             Choose(f, "UDPOptionCombo", "src-addr");
             SetText(f, "SourcePortEdit", "FFFF");
             // The destination port text is dropped because the UDP option is src-addr.
             SetText(f, "DstPortEdit", "00FF");
         },
         {{Ipv6Mask::Class, "2"}, {Ipv6Mask::FlowLabel, "2"}, {Ipv6Mask::RowStatus, "1"}, {Ipv6Mask::ProtocolType, "3"},
          {Ipv6Mask::UdpOption, "3"}, {Ipv6Mask::SourcePortMask, "FFFF"}}},
        {"TIPRuleForm", "udp leaves flag bits and protocol ID out", IpRuleVars, "11.2",
         Then(ipRule,
              [](TableForm& f) {
                  // Flag bits and protocol ID are ticked and filled, yet udp leaves both out, and
                  // the ticked protocol box adds no column to the expected set.
                  for (const char* check : {"cbxProtocol", "cbxFBs", "cbxProtocolID", "cbxSourcePort"})
                      Tick(f, check);
                  Choose(f, "ProtocolComboBox", "udp");
                  SetText(f, "FlagEdit", "5");
                  SetText(f, "ProtocolIDEdit", "17");
                  SetText(f, "SourcePortEdit", "53");
                  TickPorts(f, {2});
              }),
         {{IpRule::SourcePort, "53"}, {IpRule::Permit, "2"}, {IpRule::Port, "C000000000000000"}, {IpRule::RowStatus, "1"}}},
        {"TIpv6RuleForm", "priority disabled", Ipv6RuleVars, "21.2",
         Then(NewRule("21", "2", "edtRuleID", "edtRuleAccessID"),
              [](TableForm& f) {
                  Tick(f, "cbxRuleClass");
                  SetText(f, "edtRuleClass", "7");
                  // Ticking Enable Priority without choosing a value sends 2, the disabled value.
                  Tick(f, "cbxEnablePriority");
              }),
         {{Ipv6Rule::Class, "7"}, {Ipv6Rule::EnablePriority, "2"}, {Ipv6Rule::Permit, "2"},
          {Ipv6Rule::Port, "8000000000000000"}, {Ipv6Rule::RowStatus, "1"}}},
        {"TIpv6RuleForm", "priority enabled", Ipv6RuleVars, "21.3",
         Then(NewRule("21", "3", "edtRuleID", "edtRuleAccessID"),
              [](TableForm& f) {
                  // With priority enabled, Priority and ReplacePriority are sent as well, and
                  // Class is absent because it is not ticked.
                  Tick(f, "cbxEnablePriority");
                  Choose(f, "PriorityComboBox", "enabled");
                  Tick(f, "cbxPriority");
                  SetText(f, "PriorityEdit", "5");
                  Tick(f, "cbxReplacePriority");
                  Choose(f, "ReplaceComboBox", "enabled");
              }),
         {{Ipv6Rule::EnablePriority, "1"}, {Ipv6Rule::Priority, "5"}, {Ipv6Rule::ReplacePriority, "1"},
          {Ipv6Rule::Permit, "2"}, {Ipv6Rule::Port, "8000000000000000"}, {Ipv6Rule::RowStatus, "1"}}},
        {"TPacketContentRuleForm", "a ticked field that is off stays out", PacketContentRuleVars, "2.2",
         Then(NewRule("2", "2", "edtProfileID", "edtAccessID"),
              [](TableForm& f) {
                  // A 12-digit MAC without separators is sent as typed.
                  Tick(f, "chkSourceMac");
                  SetText(f, "edtSrcMac", "00005E005399");
                  Tick(f, "chkPriority");
                  SetText(f, "edtPriorityEdit", "3");
                  // Enable Priority is ticked but set to disabled, so it sends 2 and the ticked
                  // Priority of 3 stays out.
                  Tick(f, "chk_EnablePrio");
                  Choose(f, "cbb_EnablePrio", "disabled");
                  Choose(f, "cbbPermitComboBox", "deny");
                  TickPorts(f, {5});
              }),
         {{PacketContentRule::SourceMac, "00005E005399"}, {PacketContentRule::EnablePriority, "2"},
          {PacketContentRule::Permit, "1"}, {PacketContentRule::Port, "8800000000000000"},
          {PacketContentRule::RowStatus, "1"}}},
    };
    // The shared recorder is handed to each case, so dialogs are judged inside
    // ExpectAddSendsExactly.
    DialogRecorder dialogs;
    for (const AddCase& c : cases)
        ExpectAddSendsExactly(c, dialogs);
}

} // namespace
