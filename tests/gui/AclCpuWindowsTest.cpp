// The Ethernet rule window and the CPU interface filtering windows: what each checks
// before a write, exactly what its writes carry, and what it does with a selected row.
#include "DedicatedWindowHarness.h"

#include "snmp/tables/AclRuleTables.h"
#include "snmp/tables/CpuFilterTables.h"
#include "support/DialogRecorder.h"
#include "support/WireLog.h"

#include <QApplication>
#include <QRegularExpression>
#include <functional>
#include <tuple>

namespace {

using AclCpuWindows = SimTest;
using Step = std::function<void(TableForm&)>;

// Steps that fill a window the way a user does, by the controls' names.
Step Text(const char* edit, const QString& value)
{
    // The name and value are captured by copy, so the step can run later against whichever window
    // the case opens.
    return [=](TableForm& f) { SetText(f, edit, value); };
}

Step Pick(const char* selector, const char* label)
{
    // The label is given as Latin-1 and converted once, when the step runs.
    return [=](TableForm& f) { Choose(f, selector, QString::fromLatin1(label)); };
}

Step Ticked(const char* check, bool ticked = true)
{
    // ticked defaults to true. Passing false unticks a box that NewRule ticked, which is how the
    // cases drop Permit or Row Status.
    return [=](TableForm& f) { Tick(f, check, ticked); };
}

// A ticked field with its value.
Step TickedText(const char* check, const char* edit, const QString& value)
{
    // The box is ticked and its field filled in one step, the pair a rule window needs before it
    // takes the field into a check or a write.
    return [=](TableForm& f) {
        Tick(f, check);
        SetText(f, edit, value);
    };
}

Step Port(int port, bool ticked = true)
{
    // Ports are numbered from 1 while portBoxes is zero-based. In the expected port lists, port 1
    // is the top bit, giving "8000000000000000". Port 28 is bit 27 from the top, the lowest bit of
    // hex digit 6, giving "8000001000000000". Ports 1 and 9 give "8080000000000000".
    return [=](TableForm& f) { f.PortGrid()->portBoxes[port - 1]->setChecked(ticked); };
}

Step Row(const char* first, const char* second = nullptr)
{
    return [=](TableForm& f) {
        // A missing row fails the test, but the remaining steps still run. The mask windows have a
        // single key and pass no second one, which becomes an empty QString.
        EXPECT_TRUE(SelectRow(f, QString::fromLatin1(first), second ? QString::fromLatin1(second) : QString()))
            << first;
    };
}

Step Steps(std::initializer_list<Step> steps)
{
    // The initializer_list is copied into a vector because its backing array lives only as long as
    // the call, while the returned step runs later.
    return [list = std::vector<Step>(steps)](TableForm& f) {
        // Steps run in the order given, so a later step can undo an earlier one, as
        // Ticked("cbxRow", false) after NewRule does.
        for (const Step& step : list)
            step(f);
    };
}

// A new rule with its keys, Permit and Row Status ticked on their start values ("permit",
// "createAndGo") and port 1: it passes every check of its window.
Step NewRule(const char* window, const char* profile, const char* access)
{
    // Each rule window names its key edits and its Permit and Row Status boxes differently, so the
    // names are chosen by window.
    const QString name = QString::fromLatin1(window);
    // Only the packet content rule window uses ProfileID_Edit, AccessID_Edit, PermitCBox and
    // StatusCBox.
    if (name == QLatin1String("TCPUUserMaskRuleForm"))
        return Steps({Text("ProfileID_Edit", profile), Text("AccessID_Edit", access), Ticked("PermitCBox"),
                      Ticked("StatusCBox"), Port(1)});
    const bool ipRule = name == QLatin1String("TCPUIPRuleForm");
    const bool ipv6Rule = name == QLatin1String("TCPUFilterIPV6RuleForm");
    // The CPU IP rule window's keys are IPRuleEdit and AccessIDEdit, and the IPv6 rule window's
    // are ProfileIDEdit and AccessEdit. Every other window uses MaskIDEdit and AccessEdit. All of
    // these windows use cbxPermit and cbxRow.
    return Steps({Text(ipRule ? "IPRuleEdit" : ipv6Rule ? "ProfileIDEdit" : "MaskIDEdit", profile),
                  Text(ipRule ? "AccessIDEdit" : "AccessEdit", access), Ticked("cbxPermit"), Ticked("cbxRow"),
                  Port(1)});
}

Step NewRule(const char* window, const char* profile, const char* access, Step more)
{
    // more runs after the base steps, so it can untick or re-pick what NewRule set.
    return Steps({NewRule(window, profile, access), std::move(more)});
}

// Each refusal shows its message and sends nothing, not even a read, and the access flags
// are as they were.
TEST_F(AclCpuWindows, ChecksRefuseWithTheWindowsMessagesAndSendNothing)
{
    // The rule window names are kept in short constants because many cases, and the NewRule calls
    // inside them, repeat them.
    const char* const eth = "TEthernetInformationRuleForm";
    const char* const cpuEth = "TCPUEthernetInformationRuleForm";
    const char* const cpuIp = "TCPUIPRuleForm";
    const char* const cpuContent = "TCPUUserMaskRuleForm";
    const char* const cpuIpv6 = "TCPUFilterIPV6RuleForm";
    const struct {
        const char* window;
        const char* what;
        // fill runs on a freshly opened window and leaves it in the state that the button must
        // refuse.
        Step fill;
        // The object name of the button to click; it differs from window to window.
        const char* button;
        // The message is compared in full, spelling included, with the text of the one dialog the
        // refusal shows.
        const char* message;
    } cases[] = {
        {eth, "a key that is listed", NewRule(eth, "4", "2"), "AddButton",
         "Has already a record with the same Mask ID and Access ID. Please change eithor of them."},
        {eth, "Row Status not ticked", NewRule(eth, "4", "9", Ticked("cbxRow", false)), "AddButton",
         "Row State must be checked and set to createAndGo."},
        {eth, "Row Status active", NewRule(eth, "4", "9", Pick("RowComboBox", "active")), "AddButton",
         "Row State must be checked and set to createAndGo."},
        {eth, "no mask ID", NewRule(eth, "", "9"), "AddButton", "Mask ID must be set."},
        {eth, "no access ID", NewRule(eth, "4", ""), "AddButton", "Access ID must be set."},
        {eth, "a ticked empty VLAN", NewRule(eth, "4", "9", Ticked("cbxVlan")), "AddButton", "Some check field is empty"},
        {eth, "a ticked Enable Replace Dscp without a choice",
         NewRule(eth, "4", "9", Steps({Ticked("cbxEnableReplaceDscp"), Pick("cbbEnableReplaceDscp", "")})),
         "AddButton", "Some check field is empty"},
        {eth, "a source MAC of 13 digits", NewRule(eth, "4", "9", TickedText("cbxSource", "SourceMACEdit", "00005E0053011")),
         "AddButton", "Invalid MAC Address"},
        {eth, "a destination MAC with colons",
         NewRule(eth, "4", "9", TickedText("cbxDestination", "DestMACEdit", "00:00:5E:00")), "AddButton",
         "Invalid MAC Address"},
        {eth, "an Ethernet type of three digits", NewRule(eth, "4", "9", TickedText("cbxEtherType", "EthTypeEdit", "800")),
         "AddButton", "Invalid Ethernet Type"},
        {eth, "an Ethernet type that is no number",
         NewRule(eth, "4", "9", TickedText("cbxEtherType", "EthTypeEdit", "08G0")), "AddButton", "Invalid Ethernet Type"},
        {eth, "a priority of 8", NewRule(eth, "4", "9", TickedText("cbxPriority", "PriorityEdit", "8")), "AddButton",
         "Priority value should between 0-7"},
        {eth, "a receive rate above 156249", NewRule(eth, "4", "9", TickedText("cbxRxRate", "RxRateEdit", "156250")),
         "AddButton", "Rx Rate should between 0-156249"},
        {eth, "Edit of a ticked empty Permit", Steps({Row("4", "1"), Ticked("cbxPermit"), Pick("PermitComboBox", "")}),
         "EditButton", "Some check field is empty"},
        {"TCPUEthernetInformationForm", "an ID that is listed", Text("IDEdit", "1"), "AddBtn",
         "There is already a record with the same Ethernet Mask ID. Please modified it."},
        {"TCPUEthernetInformationForm", "Row Status active", Steps({Text("IDEdit", "3"), Pick("RowStatusComBo", "active")}),
         "AddBtn", "Row Status must be createAndGo."},
        {"TCPUEthernetInformationForm", "an 11-digit source",
         Steps({Text("IDEdit", "3"), Pick("MacMaskStateComBo", "src-mac-addr"), Text("MacAddMaskSourceEdit", "FFFFFFFFFFF")}),
         "AddBtn", "Invalid MAC Address"},
        {"TCPUIPMaskInformationForm", "no ID", Pick("RowStatusComBo", "createAndGo"), "BT_Add", "IP Mask ID must be set."},
        {"TCPUIPMaskInformationForm", "an ID that is listed",
         Steps({Text("IPIDEdit", "2"), Pick("RowStatusComBo", "createAndGo")}), "BT_Add",
         "There is already a record with the same IP Mask ID. Please modified it."},
        {"TCPUIPMaskInformationForm", "Row Status active", Text("IPIDEdit", "3"), "BT_Add", "Row Status must be createAndGo."},
        {"TCPUIPMaskInformationForm", "a protocol ID mask of 256",
         Steps({Text("IPIDEdit", "3"), Pick("UseProTypeComBo", "protocolId"), Text("ProtoIDEdit", "256")}), "BT_Add",
         "Please input a valid value"},
        {"TCPUIPMaskInformationForm", "a user mask of 7 digits",
         Steps({Text("IPIDEdit", "3"), Pick("UseProTypeComBo", "protocolId"), Pick("ProOptionComBo", "enable"),
                Text("ProIDMaskEdit", "FFFFFFF")}),
         "BT_Add", "Invalid Mask!"},
        {"TCPUIPMaskInformationForm", "a destination that is no address",
         Steps({Text("IPIDEdit", "3"), Pick("IpAddMaskStateComboBox", "dst-ip-addr"), Text("IpAddMaskDstEdit", "1.1.1")}),
         "BT_Add", "Please input a valid ip"},
        {"TCPUIPMaskInformationForm", "a source port mask of five digits",
         Steps({Text("IPIDEdit", "3"), Pick("UseProTypeComBo", "udp"), Pick("UDPOptionComBo", "src-addr"),
                Text("TCPUDPSrcMaskEdit", "FFFFF")}),
         "BT_Add", "Invalid Mask!"},
        {"TCPUUserMaskInfoForm", "no ID", [](TableForm&) {}, "AddButton", "Payload Entry ID must be set."},
        {"TCPUUserMaskInfoForm", "an ID that is listed", Text("Edit1", "2"), "AddButton",
         "Payload Entry ID must be different."},
        {"TCPUUserMaskInfoForm", "Row Status active", Steps({Text("Edit1", "3"), Pick("ComboBox1", "active")}), "AddButton",
         "Row State must be createAndGo."},
        {"TCPUUserMaskInfoForm", "a zero and a G", Steps({Text("Edit1", "3"), Text("Edit5", "0A"), Text("Edit3", "0G")}),
         "AddButton", "Filtered Port(s) [16 to 31] can not contain invalid character(s)."},
        {"TCPUUserMaskInfoForm", "a G as the last character",
         Steps({Text("Edit1", "3"), Text("Edit7", "0123456789ABCDEF0123456789ABCDEG")}), "AddButton",
         "Filtered Port(s) [64 to 79] can not contain invalid character(s)."},
        {"TCPUUserMaskInfoForm", "33 digits", Steps({Text("Edit1", "3"), Text("Edit6", QString(33, QLatin1Char('F')))}),
         "AddButton", "Filtered Port(s) [48 to 63] can not contain invalid character(s)."},
        {cpuEth, "a key that is listed", NewRule(cpuEth, "2", "2"), "AddButton",
         "Has already a record with the same Mask ID and Access ID. Please change eithor of them."},
        {cpuEth, "a ticked empty 802.1p", NewRule(cpuEth, "2", "5", Ticked("cbxIEEE802dot1P")), "AddButton",
         "Some check field is empty"},
        {cpuEth, "a source MAC with hyphens",
         NewRule(cpuEth, "2", "5", TickedText("cbxSource", "SourceMACEdit", "00-00-5E-00")), "AddButton",
         "Invalid MAC Address"},
        {cpuEth, "an Ethernet type of two digits", NewRule(cpuEth, "2", "5", TickedText("cbxEtherType", "EthTypeEdit", "08")),
         "AddButton", "Invalid Ethernet Type"},
        {cpuIp, "a key that is listed", NewRule(cpuIp, "1", "2"), "AddButton",
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."},
        {cpuIp, "no profile ID", NewRule(cpuIp, "", "5"), "AddButton", "IP Rule ID must be set."},
        {cpuIp, "no access ID", NewRule(cpuIp, "1", ""), "AddButton", "IP Rule Access ID must be set."},
        {cpuIp, "a ticked empty type", NewRule(cpuIp, "1", "5", Ticked("chk_Type")), "AddButton",
         "Some checked field is empty"},
        {cpuIp, "a ticked source that is no address",
         NewRule(cpuIp, "1", "5", TickedText("cbxSourceIP", "SourceIPEdit", "192.168.00.1")), "AddButton",
         "Please input a valid ip"},
        {cpuIp, "a user mask of four digits", NewRule(cpuIp, "1", "5", TickedText("cbxUserMask", "UserMaskEdit", "FFFF")),
         "AddButton", "Invalid User Mask"},
        {cpuIp, "Row Status not ticked", NewRule(cpuIp, "1", "5", Ticked("cbxRow", false)), "AddButton",
         "Row State must be checked and set to createAndGo."},
        {cpuContent, "no profile ID", NewRule(cpuContent, "", "5"), "AddButton", "Profile ID must be set."},
        {cpuContent, "a key that is listed", NewRule(cpuContent, "2", "1"), "AddButton",
         "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them."},
        {cpuContent, "Row Status not ticked", NewRule(cpuContent, "2", "5", Ticked("StatusCBox", false)), "AddButton",
         "Row State must be checked and set to createAndGo."},
        {cpuContent, "a ticked field with a G",
         NewRule(cpuContent, "2", "5", Steps({Text("Edit1", "0G"), TickedText("CheckBox3", "Edit3", "00FG")})), "AddButton",
         "Packet(s) Offset [32 to 47] can not contain invalid character(s)."},
        {cpuContent, "Edit of a ticked field with a G",
         Steps({Row("2", "1"), TickedText("CheckBox5", "Edit5", "G")}), "OperButton",
         "Packet(s) Offset [64 to 79] can not contain invalid character(s)."},
        {cpuIpv6, "a key that is listed", NewRule(cpuIpv6, "1", "2"), "btnAddButton",
         "Has already a record with the same Profile ID and Access ID. Please change eithor of them."},
        {cpuIpv6, "no access ID", NewRule(cpuIpv6, "1", ""), "btnAddButton", "Access ID must be set."},
        {cpuIpv6, "no port", NewRule(cpuIpv6, "1", "5", Port(1, false)), "btnAddButton", "You must choose at least 1 port!"},
        {cpuIpv6, "Permit not ticked", NewRule(cpuIpv6, "1", "5", Ticked("cbxPermit", false)), "btnAddButton",
         "Permit option must be checked."},
        {cpuIpv6, "a ticked empty destination", NewRule(cpuIpv6, "1", "5", Ticked("cbxDestination")), "btnAddButton",
         "Some check field is empty"},
        {cpuIpv6, "Row Status active", NewRule(cpuIpv6, "1", "5", Pick("RowComboBox", "active")), "btnAddButton",
         "Row State must be checked and set to createAndGo."},
    };
    // dialogs counts the message boxes shown while it lives and keeps the last one's text. It is
    // cleared per case so that only the case's own refusal is counted.
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        // A fresh window for each case keeps one case's filled fields from carrying over into the
        // next.
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        // The flags are taken before filling, so the comparison after the refusal shows the failed
        // attempt changed none of them.
        const std::vector<int> flags = AccessFlags(*form);
        // Clearing after the window has opened means any message shown while it loaded is not
        // counted against the case.
        dialogs.Clear();
        c.fill(*form);
        // The log starts just before the click, so it holds only what the click and its aftermath
        // sent.
        WireLog wire(Sim());
        Click(*form, c.button);
        // The refusal is checked only once the window is idle, so any request the click might
        // start would be in the log. ASSERT stops the case on a timeout, because the later checks
        // would then mean nothing.
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window << ", " << c.what;
        // Exactly one dialog: the refusal itself, with no second message from a write that failed.
        EXPECT_EQ(dialogs.Count(), 1) << c.window << ", " << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.window << ", " << c.what;
        // On failure the whole wire text is printed, to show what was sent when nothing should
        // have been.
        EXPECT_TRUE(wire.Requests().isEmpty()) << c.window << ", " << c.what << ": sent\n" << wire.Text().toStdString();
        EXPECT_EQ(AccessFlags(*form), flags) << c.window << ", " << c.what;
    }
}

// Add creates the row with the columns the window's rules send and no other: every other
// writable column is read-only on this simulator, so one more column would fail the write.
TEST_F(AclCpuWindows, AddSendsExactlyTheColumnsOfTheWindowsRules)
{
    const char* const eth = "TEthernetInformationRuleForm";
    // The IPv6 addresses are written as 32 hex digits without colons, the form the IPv6 edits are
    // filled with here.
    const QString ipv6Source = QStringLiteral("20010DB8000000000000000000000001");
    const QString ipv6Destination = QStringLiteral("20010DB80000000000000000000000FF");
    // Each case gives the window, a description, the table's variables, the instance of the new
    // row, the steps that fill it and the exact column values the write must carry. The instance
    // is "mask.access" for a rule and a single ID for a mask. The Permit choices reach the wire as
    // 2 for permit, 1 for deny and 3 for mirror.
    const AddCase cases[] = {
        {eth, "only Permit and Row Status ticked", EthernetRuleVars, "5.2", NewRule(eth, "5", "2"),
         {{EthernetRule::Permit, "2"}, {EthernetRule::Port, "8000000000000000"}, {EthernetRule::RowStatus, "1"}}},
        {eth, "MAC, priority and receive rate", EthernetRuleVars, "6.1",
         NewRule(eth, "6", "1",
                 Steps({TickedText("cbxSource", "SourceMACEdit", "00005E0053AA"), Ticked("cbxEablePriority"),
                        Pick("EnablePriorityComboBox", "enabled"), TickedText("cbxPriority", "PriorityEdit", "6"),
                        TickedText("cbxRxRate", "RxRateEdit", "2048"), Pick("PermitComboBox", "mirror"), Port(28)})),
         {{EthernetRule::SourceMac, "00005E0053AA"}, {EthernetRule::EnablePriority, "1"}, {EthernetRule::Priority, "6"},
          {EthernetRule::Permit, "3"}, {EthernetRule::Port, "8000001000000000"}, {EthernetRule::RowStatus, "1"},
          {EthernetRule::RxRate, "2048"}}},
        {"TCPUEthernetInformationForm", "a source mask", CpuEthernetMaskVars, "3",
         Steps({Text("IDEdit", "3"), Pick("MacMaskStateComBo", "src-mac-addr"), Text("MacAddMaskSourceEdit", "FFFFFFFF0000"),
                Text("MacMaskDstEdit", "FFFFFFFFFFFF"), Pick("Use8021pComBo", "disabled")}),
         {{CpuEthernetMask::UseVlan, "1"}, {CpuEthernetMask::MaskState, "3"}, {CpuEthernetMask::SourceMask, "FFFFFFFF0000"},
          {CpuEthernetMask::Use8021p, "2"}, {CpuEthernetMask::UseEthernetType, "1"}, {CpuEthernetMask::RowStatus, "1"}}},
        {"TCPUIPMaskInformationForm", "tcp on destination ports", CpuIpMaskVars, "3",
         Steps({Text("IPIDEdit", "3"), Pick("UseProTypeComBo", "tcp"), Pick("TCPOptionComBo", "dst-addr"),
                Text("TCPUDPDstPortMaskEdit", "FFFF"), Text("TCPUDPSrcMaskEdit", "00FF"), Pick("RowStatusComBo", "createAndGo")}),
         {{CpuIpMask::UseVlan, "1"}, {CpuIpMask::UseDscp, "2"}, {CpuIpMask::ProtocolType, "4"}, {CpuIpMask::TcpOption, "2"},
          {CpuIpMask::DestinationPortMask, "FFFF"}, {CpuIpMask::TcpFlagBit, "2"}, {CpuIpMask::RowStatus, "1"}}},
        {"TCPUIPMaskInformationForm", "no protocol", CpuIpMaskVars, "3",
         Steps({Text("IPIDEdit", "3"), Pick("UseDSCPComBo", "enabled"), Pick("ICMPOpetionComboBo", "type"),
                Pick("RowStatusComBo", "createAndGo")}),
         {{CpuIpMask::UseVlan, "1"}, {CpuIpMask::UseDscp, "1"}, {CpuIpMask::RowStatus, "1"}}},
        {"TCPUIPMaskInformationForm", "a protocol ID with its user mask", CpuIpMaskVars, "3",
         Steps({Text("IPIDEdit", "3"), Pick("IpAddMaskStateComboBox", "src-ip-addr"), Text("IpAddMaskSrcEdit", "255.0.0.0"),
                Pick("UseProTypeComBo", "protocolId"), Pick("ProOptionComBo", "enable"), Text("ProtoIDEdit", "89"),
                Text("ProIDMaskEdit", "0000ffff"), Pick("IGMPOpetionComboBo", "enable"), Pick("RowStatusComBo", "createAndGo")}),
         {{CpuIpMask::UseVlan, "1"}, {CpuIpMask::MaskState, "3"}, {CpuIpMask::SourceMask, "255.0.0.0"},
          {CpuIpMask::UseDscp, "2"}, {CpuIpMask::ProtocolType, "6"}, {CpuIpMask::ProtocolIdOption, "1"},
          {CpuIpMask::ProtocolIdMask, "89"}, {CpuIpMask::UserMask, "0000ffff"}, {CpuIpMask::RowStatus, "1"}}},
        {"TCPUUserMaskInfoForm", "four digits, the other fields empty", CpuPacketContentMaskVars, "3",
         Steps({Text("Edit1", "3"), Text("Edit3", "abcd")}),
         {{CpuPacketContentMask::Offset16, "ABCD"}, {CpuPacketContentMask::RowStatus, "1"}}},
        {"TCPUEthernetInformationRuleForm", "destination, 802.1p and Ethernet type", CpuEthernetRuleVars, "1.2",
         NewRule("TCPUEthernetInformationRuleForm", "1", "2",
                 Steps({TickedText("cbxDestination", "DestMACEdit", "00005E0053AB"),
                        TickedText("cbxIEEE802dot1P", "IEEE8021pEdit", "5"), TickedText("cbxEtherType", "EthTypeEdit", "88CC"),
                        Pick("PermitComboBox", "deny")})),
         {{CpuEthernetRule::DestinationMac, "00005E0053AB"}, {CpuEthernetRule::Ieee8021p, "5"},
          {CpuEthernetRule::EthernetType, "88CC"}, {CpuEthernetRule::Permit, "1"}, {CpuEthernetRule::RowStatus, "1"},
          {CpuEthernetRule::Port, "8000000000000000"}}},
        {"TCPUIPRuleForm", "udp leaves type, flag bits and user mask out", CpuIpRuleVars, "2.3",
         NewRule("TCPUIPRuleForm", "2", "3",
                 Steps({Ticked("cbxProtocol"), Pick("ProtocolComboBox", "udp"), TickedText("chk_Type", "edt_Type", "3"),
                        TickedText("cbxFBs", "FlagEdit", "5"), TickedText("cbxUserMask", "UserMaskEdit", "FFFF0000"),
                        TickedText("cbxDestPort", "DestPortEdit", "161"), TickedText("cbxVlan", "VlanEdit", "default")})),
         {{CpuIpRule::Vlan, "default"}, {CpuIpRule::DestinationPort, "161"}, {CpuIpRule::Permit, "2"},
          {CpuIpRule::RowStatus, "1"}, {CpuIpRule::Port, "8000000000000000"}}},
        {"TCPUIPRuleForm", "a user mask without a protocol", CpuIpRuleVars, "2.4",
         NewRule("TCPUIPRuleForm", "2", "4", TickedText("cbxUserMask", "UserMaskEdit", "FFFF0000")),
         {{CpuIpRule::UserMask, "FFFF0000"}, {CpuIpRule::Permit, "2"}, {CpuIpRule::RowStatus, "1"},
          {CpuIpRule::Port, "8000000000000000"}}},
        {"TCPUUserMaskRuleForm", "no port: no port list", CpuPacketContentRuleVars, "1.3",
         NewRule("TCPUUserMaskRuleForm", "1", "3",
                 Steps({Port(1, false), TickedText("CheckBox2", "Edit2", "0000ffff"), Text("Edit4", "G")})),
         {{CpuPacketContentRule::Offset16, "0000FFFF"}, {CpuPacketContentRule::Permit, "2"},
          {CpuPacketContentRule::RowStatus, "1"}}},
        {"TCPUUserMaskRuleForm", "Permit unticked, two ports", CpuPacketContentRuleVars, "1.4",
         NewRule("TCPUUserMaskRuleForm", "1", "4", Steps({Ticked("PermitCBox", false), Port(9)})),
         {{CpuPacketContentRule::RowStatus, "1"}, {CpuPacketContentRule::Port, "8080000000000000"}}},
        {"TCPUFilterIPV6RuleForm", "source and destination together", CpuIpv6RuleVars, "200.3",
         NewRule("TCPUFilterIPV6RuleForm", "200", "3",
                 Steps({TickedText("cbxSource", "SourceIPV6Edit", ipv6Source),
                        TickedText("cbxDestination", "DestIPV6Edit", ipv6Destination),
                        Text("ClassEdit", "7"), Port(2)})),
         {{CpuIpv6Rule::SourceIpv6, ipv6Source}, {CpuIpv6Rule::DestinationIpv6, ipv6Destination},
          {CpuIpv6Rule::Permit, "2"}, {CpuIpv6Rule::RowStatus, "1"}, {CpuIpv6Rule::Port, "C000000000000000"}}},
        {"TCPUFilterIPV6RuleForm", "class and flow label", CpuIpv6RuleVars, "1.4",
         NewRule("TCPUFilterIPV6RuleForm", "1", "4",
                 Steps({TickedText("cbxClass", "ClassEdit", "255"), TickedText("cbxFlowLabel", "FlowLabelEdit", "000FFFFF"),
                        Pick("PermitComboBox", "deny")})),
         {{CpuIpv6Rule::Class, "255"}, {CpuIpv6Rule::FlowLabel, "000FFFFF"}, {CpuIpv6Rule::Permit, "1"},
          {CpuIpv6Rule::RowStatus, "1"}, {CpuIpv6Rule::Port, "8000000000000000"}}},
    };
    // One recorder serves every case and is handed to the shared helper, which does the per-case
    // checks.
    DialogRecorder dialogs;
    for (const AddCase& c : cases)
        ExpectAddSendsExactly(c, dialogs);
}

// Edit (Set) writes by the Row Status the window shows, Delete the Row Status alone: the
// simulator refuses a destroy that comes with other columns, so a row that is gone proves it.
TEST_F(AclCpuWindows, EditAndDeleteWriteWhatTheRowStatusSays)
{
    const struct {
        const char* window;
        const char* what;
        Step fill;
        const char* button;
        // The variable list that column indexes into. The checked OID is that column's Oid
        // followed by "." and the instance.
        const UISnmpVar* table;
        int column;
        const char* instance;
        // Null means the write must have removed the row, so its absence is checked instead of a
        // value.
        const char* stored;     // null: the row is gone
        // The list's row count after the write. The simulator keeps each case's changes, so the
        // counts carry over. In the Ethernet rule window, destroying 4.2 leaves 2 rows, editing
        // 4.1 keeps 2, and deleting 5.1 leaves 1. The cases must therefore stay in this order.
        int rowsAfter;
    } cases[] = {
        {"TEthernetInformationRuleForm", "Edit with destroy ticked",
         Steps({Row("4", "2"), Ticked("cbxRow"), Pick("RowComboBox", "destroy")}), "EditButton", EthernetRuleVars,
         EthernetRule::RowStatus, "4.2", nullptr, 2},
        {"TEthernetInformationRuleForm", "Edit of the ticked priority",
         Steps({Row("4", "1"), TickedText("cbxPriority", "PriorityEdit", "2")}), "EditButton", EthernetRuleVars,
         EthernetRule::Priority, "4.1", "2", 2},
        {"TEthernetInformationRuleForm", "Delete", Row("5", "1"), "DeleteButton", EthernetRuleVars,
         EthernetRule::RowStatus, "5.1", nullptr, 1},
        {"TCPUEthernetInformationForm", "Delete", Row("2"), "BT_Delete", CpuEthernetMaskVars, CpuEthernetMask::RowStatus,
         "2", nullptr, 1},
        {"TCPUIPMaskInformationForm", "Set on destroy deletes", Steps({Row("2"), Pick("RowStatusComBo", "destroy")}),
         "SetBtn", CpuIpMaskVars, CpuIpMask::RowStatus, "2", nullptr, 1},
        {"TCPUIPMaskInformationForm", "Set of the flag bit mask", Steps({Row("1"), Text("TCPFlagBitMaskEdit", "31")}),
         "SetBtn", CpuIpMaskVars, CpuIpMask::TcpFlagBitMask, "1", "31", 1},
        {"TCPUUserMaskInfoForm", "Delete", Row("1"), "DeleteButton", CpuPacketContentMaskVars,
         CpuPacketContentMask::RowStatus, "1", nullptr, 1},
        {"TCPUEthernetInformationRuleForm", "Edit of the ticked 802.1p",
         Steps({Row("2", "1"), TickedText("cbxIEEE802dot1P", "IEEE8021pEdit", "4")}), "EditButton", CpuEthernetRuleVars,
         CpuEthernetRule::Ieee8021p, "2.1", "4", 3},
        {"TCPUEthernetInformationRuleForm", "Delete", Row("2", "2"), "DeleteButton", CpuEthernetRuleVars,
         CpuEthernetRule::RowStatus, "2.2", nullptr, 2},
        {"TCPUIPRuleForm", "Edit with destroy ticked only clears the fields",
         Steps({Row("1", "2"), Ticked("cbxRow"), Pick("RowStatusComboBox", "destroy")}), "EditButton", CpuIpRuleVars,
         CpuIpRule::RowStatus, "1.2", nullptr, 3},
        {"TCPUIPRuleForm", "Delete", Row("2", "1"), "DeleteButton", CpuIpRuleVars, CpuIpRule::RowStatus, "2.1", nullptr, 1},
        {"TCPUUserMaskRuleForm", "Edit of a ticked field, Row Status unticked",
         Steps({Row("2", "1"), TickedText("CheckBox1", "Edit1", "FF")}), "OperButton", CpuPacketContentRuleVars,
         CpuPacketContentRule::Offset0, "2.1", "FF", 2},
        {"TCPUUserMaskRuleForm", "Edit with destroy ticked", Steps({Row("2", "1"), Ticked("StatusCBox"),
                                                                     Pick("StatusComboBox", "destroy")}),
         "OperButton", CpuPacketContentRuleVars, CpuPacketContentRule::RowStatus, "2.1", nullptr, 1},
        {"TCPUFilterIPV6RuleForm", "Edit of the ticked class", Steps({Row("1", "2"), TickedText("cbxClass", "ClassEdit", "12")}),
         "btnEditButton", CpuIpv6RuleVars, CpuIpv6Rule::Class, "1.2", "12", 2},
        {"TCPUFilterIPV6RuleForm", "Delete", Row("1", "1"), "btnDeleteButton", CpuIpv6RuleVars, CpuIpv6Rule::RowStatus,
         "1.1", nullptr, 1},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        // Each case opens its own window, but every window talks to the same simulator, whose rows
        // the earlier cases have already changed.
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        const std::vector<int> flags = AccessFlags(*form);
        c.fill(*form);
        Click(*form, c.button);
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window << ", " << c.what;
        // No dialog may appear; if one does, its text is printed. The recorder is then cleared, so
        // a stray message does not fail the next case.
        EXPECT_EQ(dialogs.Count(), 0) << c.window << ", " << c.what << ": " << dialogs.LastText().toStdString();
        dialogs.Clear();
        // For example, Ethernet rule case 1 checks the Row Status column's Oid followed by ".4.2".
        const QString oid = QLatin1String(c.table[c.column].Oid) + QLatin1Char('.') + QLatin1String(c.instance);
        // Edits are proven by the value the simulator now stores, deletions by the row's Row
        // Status no longer existing.
        if (c.stored)
            EXPECT_EQ(Stored(Sim(), oid).toStdString(), c.stored) << c.window << ", " << c.what;
        else
            EXPECT_FALSE(Exists(Sim(), oid)) << c.window << ", " << c.what << ": the row is still there";
        EXPECT_EQ(form->ListView1->ItemCount(), c.rowsAfter) << c.window << ", " << c.what;
        // After a write, the window lists the rows again with none selected, and the access flags
        // are unchanged.
        EXPECT_FALSE(form->RowSelected()) << c.window << ", " << c.what;
        EXPECT_EQ(AccessFlags(*form), flags) << c.window << ", " << c.what;
    }
    // The cases above leave rows changed and deleted on the simulator, so it is restarted before
    // the next test.
    RestartSim();
}

// The key fields refuse an ID outside the device's range when they are left.
TEST_F(AclCpuWindows, KeyFieldsKeepToTheDevicesRanges)
{
    const struct {
        const char* window;
        const char* edit;
        // The edit that takes focus next. Moving focus there is what leaves the key field and
        // triggers its check.
        const char* next;
        // refused lies just outside the range and accepted at or inside it. For example, the
        // Ethernet rule mask ID accepts 512 and refuses 513, the IPv6 profile ID accepts 200 and
        // refuses 201, and the CPU IP rule ID refuses 0.
        const char* refused;
        const char* accepted;
    } cases[] = {
        {"TCPUEthernetInformationForm", "IDEdit", "MacAddMaskSourceEdit", "4", "3"},
        {"TCPUIPMaskInformationForm", "IPIDEdit", "IpAddMaskSrcEdit", "4", "3"},
        {"TCPUUserMaskInfoForm", "Edit1", "Edit5", "4", "1"},
        {"TCPUEthernetInformationRuleForm", "AccessEdit", "VlanRuleEdit", "6", "5"},
        {"TCPUIPRuleForm", "IPRuleEdit", "VlanEdit", "0", "2"},
        {"TCPUUserMaskRuleForm", "AccessID_Edit", "Edit1", "6", "5"},
        {"TCPUFilterIPV6RuleForm", "ProfileIDEdit", "AccessEdit", "201", "200"},
        {"TEthernetInformationRuleForm", "MaskIDEdit", "AccessEdit", "513", "512"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        // Widgets in an inactive window do not take focus, so the window is made active before any
        // setFocus.
        QApplication::setActiveWindow(form.get());
        auto* edit = Control<QLineEdit>(*form, c.edit);
        auto* next = Control<QLineEdit>(*form, c.next);
        const auto leave = [&](const char* text) {
            edit->setFocus(Qt::TabFocusReason);
            // Waits up to 2000 ms for the focus to arrive, because the text must be set while the
            // field has focus for leaving it to count.
            EXPECT_TRUE(WaitFor([&] { return edit->hasFocus(); }, 2000)) << c.window;
            edit->setText(QString::fromLatin1(text));
            next->setFocus(Qt::TabFocusReason);
            // Focus-out handling and any dialog run from the event loop, so events are processed
            // before anything is checked.
            ProcessMessages();
        };
        dialogs.Clear();
        // The accepted value goes in first. The refused value that follows must then be replaced
        // by it, not by empty text.
        leave(c.accepted);
        EXPECT_EQ(dialogs.Count(), 0) << c.window << ": " << dialogs.LastText().toStdString();
        EXPECT_EQ(edit->text(), c.accepted) << c.window;
        leave(c.refused);
        EXPECT_EQ(dialogs.Count(), 1) << c.window << ", " << c.refused;
        // The refusal shows one dialog and puts back the last accepted text.
        EXPECT_EQ(edit->text(), c.accepted) << c.window << ": the refused text stayed";
    }
}

// The rule windows' own ways with their check boxes and selected rows.
TEST_F(AclCpuWindows, RuleWindowsTickTheirFieldsAndLockWhatARowFixes)
{
    // One recorder covers all three blocks. The check at the end requires that none of these
    // actions showed a dialog.
    DialogRecorder dialogs;
    {
        auto form = OpenTableWindow("TEthernetInformationRuleForm");
        ASSERT_TRUE(form && form->Idle());
        // Matches every check box whose object name starts with "cbx" or "chk_"; this window has
        // 16 of them.
        const QList<QCheckBox*> checks = form->findChildren<QCheckBox*>(QRegularExpression("^(cbx|chk_)"));
        ASSERT_EQ(checks.size(), 16);
        // AddCheckButton ticks every one of these boxes, and btnClearChecks unticks them all.
        Click(*form, "AddCheckButton");
        for (QCheckBox* check : checks)
            EXPECT_TRUE(check->isChecked()) << check->objectName().toStdString();
        Click(*form, "btnClearChecks");
        for (QCheckBox* check : checks)
            EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
        // A selected rule shows its values and ports.
        ASSERT_TRUE(SelectRow(*form, "5", "1"));
        EXPECT_EQ(Control<QLineEdit>(*form, "DestMACEdit")->text(), "00005E005310");
        EXPECT_EQ(Control<QComboBox>(*form, "PermitComboBox")->currentText(), "mirror");
        EXPECT_TRUE(form->PortGrid()->portBoxes[8]->isChecked());
        // The mask ID is part of the selected row's key, so the window disables its edit while a
        // row is selected.
        EXPECT_FALSE(Control<QLineEdit>(*form, "MaskIDEdit")->isEnabled());
    }
    {
        // The protocol of a CPU IP rule comes from its mask: it cannot be changed.
        auto form = OpenTableWindow("TCPUIPRuleForm");
        ASSERT_TRUE(form && form->Idle());
        auto* protocol = Control<QComboBox>(*form, "ProtocolComboBox");
        auto* check = Control<QCheckBox>(*form, "cbxProtocol");
        // The box is ticked before the row is selected, to show that selecting a row unticks it as
        // well as locking it.
        check->setChecked(true);
        ASSERT_TRUE(SelectRow(*form, "2", "1"));
        EXPECT_EQ(protocol->currentText(), "icmp");
        EXPECT_FALSE(protocol->isEnabled());
        EXPECT_FALSE(check->isEnabled());
        EXPECT_FALSE(check->isChecked());
        // Clearing the list's selection is enough for the window to unlock the protocol and its
        // box.
        form->ListView1->clearSelection();
        EXPECT_TRUE(protocol->isEnabled());
        EXPECT_TRUE(check->isEnabled());
    }
    {
        // A new CPU IPv6 rule starts with nothing ticked, on "permit" and "createAndGo".
        auto form = OpenTableWindow("TCPUFilterIPV6RuleForm");
        ASSERT_TRUE(form && form->Idle());
        ASSERT_TRUE(SelectRow(*form, "1", "2"));
        EXPECT_EQ(Control<QLineEdit>(*form, "FlowLabelEdit")->text(), "000ABCDE");
        // cbxClass is ticked while the row is selected, so the check after deselecting shows that
        // deselection clears the ticks and not just the values.
        Tick(*form, "cbxClass");
        form->ListView1->clearSelection();
        EXPECT_FALSE(Control<QCheckBox>(*form, "cbxClass")->isChecked());
        EXPECT_EQ(Control<QComboBox>(*form, "PermitComboBox")->currentText(), "permit");
        EXPECT_EQ(Control<QComboBox>(*form, "RowComboBox")->currentText(), "createAndGo");
        // Deselecting also empties the key, so the next Add starts from a blank rule.
        EXPECT_TRUE(Control<QLineEdit>(*form, "ProfileIDEdit")->text().isEmpty());
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// A write the device refuses leaves every variable's access flags as they were, in the
// windows that leave fields out their own way (the exclusion bit, an empty port list, a
// port mask put back): the row is not there, and the next Add without the refused column
// creates its row.
TEST_F(AclCpuWindows, AWriteTheDeviceRefusesLeavesTheAccessFlagsAsTheyWere)
{
    const char* const ipv6 = "TCPUFilterIPV6RuleForm";
    const char* const content = "TCPUUserMaskRuleForm";
    const struct {
        const char* window;
        const UISnmpVar* table;
        // The Row Status column index. Its Oid plus "." and the instance tells whether a row
        // exists.
        int rowStatus;
        int refused;            // the column the device does not let a write change
        Step refusedAdd;        // sends it
        // The instance the refused Add would create; it must still be absent afterwards.
        const char* refusedRow;
        Step add;               // leaves it out
        const char* row;
    } cases[] = {
        {ipv6, CpuIpv6RuleVars, CpuIpv6Rule::RowStatus, CpuIpv6Rule::Class, NewRule(ipv6, "3", "1", TickedText("cbxClass", "ClassEdit", "7")),
         "3.1", NewRule(ipv6, "3", "2", Steps({Ticked("cbxClass", false), Text("ClassEdit", "7")})), "3.2"},
        {content, CpuPacketContentRuleVars, CpuPacketContentRule::RowStatus, CpuPacketContentRule::Offset0,
         NewRule(content, "3", "1", Steps({Port(1, false), TickedText("CheckBox1", "Edit1", "FF")})), "3.1",
         NewRule(content, "3", "2", Steps({Port(1, false), Ticked("CheckBox1", false), Text("Edit1", "FF")})), "3.2"},
        {"TCPUIPMaskInformationForm", CpuIpMaskVars, CpuIpMask::RowStatus, CpuIpMask::SourcePortMask,
         Steps({Text("IPIDEdit", "3"), Pick("UseProTypeComBo", "udp"), Pick("UDPOptionComBo", "dst-src-addr"),
                Text("TCPUDPSrcMaskEdit", "FF00"), Text("TCPUDPDstPortMaskEdit", "00FF"),
                Pick("RowStatusComBo", "createAndGo")}),
         "3",
         Steps({Text("IPIDEdit", "3"), Pick("UseProTypeComBo", "udp"), Pick("UDPOptionComBo", "dst-addr"),
                Text("TCPUDPSrcMaskEdit", "FF00"), Text("TCPUDPDstPortMaskEdit", "00FF"),
                Pick("RowStatusComBo", "createAndGo")}),
         "3"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        QList<int> writable;
        // Collects every column index except the refused one. The loop ends at the entry with a
        // null Oid that closes the table.
        for (int i = 0; c.table[i].Oid; ++i) {
            if (i != c.refused)
                writable << i;
        }
        // refusing turns the table and its writable columns into data files for a simulator of
        // this case's own.
        ReadOnlyColumns refusing(c.table, writable);
        SimProcess sim({.dataFiles = refusing.DataFiles()});
        ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
        // The session is pointed at this simulator's port, so the window opened next talks to it
        // and not to the shared simulator.
        SessionDefaults.Device.Port = sim.Port();
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle());
        const std::vector<int> flags = AccessFlags(*form);
        // The row count before both Adds; each creation should add exactly one row to it.
        const int rows = form->ListView1->ItemCount();
        const QString rowStatus = QLatin1String(c.table[c.rowStatus].Oid) + QLatin1Char('.');
        // The refused Add runs first and must create nothing. The Add that leaves the column out
        // then runs on the same window, showing the refusal left the window able to write.
        for (const auto& [fill, row, created] : {std::tuple{c.refusedAdd, c.refusedRow, false},
                                                 std::tuple{c.add, c.row, true}}) {
            fill(*form);
            // The Add button is reached by its role, because its object name differs between
            // windows.
            form->RoleButton(TableForm::Role::Add)->click();
            ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
            EXPECT_EQ(AccessFlags(*form), flags) << row << (created ? " created" : " refused");
            // On failure the window's status text is printed, to show why the row was or was not
            // created.
            EXPECT_EQ(Exists(sim, rowStatus + QLatin1String(row)), created) << row << ": " << form->StatusText().toStdString();
            // int(created) adds 0 rows for the refused Add and 1 for the one that succeeds.
            EXPECT_EQ(form->ListView1->ItemCount(), rows + int(created)) << row;
        }
        // Neither Add may show a dialog. A refused write is seen only through the missing row and
        // the unchanged flags.
        EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
        dialogs.Clear();
    }
}

} // namespace
