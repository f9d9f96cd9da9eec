// The rows of the menu catalog, in menu order: the main window's menu as its form
// describes it, and what each entry opens. Item names follow the form's rule (the
// caption's letters and digits, "N" before a leading digit, then the first free number);
// they are written out so that they never change when rows are added.
#include "MenuCatalog.h"

#include "DeviceActions.h"
#include "MainFormUnit.h"
#include "ToolsMenu.h"
#include "SnapshotWindows.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace {

// Base builder for every row; all the other row builders start from it and then overwrite kind.
// The path must put exactly " > " between captions, because Captions(), ParentPath() and the menu
// availability walk all split on that separator. A caption that itself contained " > " would be
// read as two menu levels.
CatalogEntry Menu(const char* path, const char* item)
{
    CatalogEntry e;
    e.kind = EntryKind::Menu;
    // The path is read as UTF-8, so captions may hold non-ASCII text. The item names in this table
    // are plain ASCII, and Latin-1 reads them unchanged.
    e.path = QString::fromUtf8(path);
    // HandlerName() appends "Click" to this value, so the item name also fixes the handler name
    // for the row. For example, "Reboot1" gives "Reboot1Click". FindCatalogEntry returns the first
    // row with a given name, so a repeated name would hide the later row.
    e.itemName = QString::fromLatin1(item);
    return e;
}

// Builds the part for a scalar group. indexCount keeps its default of -1, so IsScalars() is true,
// and panel keeps its default, Editor. The table name is the key that FindDescriptorTable()
// compares with the registered names. If no table is registered under that name, IsAvailable()
// reports the whole view unavailable and the row is left out of the menu.
ViewPart Scalars(const char* table, const char* group)
{
    // pageCaption and steps start empty; Page() and View() fill them in later.
    ViewPart p;
    p.table = QString::fromLatin1(table);
    // The group is stored exactly as given. Many rows build it by joining TRX_VENDOR_ARC to a
    // string literal, and that only compiles while the macro expands to a string literal.
    p.oidGroup = QString::fromLatin1(group);
    return p;
}

// A scalar group shown as a one-row list.
ViewPart ScalarsInList(const char* table, const char* group)
{
    // Starts from Scalars(), so indexCount stays -1 and the part remains a scalar group
    // (IsScalars() is true). Only the panel changes to List; the LLDP statistics row uses this.
    ViewPart p = Scalars(table, group);
    p.panel = PanelType::List;
    return p;
}

// indexCount is the number of index columns that key each row. For example, the Ping control table
// uses 2 and the LLDP remote management address table uses 5. Any value of 0 or more makes
// IsScalars() false.
ViewPart Table(const char* table, const char* group, int indexCount)
{
    ViewPart p = Scalars(table, group);
    p.indexCount = indexCount;
    // A table part always gets the List panel; this builder never gives it the Editor.
    p.panel = PanelType::List;
    return p;
}

// Decides where View() files each step. These four kinds act on the whole window (its height, the
// SNMP version while it is open, and re-reads before it opens or after it closes), so they go on
// the entry. Every other kind, including Timeout and ValueWidth, goes on the part. For example,
// the IfX row's {Height(450), Snmpv2cWhileOpen()} both go to the entry, and Basic Management's
// {Format(4, ...), TimeoutSeconds(3)} both go to the part. A new window-level StepKind must be
// added here, or View() will file it with the part.
bool IsWindowStep(StepKind kind)
{
    return kind == StepKind::Height || kind == StepKind::Snmpv2cWhileOpen || kind == StepKind::RmonStateAfterClose
        || kind == StepKind::StpVersionBeforeOpen;
}

// Builds a single-part view: parts always holds exactly one element and pages stays false. The
// part is taken by value, so its steps are appended to this local copy before it is moved in. For
// example, the Trusted Host row's {AddDelete(3), NoEdit()} both go to the part, and the entry's
// steps stay empty.
CatalogEntry View(const char* path, const char* item, const char* title, ViewPart part,
                  const std::vector<SetupStep>& steps = {})
{
    // Starts from Menu() so that the path and item name are set the same way as for every other
    // kind; kind is overwritten on the next line.
    CatalogEntry e = Menu(path, item);
    e.kind = EntryKind::View;
    e.title = QString::fromUtf8(title);
    for (const SetupStep& s : steps)
        (IsWindowStep(s.kind) ? e.steps : part.steps).push_back(s);
    // Must come after the loop, because the loop appends to the local part; anything pushed onto
    // part after the move would not reach the entry.
    e.parts.push_back(std::move(part));
    return e;
}

// Sets the page caption (UTF-8) and replaces the part's step list with the given steps. The
// builders always give an empty list, so nothing is lost. Unlike View(), these steps are not
// sorted by IsWindowStep: every step given to a page stays with that page. Window-level steps
// belong in the Pages() argument instead, as the PPPoE row does with Height(450).
ViewPart Page(const char* caption, ViewPart part, const std::vector<SetupStep>& steps = {})
{
    part.pageCaption = QString::fromUtf8(caption);
    part.steps = steps;
    return part;
}

// Builds a multi-page view with one part per page, each carrying its own caption and steps. The
// entry's steps are stored exactly as given, with no sorting by kind. An empty page list would
// leave parts empty, and IsAvailable() treats such a view as unavailable. Each page's table must
// be registered, or the whole view is left out.
CatalogEntry Pages(const char* path, const char* item, const char* title, std::vector<ViewPart> pages,
                   const std::vector<SetupStep>& steps = {})
{
    CatalogEntry e = Menu(path, item);
    e.kind = EntryKind::View;
    e.title = QString::fromUtf8(title);
    // The pages flag is what tells a page view apart from a one-part View(). A Pages() row with a
    // single page is still a page view.
    e.pages = true;
    e.parts = std::move(pages);
    e.steps = steps;
    return e;
}

// captionPrefix null: the window sets its caption itself.
CatalogEntry Window(const char* path, const char* item, const char* windowClass, const char* captionPrefix,
                    const std::vector<SetupStep>& steps = {})
{
    // windowClass is the key that FindDedicatedWindow() looks up, so a class that is not
    // registered hides the row. The non-null prefixes are kept exactly as written, trailing ": "
    // included. Every step goes on the entry, for example StpVersionBeforeOpen on the STP Control
    // row.
    CatalogEntry e = Menu(path, item);
    e.kind = EntryKind::Window;
    e.windowClass = QString::fromLatin1(windowClass);
    // Both fields come from the same pointer, so ownCaption is true exactly when the prefix is
    // null. Only the SMTP Global Settings and About rows pass null. An empty string "" gives
    // ownCaption false with an empty prefix.
    e.ownCaption = captionPrefix == nullptr;
    // A null prefix leaves a null QString rather than one made from an empty literal.
    e.captionPrefix = captionPrefix ? QString::fromUtf8(captionPrefix) : QString();
    e.steps = steps;
    return e;
}

// Builds a viewer row. IsAvailable() only requires the argument to be non-empty, so every viewer
// row here shows regardless of what is registered. RunCatalogEntry() passes the argument to
// LaunchViewer(), and a failure to start is shown as a status error.
CatalogEntry Viewer(const char* path, const char* item, const char* argument)
{
    CatalogEntry e = Menu(path, item);
    e.kind = EntryKind::Viewer;
    // Latin-1 is enough for the arguments, which are ASCII.
    e.viewerArgument = QString::fromLatin1(argument);
    return e;
}

// An action row stores only a function pointer, and a null pointer makes the row unavailable. The
// Refresh row passes a lambda with no captures, which converts to ActionFunction implicitly; a
// lambda that captured anything would not convert and would not compile here.
CatalogEntry Action(const char* path, const char* item, ActionFunction action)
{
    CatalogEntry e = Menu(path, item);
    e.kind = EntryKind::Action;
    e.action = action;
    return e;
}

// Common builder behind the named step helpers. The defaults match SetupStep's own defaults
// (position -1, number 0). With no text given, text stays a null QString rather than an empty one,
// so code reading the step can tell absent text from "".
SetupStep Step(StepKind kind, int position = -1, int number = 0, const char* text = nullptr)
{
    SetupStep s;
    s.kind = kind;
    s.position = position;
    s.number = number;
    // Only a non-null pointer is converted; the format strings passed here are ASCII and are
    // stored without being parsed.
    if (text)
        s.text = QString::fromLatin1(text);
    return s;
}

// The helpers below only choose which SetupStep field carries the argument: column, field and
// variable indexes go into position, pixels and seconds go into number, and format strings go into
// text. The enum's comments say what each kind means. AddDelete and DeleteOnly take the row-status
// column, for example 3 for the Trusted Host table.
SetupStep AddDelete(int column) { return Step(StepKind::AddDelete, column); }
SetupStep DeleteOnly(int column) { return Step(StepKind::DeleteOnly, column); }
// Takes no argument: position stays -1 and number stays 0.
SetupStep NoEdit() { return Step(StepKind::NoEdit); }
// number is 0; the field index goes into position and the format into text, unchecked. The same
// field can receive several formats, since nothing here removes earlier ones.
SetupStep Format(int field, const char* format) { return Step(StepKind::Format, field, 0, format); }
// A window-level kind: IsWindowStep() moves it to the entry when it is passed to View().
SetupStep Height(int pixels) { return Step(StepKind::Height, -1, pixels); }
// Not window-level: View() files it with the part, even though the value is a time-out for the
// view's requests.
SetupStep TimeoutSeconds(int seconds) { return Step(StepKind::Timeout, -1, seconds); }
// Window-level, like Height; the 802.1X session rows and the IfX row use it.
SetupStep Snmpv2cWhileOpen() { return Step(StepKind::Snmpv2cWhileOpen); }
// Only the field index is stored; the bit count and layout come from the StepKind comment, not
// from this step.
SetupStep PortPicker(int field) { return Step(StepKind::PortPicker, field); }
SetupStep MayBeEmpty(int field) { return Step(StepKind::MayBeEmpty, field); }
SetupStep RebuildColumns() { return Step(StepKind::RebuildColumns); }
// Not window-level, so View() files it with the part; the SNMP Engine row uses 150.
SetupStep ValueWidth(int pixels) { return Step(StepKind::ValueWidth, -1, pixels); }
SetupStep Synchronous() { return Step(StepKind::Synchronous); }
// Used on the Packet Content Offsets page for variable 0. Because Page() keeps steps in the order
// given, it stays ahead of the page's AddDelete.
SetupStep ReadInsteadOfIndex(int variable) { return Step(StepKind::ReadInsteadOfIndex, variable); }
// Both this and StpVersionBeforeOpen are window-level. On the RMON Control view, IsWindowStep()
// moves this one to the entry.
SetupStep RmonStateAfterClose() { return Step(StepKind::RmonStateAfterClose); }
SetupStep StpVersionBeforeOpen() { return Step(StepKind::StpVersionBeforeOpen); }

// Around the Add dialog: the rows' check boxes cleared and the fields emptied before and
// after, and some rows hidden while it is open.
SetupStep AddHooks(std::vector<int> uncheckedRows, std::vector<int> hiddenRows)
{
    // Starts from a step with position -1 and number 0, then moves both lists in. The same row may
    // appear in both lists. For example, CFM MA Net passes {2, 3, 4, 5} and {4}, so row 4 is both
    // cleared and hidden.
    SetupStep s = Step(StepKind::AddHooks);
    s.rows = std::move(uncheckedRows);
    s.hidden = std::move(hiddenRows);
    return s;
}

// The BPDU protection interval: 0 switches it off, otherwise 60 to 1000000 seconds.
bool BpduProtectionIntervalCheck(QLineEdit* edit)
{
    // number is set only when the whole trimmed text parses as a 64-bit integer. Empty text or
    // text with other characters leaves it false and falls through to the message.
    bool number = false;
    // trimmed() drops leading and trailing white space, so " 60 " is read as 60.
    const qlonglong value = edit->text().trimmed().toLongLong(&number);
    // A value passes when it parses and is neither above 1000000 nor in 1 to 59. Traced: 0 passes,
    // 30 fails, 60 passes, 1000000 passes and 1000001 fails.
    if (number && !(value > 1000000 || (value >= 1 && value <= 59)))
        return true;
    // The message is given the edit's top-level window as its parent; the function then returns
    // false.
    ShowMessage(QStringLiteral("Pleaase Input a Number between 60 and 1000000 or 0!"), edit->window());
    return false;
}

// Builds a CustomCheck step with the field in position, a fixed format in text and the check
// function above. The format is the same wherever this helper is used; only the field index
// varies, and the BPDU Protection global settings row uses field 1.
SetupStep BpduProtectionCheck(int field)
{
    SetupStep s = Step(StepKind::CustomCheck, field, 0, "%i{Z}");
    // The address of a bool(QLineEdit*) function is assigned, so EditCheck must be able to hold
    // one.
    s.check = &BpduProtectionIntervalCheck;
    return s;
}

// Lists every row in menu order. Each menu's Menu row comes before the rows under it, which is how
// the menus are expected to be built. Rows whose descriptor table or window class is not
// registered are kept in this list; IsAvailable() filters them when the menus are made, so adding
// a registration needs no change here. A sub-menu shows only when a row below it is available, and
// AvailableMenus() derives that from the rows' paths, not from the Menu rows themselves.
std::vector<CatalogEntry> BuildCatalog()
{
    // The rows are written as a braced list, so each is built as an element of a
    // std::initializer_list. Those elements are const, so the vector copies them, including every
    // step and part. This happens only once, because MenuCatalog() keeps the result. The parts'
    // table names must match the names registered in AllDescriptorTables() exactly, case included,
    // because FindDescriptorTable() compares them with ==.
    return {
    Menu("Basic Configuration", "BasicConfiguration1"),
    Menu("Basic Configuration > Device Management", "DeviceManagement1"),
    View("Basic Configuration > Device Management > Alarm Link Settings", "AlarmLinkSettings1", "Device Alarm Link Settings",
         Scalars("AlarmLinkSettingsVars", TRX_VENDOR_ARC ".11.113.1.4.2.1.3")),
    Menu("Basic Configuration > Agent Management", "AgentManagement1"),
    View("Basic Configuration > Agent Management > Basic Information", "BasicInformation1", "Basic Information",
         Scalars("BasicInformationVars", TRX_VENDOR_ARC ".12.1.1")),
    View("Basic Configuration > Agent Management > MIB Capabilities", "MIBCapabilities1", "MIB Capabilities",
         Table("MibCapabilityVars", TRX_VENDOR_ARC ".12.1.1.2.1", 1), {Height(450)}),
    View("Basic Configuration > Agent Management > Basic Management", "BasicManagement1", "Basic Management",
         Scalars("BasicManagementVars", TRX_VENDOR_ARC ".12.1.2"), {Format(4, "%i{n1x65535l5}"), TimeoutSeconds(3)}),
    View("Basic Configuration > Agent Management > CPU Utilization", "CPUUtilization1", "CPU Utilization",
         Scalars("CpuUtilizationVars", TRX_VENDOR_ARC ".12.1.1.6")),
    View("Basic Configuration > Agent Management > DRAM Utilization", "DRAMUtilization1", "DRAM Utilization Table",
         Table("DramUtilizationVars", TRX_VENDOR_ARC ".12.1.1.9.1", 1)),
    View("Basic Configuration > Agent Management > Flash Utilization Table\n", "FlashUtilizationTable1", "Flash Utilization Table",
         Table("FlashUtilizationVars", TRX_VENDOR_ARC ".12.1.1.10.1", 1)),
    View("Basic Configuration > Agent Management > Port Utilization", "PortUtilization1", "Port Utilization Table",
         Table("PortUtilizationVars", TRX_VENDOR_ARC ".12.1.1.8.1", 1)),
    View("Basic Configuration > Agent Management > Multiple Image Management", "MultipleImageManagement1", "Multiple Image Management",
         Table("MultipleImageManagementVars", TRX_VENDOR_ARC ".12.1.2.7.1", 1), {Height(450)}),
    Window("Basic Configuration > Agent Management > Agent Supported Update Files", "AgentSupportedUpdateFiles1", "TfrmAgentSupportedUpdateFiles", "Agent Supported Update Files: "),
    View("Basic Configuration > Agent Management > Console Mode Control", "ConsoleModeControl1", "Console Mode Control",
         Scalars("ConsoleModeControlVars", TRX_VENDOR_ARC ".12.1.5")),
    View("Basic Configuration > Agent Management > ARP Clear All State", "ARPClearAllState1", "ARP Clear All State",
         Scalars("ArpClearAllStateVars", TRX_VENDOR_ARC ".12.1.2.12")),
    Menu("Basic Configuration > Agent Management > Gratuitous ARP Management", "GratuitousARPManagement1"),
    View("Basic Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Management Infomation", "GratuitousARPManagementInfomation1", "Gratuitous ARP Management Information",
         Scalars("GratuitousArpInformationVars", TRX_VENDOR_ARC ".12.1.2.12.2")),
    View("Basic Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Table", "GratuitousARPTable1", "Gratuitous ARP Management Table",
         Table("GratuitousArpVars", TRX_VENDOR_ARC ".12.1.2.12.2.4.1", 1), {Format(1, "%i{n0x65535l5}")}),
    View("Basic Configuration > Agent Management > FDB Clear All State", "FDBClearAllState1", "FDB Clear All State",
         Scalars("FdbClearAllStateVars", TRX_VENDOR_ARC ".12.1.2.11")),
    Menu("Basic Configuration > Agent Management > Trusted Host", "TrustedHost1"),
    View("Basic Configuration > Agent Management > Trusted Host > Trusted Host Table", "TrustedHostTable1", "Trusted Host Table",
         Table("TrustedHostVars", TRX_VENDOR_ARC ".12.1.2.10.1.1", 1), {AddDelete(3), NoEdit()}),
    View("Basic Configuration > Agent Management > Trusted Host > Delete All State", "DeleteAllState1", "Delete All Trusted Host",
         Scalars("DeleteAllTrustedHostVars", TRX_VENDOR_ARC ".12.1.2.10")),
    Menu("Basic Configuration > Time Management", "TimeManagement1"),
    View("Basic Configuration > Time Management > System Time", "SystemTime1", "System Time",
         Scalars("SystemTimeVars", TRX_VENDOR_ARC ".12.10.10")),
    Window("Basic Configuration > Time Management > Current Time", "CurrentTime1", "TCurrentTimeForm", "Current Time: "),
    Window("Basic Configuration > Time Management > Network Time", "NetworkTime1", "TfrmNetwroktime", "Network Time: "),
    Window("Basic Configuration > Time Management > Summer Time", "SummerTime1", "TfrmSummerTime", "Summer Time: "),
    Menu("Basic Configuration > System Log Management", "SystemLogManagement1"),
    View("Basic Configuration > System Log Management > Global Settings", "GlobalSettings1", "System Log Mangement",
         Scalars("SystemLogGlobalVars", TRX_VENDOR_ARC ".12.12.3"), {Format(2, "%i{n1x65535l5}")}),
    Window("Basic Configuration > System Log Management > Host Table", "HostTable1", "TSystemLogServerForm", "System Log Host Table: "),
    Menu("Basic Configuration > SMTP Management", "SMTPManagement1"),
    Window("Basic Configuration > SMTP Management > Global Settings", "GlobalSettings2", "TSMTPControlForm", nullptr),
    View("Basic Configuration > SMTP Management > SMTP Information Table", "SMTPInformationTable1", "SMTP Information Table",
         Scalars("SmtpInformationVars", TRX_VENDOR_ARC ".12.29.2")),
    View("Basic Configuration > SMTP Management > Mail Receiver Table", "MailReceiverTable1", "SMTP Mail Receiver Table",
         Table("SmtpMailReceiverVars", TRX_VENDOR_ARC ".12.29.3.1.1", 1), {AddDelete(2), NoEdit()}),
    View("Basic Configuration > Cable Diagnostics", "CableDiagnostics1", "Cable Diagnostics Table",
         Table("CableDiagnosticsVars", TRX_VENDOR_ARC ".12.58.1.1.1", 1)),
    Menu("Basic Configuration > IF-MIB", "IFMIB1"),
    Viewer("Basic Configuration > IF-MIB > General Table", "GeneralTable1", "/TIFMib_LastChangeTable"),
    View("Basic Configuration > IF-MIB > IfX Table", "IfXTable1", "IfX Table",
         Table("IfXTableVars", "1.3.6.1.2.1.31.1.1.1", 1), {Height(450), Snmpv2cWhileOpen()}),
    Menu("Basic Configuration > MIB II", "MIBII1"),
    Viewer("Basic Configuration > MIB II > System Information", "SystemInformation1", "/TMIB_Info"),
    Viewer("Basic Configuration > MIB II > IF Table", "IFTable1", "/TMIB_IFTable"),
    Viewer("Basic Configuration > MIB II > IF Counters", "IFCounters1", "/TMIB_IFCounters"),
    Viewer("Basic Configuration > MIB II > IP Table", "IPTable1", "/TMIB_IPTable"),
    Viewer("Basic Configuration > MIB II > IP Counters", "IPCounters1", "/TMIB_IPCounters"),
    Viewer("Basic Configuration > MIB II > IP Routing", "IPRouting1", "/TMIB_IPRouting"),
    Viewer("Basic Configuration > MIB II > IP Address Table", "IPAddressTable1", "/TMIB_IPAddress"),
    Viewer("Basic Configuration > MIB II > ICMP Counters", "ICMPCounters1", "/TMIB_ICMPCounters"),
    Viewer("Basic Configuration > MIB II > UDP Counters", "UDPCounters1", "/TMIB_UDPCounters"),
    Viewer("Basic Configuration > MIB II > SNMP Counters", "SNMPCounters1", "/TMIB_SNMPCounters"),
    Window("Basic Configuration > MIB II > ARP Table", "ARPTable1", "TARPConfigForm", "ARP: "),
    Menu("Basic Configuration > EtherLike-MIB", "EtherLikeMIB1"),
    Viewer("Basic Configuration > EtherLike-MIB > Dot3 Statistics", "Dot3Statistics1", "/TEthernetLike_dot3StatsTable"),
    Window("Basic Configuration > EtherLike-MIB > Dot3 Control Table", "Dot3ControlTable1", "Tdot3ControlForm", "Dot3 Control Table: "),
    Window("Basic Configuration > EtherLike-MIB > Dot3 Pause Table", "Dot3PauseTable1", "Tdot3PauseForm", "Dot3 Pause Table: "),
    Menu("Basic Configuration > Ping", "Ping1"),
    View("Basic Configuration > Ping > Max Concurrent Requests", "MaxConcurrentRequests1", "Ping Max Concurrent Requests",
         Scalars("PingMaxConcurrentRequestsVars", "1.3.6.1.2.1.80.1")),
    View("Basic Configuration > Ping > Control Table", "ControlTable1", "Ping Control Table",
         Table("PingControlVars", "1.3.6.1.2.1.80.1.2.1", 2), {AddDelete(6), NoEdit()}),
    View("Basic Configuration > Ping > Results Table", "ResultsTable1", "Ping Results Table",
         Table("PingResultsVars", "1.3.6.1.2.1.80.1.3.1", 2)),
    Menu("Basic Configuration > Trace Route", "TraceRoute1"),
    View("Basic Configuration > Trace Route > Max Concurrent Requests", "MaxConcurrentRequests2", "Trace Route Max Concurrent Requests",
         Scalars("TraceRouteMaxConcurrentRequestsVars", "1.3.6.1.2.1.81.1")),
    View("Basic Configuration > Trace Route > Control Table", "ControlTable2", "Trace Route Control Table",
         Table("TraceRouteControlVars", "1.3.6.1.2.1.81.1.2.1", 2), {AddDelete(8), NoEdit()}),
    View("Basic Configuration > Trace Route > Result Table", "ResultTable1", "Trace Route Results Table",
         Table("TraceRouteResultsVars", "1.3.6.1.2.1.81.1.3.1", 2)),
    View("Basic Configuration > Save Changes", "SaveChanges1", "Save Changes",
         Scalars("SaveChangesVars", TRX_VENDOR_ARC ".12.1.2")),
    Action("Basic Configuration > Reboot", "Reboot1", &Reboot1Click),
    Menu("RMON", "RMON1"),
    View("RMON > RMON Control", "RMONControl1", "RMON State",
         Scalars("RmonControlVars", TRX_VENDOR_ARC ".11.113.1.4.2.1.2"), {RmonStateAfterClose()}),
    Viewer("RMON > Statistics", "Statistics1", "/TRmon_Statistics"),
    Viewer("RMON > History", "History1", "/TRmon_History"),
    Viewer("RMON > Alarm/Event", "AlarmEvent1", "/TRmon_AlarmEvent"),
    Menu("Bridge", "Bridge1"),
    Menu("Bridge > 802.1D", "N8021D1"),
    View("Bridge > 802.1D > Information", "Information1", "Information",
         Scalars("Dot1dInformationVars", "1.3.6.1.2.1.17.1"), {Format(4, "%i{n10x65535l5}")}),
    View("Bridge > 802.1D > Port Table", "PortTable1", "Port Table",
         Table("Dot1dPortVars", "1.3.6.1.2.1.17.1.4.1", 1), {Height(450)}),
    Menu("Bridge > Transparent Bridge", "TransparentBridge1"),
    Viewer("Bridge > Transparent Bridge > Forwarding Table", "ForwardingTable1", "/TBridge_Forwarding"),
    Viewer("Bridge > Transparent Bridge > Port Counters", "PortCounters1", "/TBridge_TpPortInfo"),
    Window("Bridge > Spanning Tree Algorithm", "SpanningTreeAlgorithm1", "TSpanningTreeAlgorithmForm", "Spanning Tree Algorithm: "),
    Menu("Bridge > Spanning Tree", "SpanningTree1"),
    Window("Bridge > Spanning Tree > STP Control ", "STPControl1", "TSTP_Info", "STP Control: ", {StpVersionBeforeOpen()}),
    View("Bridge > Spanning Tree > Configuration Identification", "ConfigurationIdentification1", "Configuration Identification",
         Scalars("ConfigurationIdentificationVars", TRX_VENDOR_ARC ".12.15.2"), {Format(0, "%s{l32}"), Format(1, "%i{n0x65535l5}")}),
    View("Bridge > Spanning Tree > MSTP Instance Control", "MSTPInstanceControl1", "MSTP Instance Control",
         Table("MstpInstanceControlVars", TRX_VENDOR_ARC ".12.15.2.3.1", 1), {AddDelete(23), Format(2, "%s{l128}"), Format(3, "%s{l128}"), Format(4, "%s{l128}"), Format(5, "%s{l128}"), Format(6, "%s{l128}"), Format(7, "%s{l128}"), Format(8, "%s{l128}"), Format(11, "%i{n0x61440l5}")}),
    View("Bridge > Spanning Tree > Port State Information", "PortStateInformation1", "Port State Information",
         Table("PortStateInformationVars", TRX_VENDOR_ARC ".12.15.2.4.1", 1)),
    View("Bridge > Spanning Tree > Port MSTP Information", "PortMSTPInformation1", "Port MSTP Information",
         Table("PortMstpInformationVars", TRX_VENDOR_ARC ".12.15.2.5.1", 2)),
    Menu("VLAN", "VLAN1"),
    Menu("VLAN > 802.1p", "N8021p1"),
    View("VLAN > 802.1p > Basic Configure", "BasicConfigure1", "802.1p Basic Configure",
         Scalars("Dot1pBasicConfigureVars", "1.3.6.1.2.1.17.6.1.1")),
    Window("VLAN > 802.1p > Port Capability", "PortCapability1", "TPortCapabilities8021dForm", "Port Capability Form: "),
    Menu("VLAN > 802.1p > Priority Information", "PriorityInformation1"),
    View("VLAN > 802.1p > Priority Information > Default User Priorities of Each Port", "DefaultUserPrioritiesofEachPort1", "Default User Priorities of Each Port",
         Table("Dot1pDefaultUserPriorityVars", "1.3.6.1.2.1.17.6.1.2.1.1", 1), {Format(1, "%i{n0x7l1}")}),
    View("VLAN > 802.1p > Priority Information > User Priorities To Traffic Class", "UserPrioritiesToTrafficClass1", "User Priorities To Traffic Class",
         Table("Dot1pTrafficClassVars", "1.3.6.1.2.1.17.6.1.2.3.1", 2), {Format(2, "%i{n0x7l1}")}),
    Menu("VLAN > 802.1Q", "N8021Q1"),
    Menu("VLAN > 802.1Q > 802.1Q Bridge", "N8021QBridge1"),
    Window("VLAN > 802.1Q > 802.1Q Bridge > Basic Configure", "BasicConfigure2", "TVLanGeneralInfoForm", "802.1Q Basic Configure: "),
    Window("VLAN > 802.1Q > 802.1Q Bridge > Ports Information", "PortsInformation1", "TVLanPortInfomationForm", "VLAN Port Information Form: "),
    Menu("VLAN > 802.1Q > 802.1Q VLAN", "N8021QVLAN1"),
    Window("VLAN > 802.1Q > 802.1Q VLAN > Static Table", "StaticTable1", "TVlanStaticForm", "VLAN Static: "),
    Window("VLAN > 802.1Q > 802.1Q VLAN > Current Table", "CurrentTable1", "TVLanCurrentTableForm", "VLAN Current: "),
    Menu("VLAN > 802.1Q > Forwarding/Filtering", "ForwardingFiltering1"),
    View("VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information", "UnicastForwardingInformation1", "Unicast Forwarding Information",
         Table("UnicastForwardingInformationVars", "1.3.6.1.2.1.17.7.1.2.2.1", 2)),
    View("VLAN > 802.1Q > Forwarding/Filtering > Filtering Database", "FilteringDatabase1", "Filtering Database",
         Table("FilteringDatabaseVars", "1.3.6.1.2.1.17.7.1.2.1.1", 1)),
    Menu("VLAN > 802.1Q > Static Filtering", "StaticFiltering1"),
    Window("VLAN > 802.1Q > Static Filtering > Unicast Information", "UnicastInformation1", "TUnicastFilterInformationForm", "Unicast Filter Information: "),
    Window("VLAN > 802.1Q > Static Filtering > Multicast Information", "MulticastInformation1", "TMulticastFilterInformationForm", "Multicast Filter Information: "),
    Menu("VLAN > Protocol VLAN", "ProtocolVLAN1"),
    View("VLAN > Protocol VLAN > Group Table", "GroupTable1", "Protocol VLAN Group Table",
         Table("ProtocolVlanGroupVars", "1.3.6.1.2.1.17.7.1.5.1.1", 2), {AddDelete(3), NoEdit()}),
    Window("VLAN > Protocol VLAN > Port Table", "PortTable2", "Tdot1vProtocolPortForm", "Protocol VLAN Port Table: "),
    View("VLAN > Protocol VLAN > Protocol Port Group Priority", "ProtocolPortGroupPriority1", "Protocol VLAN Port Group Priority Table",
         Table("ProtocolVlanPortGroupPriorityVars", TRX_VENDOR_ARC ".12.16.1.2.1", 2)),
    View("VLAN > MAC-based VLAN", "MACbasedVLAN1", "MAC-based VLAN",
         Table("MacBasedVlanVars", TRX_VENDOR_ARC ".12.56.3.2.1", 2), {AddDelete(3), NoEdit(), Format(0, "%s{M}"), Format(1, "%i{n1x4095l4}")}),
    Menu("VLAN > QinQ", "QinQ1"),
    View("VLAN > QinQ > Global State Settings", "GlobalStateSettings1", "QinQ Global State Settings",
         Scalars("QinqGlobalStateVars", TRX_VENDOR_ARC ".12.57.1")),
    View("VLAN > QinQ > Port Table", "PortTable3", "QinQ Port Table",
         Table("QinqPortVars", TRX_VENDOR_ARC ".12.57.3.1.1", 1)),
    View("VLAN > QinQ > VLAN Translation CVID Table", "VLANTranslationCVIDTable1", "VLAN Translation CVID Table",
         Table("VlanTranslationCvidVars", TRX_VENDOR_ARC ".12.57.4.3.1", 1), {AddDelete(3), NoEdit()}),
    View("VLAN > PVID Auto Assignment", "PVIDAutoAssignment1", "PVID Auto Assignment State Settings",
         Scalars("PvidAutoAssignmentStateSettingsVars", TRX_VENDOR_ARC ".11.113.1.4.2.23")),
    View("VLAN > VLAN Advertisement Table", "VLANAdvertisementTable1", "VLAN Advertisement Table",
         Table("VlanAdvertisementVars", TRX_VENDOR_ARC ".11.113.1.4.2.23.1.1", 1)),
    View("VLAN > VLAN Multiply Management\n", "VLANMultiplyManagement1", "VLAN Multiply Management",
         Scalars("VlanMultiplyManagementVars", TRX_VENDOR_ARC ".11.113.1.4.2.23.2"), {PortPicker(2)}),
    Menu("SNMP V3", "VACM1"),
    View("SNMP V3 > SNMP Engine", "SNMPEngine1", "SNMP Engine",
         Scalars("SnmpEngineVars", "1.3.6.1.6.3.10.2.1"), {ValueWidth(150)}),
    View("SNMP V3 > Message Processing and Dispatching", "MessageProcessingandDispatching1", "Message Processing And Dispatching",
         Scalars("MessageProcessingAndDispatchingVars", "1.3.6.1.6.3.11.2.1")),
    Menu("SNMP V3 > SNMP Target MIB", "SNMPTargetMIB1"),
    View("SNMP V3 > SNMP Target MIB > General Information", "GeneralInformation1", "General Information",
         Scalars("SnmpTargetGeneralVars", "1.3.6.1.6.3.12.1")),
    View("SNMP V3 > SNMP Target MIB > Target Address Table", "TargetAddressTable1", "Target Address Table",
         Table("SnmpTargetAddressVars", "1.3.6.1.6.3.12.1.2.1", 1), {AddDelete(8), Format(4, "%i{n0x255l3}")}),
    View("SNMP V3 > SNMP Target MIB > Target Parameters", "TargetParameters1", "Target Parameters",
         Table("SnmpTargetParametersVars", "1.3.6.1.6.3.12.1.3.1", 1), {AddDelete(6)}),
    Menu("SNMP V3 > User-based Security Model", "UserbasedSecurityModel1"),
    View("SNMP V3 > User-based Security Model > Statistics", "Statistics2", "Statistics",
         Scalars("UsmStatisticsVars", "1.3.6.1.6.3.15.1.1")),
    View("SNMP V3 > User-based Security Model > User Table", "UserTable1", "User Table",
         Table("UsmUserVars", "1.3.6.1.6.3.15.1.2.2.1", 2), {AddDelete(12)}),
    Menu("SNMP V3 > View-based Access Control Mode", "ViewbasedAccessControlMode1"),
    View("SNMP V3 > View-based Access Control Mode > Security Group Table", "SecurityGroupTable1", "Security Group Table",
         Table("VacmSecurityGroupVars", "1.3.6.1.6.3.16.1.2.1", 2), {AddDelete(4)}),
    View("SNMP V3 > View-based Access Control Mode > Access Table", "AccessTable1", "Access Table",
         Table("VacmAccessVars", "1.3.6.1.6.3.16.1.4.1", 4), {AddDelete(9)}),
    View("SNMP V3 > View-based Access Control Mode > View MIB Tree Family Table", "ViewMIBTreeFamilyTable1", "View MIB Tree Family Table",
         Table("VacmViewTreeFamilyVars", "1.3.6.1.6.3.16.1.5.2.1", 2), {AddDelete(5)}),
    Menu("SNMP V3 > Notifications", "Notifications1"),
    View("SNMP V3 > Notifications > Notify Table", "NotifyTable1", "Notify Table",
         Table("SnmpNotifyVars", "1.3.6.1.6.3.13.1.1.1", 1), {AddDelete(4)}),
    View("SNMP V3 > Notifications > Notify Filter Profile Table", "NotifyFilterProfileTable1", "Notify Filter Profile Table",
         Table("SnmpNotifyFilterProfileVars", "1.3.6.1.6.3.13.1.2.1", 1), {AddDelete(3)}),
    View("SNMP V3 > Notifications > Notify Filter Entry Table", "NotifyFilterEntryTable1", "Notify Filter Table",
         Table("SnmpNotifyFilterVars", "1.3.6.1.6.3.13.1.3.1", 2), {AddDelete(5)}),
    Menu("SNMP V3 > Community", "Community1"),
    View("SNMP V3 > Community > Community String Table", "CommunityStringTable1", "SNMP Community Table",
         Table("SnmpCommunityVars", "1.3.6.1.6.3.18.1.1.1", 1), {AddDelete(7)}),
    View("SNMP V3 > Community > Target Address Table", "TargetAddressTable2", "Target Address Table",
         Table("CommunityTargetAddressVars", "1.3.6.1.6.3.18.1.2.1", 1)),
    Menu("Security", "Security1"),
    View("Security > Authentication Mode Settings", "AuthenticationModeSettings1", "Authentication Mode Settings",
         Scalars("AuthenticationModeSettingsVars", TRX_VENDOR_ARC ".12.3.1")),
    Menu("Security > 802.1X", "N8021X1"),
    View("Security > 802.1X > Configuration", "Configuration1", "802.1X Configuration",
         Scalars("Dot1xConfigurationVars", "1.0.8802.1.1.1.1.1")),
    View("Security > 802.1X > Port Table", "PortTable4", "802.1X Port Table",
         Table("Dot1xPortVars", "1.0.8802.1.1.1.1.1.2.1", 1)),
    View("Security > 802.1X > Port Configuration", "PortConfiguration1", "802.1X Port Configuration",
         Table("Dot1xPortConfigurationVars", "1.0.8802.1.1.1.1.2.1.1", 1), {Format(7, "%i{n0x65535l5}"), Format(8, "%i{n1x65535l5}"), Format(9, "%i{n1x65535l5}"), Format(10, "%i{n1x65535l5}"), Format(11, "%i{n1x10l2}"), Format(12, "%i{n1x65535l5}")}),
    View("Security > 802.1X > Port Statistics", "PortStatistics1", "802.1X Port Statistics",
         Table("Dot1xPortStatisticsVars", "1.0.8802.1.1.1.1.2.2.1", 1)),
    View("Security > 802.1X > Port Diagnostics", "PortDiagnostics1", "802.1X Port Diagnostics",
         Table("Dot1xPortDiagnosticsVars", "1.0.8802.1.1.1.1.2.3.1", 1)),
    View("Security > 802.1X > Port Session Statistics", "PortSessionStatistics1", "802.1X Port Session Statistics",
         Table("Dot1xPortSessionStatisticsVars", "1.0.8802.1.1.1.1.2.4.1", 1), {Snmpv2cWhileOpen()}),
    Menu("Security > 802.1X > MAC_Based Authentication", "MAC_BasedAuthentication1"),
    View("Security > 802.1X > MAC_Based Authentication > State Table", "StateTable1", "802.1X State Table",
         Table("Dot1xStateVars", TRX_VENDOR_ARC ".12.3.6.1.1", 2)),
    View("Security > 802.1X > MAC_Based Authentication > Session Information", "SessionInformation1", "Session Information",
         Table("Dot1xSessionInformationVars", TRX_VENDOR_ARC ".12.3.6.4.1", 2), {Snmpv2cWhileOpen()}),
    Window("Security > 802.1X > MAC_Based Authentication > Diagnostics Information", "DiagnosticsInformation1", "TDiagnosticsInformationForm", "Diagnostics Information: "),
    Window("Security > 802.1X > MAC_Based Authentication > EAP Over Land Frames Statistic Table", "EAPOverLandFramesStatisticTable1", "TMacStatisticTableForm", "MAC Statistic: "),
    Window("Security > 802.1X > Guest VLAN", "GuestVLAN1", "TGuestVlanForm", "Guest VLAN: "),
    Menu("Security > RADIUS Management", "RADIUSManagement1"),
    View("Security > RADIUS Management > RADIUS Control", "RADIUSControl1", "RADIUS Control",
         Scalars("RadiusControlVars", TRX_VENDOR_ARC ".12.3.2"), {Format(0, "%i{n1x255l3}"), Format(1, "%i{n1x255l3}")}),
    View("Security > RADIUS Management > RADIUS Command", "RADIUSCommand1", "RADIUS Command",
         Scalars("RadiusCommandVars", TRX_VENDOR_ARC ".12.3.7")),
    View("Security > RADIUS Management > RADIUS Server Table", "RADIUSServerTable1", "RADIUS Server",
         Table("RadiusServerVars", TRX_VENDOR_ARC ".12.3.2.4.1", 1)),
    View("Security > RADIUS Management > Authentication Information", "AuthenticationInformation1", "Authentication Information",
         Scalars("RadiusAuthenticationInformationVars", TRX_VENDOR_ARC ".12.3.3")),
    View("Security > RADIUS Management > Authentication Table", "AuthenticationTable1", "Authentication Table",
         Table("RadiusAuthenticationVars", TRX_VENDOR_ARC ".12.3.3.3.1", 1)),
    View("Security > RADIUS Management > Authenticated Port Table", "AuthenticatedPortTable1", "Authenticated Port Table",
         Table("RadiusAuthenticatedPortVars", TRX_VENDOR_ARC ".12.3.8.1.1", 1)),
    Menu("Security > AAC", "AAC1"),
    View("Security > AAC > AAC Control", "AACControl1", "AAC Control Table",
         Scalars("AacControlVars", TRX_VENDOR_ARC ".12.5.1")),
    View("Security > AAC > AAC Information", "AACInformation1", "AAC Information Table",
         Scalars("AacInformationVars", TRX_VENDOR_ARC ".12.5.2"), {Format(4, "%i{n1x255l3}"), Format(5, "%i{n1x255l3}")}),
    View("Security > AAC > APP Authtication Method Group\n", "APPAuthticationMethodGroup1", "APP Authtication Method Group",
         Scalars("AppAuthticationMethodGroupVars", TRX_VENDOR_ARC ".12.5.7.1")),
    Window("Security > AAC > Login Method Control", "LoginMethodControl1", "TLoginMethodListForm", "Login Method Control: "),
    Window("Security > AAC > Enable Method Control", "EnableMethodControl1", "TEnableMethodForm", "Enable Method: "),
    Window("Security > AAC > Server Information", "ServerInformation1", "TServerInformationForm", "Server Information: "),
    View("Security > AAC > Server Group", "ServerGroup1", "AAC Server Table",
         Table("AacServerVars", TRX_VENDOR_ARC ".12.5.9.1", 1), {AddDelete(17), NoEdit()}),
    Window("Security > AAC > Server Control", "ServerControl1", "TfrmACCServerCtrl", "AAC Server Control Table: "),
    Menu("Security > SSH", "SSH1"),
    View("Security > SSH > SSH Management", "SSHManagement1", "SSH Management Table",
         Scalars("SshManagementVars", TRX_VENDOR_ARC ".12.6.1"), {Format(2, "%i{n2x20l2}"), Format(4, "%i{n1x8l1}"), Format(5, "%i{n120x600l3}")}),
    View("Security > SSH > Algorithm Control", "AlgorithmControl1", "Algorithm Control",
         Scalars("SshAlgorithmControlVars", TRX_VENDOR_ARC ".12.6.3.1")),
    View("Security > SSH > Authentication Method", "AuthenticationMethod1", "Authentication Method Control",
         Scalars("SshAuthenticationMethodVars", TRX_VENDOR_ARC ".12.6.3.2")),
    Window("Security > SSH > User Control Table", "UserControlTable1", "TSSHUserCtrlList", "SSH User Control Table: "),
    Menu("Security > SSL", "SSL1"),
    Window("Security > SSL > SSL Management", "SSLManagement1", "TSSLManagementForm", "SSL Management: "),
    Window("Security > SSL > SSL Certificate File", "SSLCertificateFile1", "TCertificateFileForm", "SSL Certificate File: "),
    Menu("Security > Bastion_Engine", "Bastion_Engine1"),
    View("Security > Bastion_Engine > Global Management", "GlobalManagement1", "Bastion Global Management",
         Scalars("BastionGlobalManagementVars", TRX_VENDOR_ARC ".12.19.1")),
    Window("Security > Bastion_Engine > Bastion Control", "BastionControl1", "TBastionCtrlForm", "Bastion Control: "),
    Menu("Security > IP-MAC Binding", "IPMACBinding1"),
    View("Security > IP-MAC Binding > Global Settings", "GlobalSettings3", "IP-MAC Binding Control",
         Scalars("IpMacBindingControlVars", TRX_VENDOR_ARC ".12.23.1")),
    View("Security > IP-MAC Binding > Port State Control", "PortStateControl1", "IP-MAC Binding Port Table",
         Table("IpMacBindingPortVars", TRX_VENDOR_ARC ".12.23.3.2.1", 1)),
    Window("Security > IP-MAC Binding > Binding Table", "BindingTable1", "TIPMACBindingForm", "IP-MAC Binding: "),
    View("Security > IP-MAC Binding > DHCP Snoop Table", "DHCPSnoopTable1", "IP-MAC Binding DHCP Snoop Table",
         Table("IpMacBindingDhcpSnoopVars", TRX_VENDOR_ARC ".12.23.4.3.1", 1)),
    View("Security > IP-MAC Binding > Blocked Table", "BlockedTable1", "IP-MAC Binding Blocked Table",
         Table("IpMacBindingBlockedVars", TRX_VENDOR_ARC ".12.23.4.2.1", 2), {DeleteOnly(5), NoEdit()}),
    Menu("Security > DoS Prevention", "DoSPrevention1"),
    View("Security > DoS Prevention > Global Settings", "GlobalSettings4", "DoS Prevention Management",
         Scalars("DosPreventionVars", TRX_VENDOR_ARC ".12.59.1")),
    View("Security > DoS Prevention > Control Table", "ControlTable3", "DoS Prevertion Control Table",
         Table("DosPreventionControlVars", TRX_VENDOR_ARC ".12.59.1.3.1", 1), {Format(3, "%i{n0x65535l5}"), Format(4, "%i{n0x8l1}"), Format(5, "%i{n0x1024000l7}")}),
    Menu("Security > MBA Management", "MBAManagement1"),
    View("Security > MBA Management > Information", "Information2", "MBA Information",
         Scalars("MbaInformationVars", TRX_VENDOR_ARC ".12.35.1"), {Format(0, "%i{n0x128l3}")}),
    Window("Security > MBA Management > Port Global Settings", "PortGlobalSettings1", "TMBAControlForm", "MBA Port Global Settings: "),
    View("Security > MBA Management > Port Information Table", "PortInformationTable1", "MBA Port Information Table",
         Table("MbaPortInformationVars", TRX_VENDOR_ARC ".12.35.2.1.1", 2)),
    View("Security > MBA Management > Port Table", "PortTable5", "MBA Port Table",
         Table("MbaPortVars", TRX_VENDOR_ARC ".12.35.3.1.1", 1), {Format(3, "%i{n0x1440l4}"), Format(4, "%i{n0x300l3}"), Format(6, "%i{n0x128l3}")}),
    View("Security > MBA Management > DataBase Table", "DataBaseTable1", "MBA Database Table",
         Table("MbaDatabaseVars", TRX_VENDOR_ARC ".12.35.4.1.1", 1), {AddDelete(2)}),
    Menu("Security > DHCP Server Screening", "DHCPServerScreening1"),
    View("Security > DHCP Server Screening > Global Settings", "GlobalSettings5", "DHCP Server Screening Global Settings",
         Scalars("DhcpServerScreeningGlobalSettingsVars", TRX_VENDOR_ARC ".12.37.1")),
    View("Security > DHCP Server Screening > Port Settings", "PortSettings1", "DHCP Server Screening Port Settings",
         Table("DhcpServerScreeningPortSettingsVars", TRX_VENDOR_ARC ".12.37.1.2.1", 1)),
    Window("Security > DHCP Server Screening > DHCP Offer Permit Entry Settings ", "DHCPOfferPermitEntrySettings1", "TFilterDHCPPermitForm", "DHCP Offer Permit Entry Settings: "),
    Menu("Layer 2", "Layer21"),
    View("Layer 2 > Layer 2 Device Global Settings", "Layer2DeviceGlobalSettings1", "Layer 2 Device Global Settings",
         Scalars("Layer2DeviceGlobalSettingsVars", TRX_VENDOR_ARC ".11.113.1.4.2.1.2"), {Format(4, "%i{n1x4094l4}"), Format(11, "%i{n1x500l3}"), Format(12, "%i{n1x2147483647l10}")}),
    Menu("Layer 2 > Multicast Filter", "MulticastFilter1"),
    View("Layer 2 > Multicast Filter > Multicast Filter Table", "MulticastFilterTable1", "Multicast Filter Table",
         Table("MulticastFilterVars", TRX_VENDOR_ARC ".11.113.1.4.2.22.2.1", 1), {AddDelete(4)}),
    View("Layer 2 > Multicast Filter > Port Information Table", "PortInformationTable2", "Multicast Filter Port Information Table",
         Table("MulticastFilterPortInformationVars", TRX_VENDOR_ARC ".11.113.1.4.2.22.5.1", 1)),
    View("Layer 2 > Multicast Filter > Port Table", "PortTable6", "Multicast Filter Port Table",
         Table("MulticastFilterPortVars", TRX_VENDOR_ARC ".11.113.1.4.2.22.3.1", 1), {RebuildColumns()}),
    View("Layer 2 > Multicast Filter > Port Max Group Table", "PortMaxGroupTable1", "Multicast Filter Port Max Group Table",
         Table("MulticastFilterPortMaxGroupVars", TRX_VENDOR_ARC ".11.113.1.4.2.22.4.1", 1)),
    Menu("Layer 2 > Port Management", "PortManagement1"),
    View("Layer 2 > Port Management > Port Information Table", "PortInformationTable3", "Port Information Table",
         Table("PortInformationVars", TRX_VENDOR_ARC ".11.113.1.4.2.2.1.1", 2)),
    View("Layer 2 > Port Management > Port Control Table", "PortControlTable1", "Port Control Table",
         Table("PortControlVars", TRX_VENDOR_ARC ".11.113.1.4.2.2.2.1", 2), {TimeoutSeconds(5)}),
    View("Layer 2 > Port Management > Error Port Table", "ErrorPortTable1", "Error Port Table",
         Table("ErrorPortVars", TRX_VENDOR_ARC ".11.113.1.4.2.2.3.1", 1)),
    View("Layer 2 > Port Management > Jumbo Frame Settings", "JumboFrameSettings1", "Jumbo Frame Settings",
         Scalars("JumboFrameSettingsVars", TRX_VENDOR_ARC ".11.113.1.4.2.2")),
    Menu("Layer 2 > Port Management > Port Security Table", "PortSecurityTable1"),
    View("Layer 2 > Port Management > Port Security Table > Port Security Trap Log State", "PortSecurityTrapLogState1", "Port Security Trap Log State",
         Scalars("PortSecurityTrapLogStateVars", TRX_VENDOR_ARC ".11.113.1.4.2.15")),
    View("Layer 2 > Port Management > Port Security Table > Port Security Control", "PortSecurityControl1", "Port Security Control",
         Table("PortSecurityControlVars", TRX_VENDOR_ARC ".11.113.1.4.2.15.1.1", 1)),
    Window("Layer 2 > Port Management > Port Security Table > Port Security Delete Table", "PortSecurityDeleteTable1", "TPrtSecDelCtrlForm", "Port Security Delete: "),
    Window("Layer 2 > Port Management > Port Trunk Table", "PortTrunkTable1", "TPortTrunkForm", "Port Trunk: "),
    View("Layer 2 > Port Management > Trunk Basic Information", "TrunkBasicInformation1", "Trunk Information",
         Scalars("TrunkInformationVars", TRX_VENDOR_ARC ".11.113.1.4.2.4")),
    View("Layer 2 > Port Management > Trunk LACP Port Table", "TrunkLACPPortTable1", "Trunk LACP Port Table",
         Table("TrunkLacpPortVars", TRX_VENDOR_ARC ".11.113.1.4.2.4.5.1", 1)),
    View("Layer 2 > Port Management > Trunk VLAN Table", "TrunkVLANTable1", "Trunk VLAN Table",
         Table("TrunkVlanVars", TRX_VENDOR_ARC ".11.113.1.4.2.4.6.1", 1)),
    Window("Layer 2 > Port Management > Port Mirror Table", "PortMirrorTable1", "TPortMirrorForm", "Port Mirror: "),
    Menu("Layer 2 > QoS", "QoS1"),
    View("Layer 2 > QoS > QoS Scheduling Mechanism Control", "QoSSchedulingMechanismControl1", "QoS Scheduling Mechanism Control",
         Scalars("QosSchedulingMechanismVars", TRX_VENDOR_ARC ".11.113.1.4.2.3")),
    View("Layer 2 > QoS > Bandwidth Control Table", "BandwidthControlTable1", "Bandwidth Control Table",
         Table("QosBandwidthControlVars", TRX_VENDOR_ARC ".11.113.1.4.2.3.1.1", 1)),
    View("Layer 2 > QoS > Scheduling Table", "SchedulingTable1", "Scheduling Table",
         Table("QosSchedulingVars", TRX_VENDOR_ARC ".11.113.1.4.2.3.2.1", 1)),
    View("Layer 2 > QoS > 802.1p User Priority Table", "N8021pUserPriorityTable1", "802.1p User Priority Table",
         Table("Dot1pUserPriorityVars", TRX_VENDOR_ARC ".11.113.1.4.2.3.3.1", 1)),
    View("Layer 2 > QoS > 802.1p Default Priority Table", "N8021pDefaultPriorityTable1", "802.1p Default Priority Table",
         Table("Dot1pDefaultPriorityVars", TRX_VENDOR_ARC ".11.113.1.4.2.3.4.1", 1)),
    Window("Layer 2 > QoS > CoS Bandwidth Control Table", "CoSBandwidthControlTable1", "TCoSBrandwidthctrlForm", "CoS Bandwidth Control Table: "),
    Menu("Layer 2 > IGMP Snooping", "IGMPSnooping1"),
    View("Layer 2 > IGMP Snooping > Global Settings", "GlobalSettings6", "IGMP Snooping Global Settings Table",
         Scalars("IgmpSnoopingGlobalVars", TRX_VENDOR_ARC ".12.73.1")),
    View("Layer 2 > IGMP Snooping > General Information", "GeneralInformation2", "IGMP Management Information",
         Scalars("IgmpManagementInformationVars", TRX_VENDOR_ARC ".11.113.1.4.2.7")),
    View("Layer 2 > IGMP Snooping > Control Table", "ControlTable4", "IGMP Control",
         Table("IgmpControlVars", TRX_VENDOR_ARC ".12.73.3.1.1.1", 1), {Format(1, "%i{n1x65535l5}"), Format(2, "%i{n1x25l2}"), Format(3, "%i{n1x255l3}"), Format(4, "%i{n1x25l2}")}),
    View("Layer 2 > IGMP Snooping > Query Information", "QueryInformation1", "IGMP Query Information",
         Table("IgmpQueryInformationVars", TRX_VENDOR_ARC ".11.113.1.4.2.7.4.1", 1)),
    Window("Layer 2 > IGMP Snooping > Group Table", "GroupTable2", "TIGMP_SnoopingGroupTableForm", "IGMP Snooping Group Table: "),
    View("Layer 2 > IGMP Snooping > Host Table", "HostTable2", "IGMP Snooping Host Table",
         Table("IgmpSnoopingHostVars", TRX_VENDOR_ARC ".11.113.1.4.2.7.13.1", 4), {NoEdit()}),
    Window("Layer 2 > IGMP Snooping > Data Driven Learning Group", "DataDrivenLearningGroup1", "TIGMPSnoopingDataDrivenLearingGroupForm", "IGMP Snooping Data Driven Learning Group Table: "),
    Window("Layer 2 > IGMP Snooping > Router Ports", "RouterPorts1", "TIGMPRouterPortsForm", "IGMP Router Ports: "),
    View("Layer 2 > IGMP Snooping > Access Authentication Table", "AccessAuthenticationTable1", "IGMP Access Authentication Table",
         Table("IgmpAccessAuthenticationVars", TRX_VENDOR_ARC ".11.113.1.4.2.7.7.1", 1)),
    View("Layer 2 > IGMP Snooping > Dynamic IP Multicast Max Entry", "DynamicIPMulticastMaxEntry1", "IGMP Dynamic IP Multicast Max Entry",
         Scalars("IgmpDynamicIpMulticastMaxEntryVars", TRX_VENDOR_ARC ".11.113.1.4.2.7.12"), {Format(0, "%i{n1x256l3}")}),
    Window("Layer 2 > IGMP Snooping > Multicast VLAN Table", "MulticastVLANTable1", "TISMVLANForm", "IGMP Multicast VLAN Table: "),
    Window("Layer 2 > IGMP Snooping > Multicast VLAN Group", "MulticastVLANGroup1", "TIGMPMulticastVlanForm", "IGMP Multicast VLAN Group: "),
    Window("Layer 2 > IGMP Snooping > Clear Dynamic IP Multicast", "ClearDynamicIPMulticast1", "TIGMPSnoopingClearDnyIpMultForm", "IGMP Snooping Clear Dynamic IP Multicast: "),
    Menu("Layer 2 > MLD Snooping", "MLDSnooping1"),
    View("Layer 2 > MLD Snooping > Global Settings", "GlobalSettings7", "MLD Snooping Management",
         Scalars("MldSnoopingGlobalVars", TRX_VENDOR_ARC ".12.34.1")),
    View("Layer 2 > MLD Snooping > Control Table", "ControlTable5", "MLD Snooping Control",
         Table("MldSnoopingControlVars", TRX_VENDOR_ARC ".12.34.3.2.1", 1), {Format(1, "%i{n1x65535l5}"), Format(2, "%i{n1x25l2}"), Format(3, "%i{n1x255l3}"), Format(4, "%i{n1x25l2}")}),
    Window("Layer 2 > MLD Snooping > Group Information", "GroupInformation1", "TMLD_SnoopingGroupForm", "MLD Snooping Group Information: "),
    Window("Layer 2 > MLD Snooping > Router Ports", "RouterPorts2", "TMLD_SnoopingRouterPortsForm", "MLD Snooping Router Ports: "),
    View("Layer 2 > MLD Snooping > Counter Total Rx Query\nTable", "CounterTotalRxQueryTable1", "MLD Snooping Counter Total RX Query Table",
         Table("MldSnoopingCounterTotalRxQueryVars", TRX_VENDOR_ARC ".12.73.2.2.3.1", 1)),
    Window("Layer 2 > Traffic Segmentation Table ", "TrafficSegmentationTable1", "TTrafficSegmentationForm", "Traffic Segmentation Table: "),
    Menu("Layer 2 > CoS Management", "CoSManagement1"),
    View("Layer 2 > CoS Management > Priority Table\n", "PriorityTable1", "CoS Priority Table",
         Table("CosPriorityVars", TRX_VENDOR_ARC ".11.113.1.4.2.17.3.1.1", 1)),
    View("Layer 2 > CoS Management > ToS PRI Table\n", "ToSPRITable1", "CoS ToS PRI Table",
         Table("CosTosPriorityVars", TRX_VENDOR_ARC ".11.113.1.4.2.17.3.4.1", 1)),
    View("Layer 2 > CoS Management > DSCP PRI Table", "DSCPPRITable1", "CoS DSCP PRI Table",
         Table("CosDscpPriorityVars", TRX_VENDOR_ARC ".11.113.1.4.2.17.3.5.1", 1)),
    Menu("Layer 2 > Packet Storm", "PacketStorm1"),
    View("Layer 2 > Packet Storm > Global Settings", "GlobalSettings8", "Packet Storm Control",
         Scalars("PacketStormControlVars", TRX_VENDOR_ARC ".12.25.1")),
    View("Layer 2 > Packet Storm > Control Table", "ControlTable6", "Packet Storm Control Table",
         Table("PacketStormControlTableVars", TRX_VENDOR_ARC ".12.25.3.1.1", 1)),
    Menu("Layer 2 > ACL", "ACL1"),
    View("Layer 2 > ACL > ACL Information", "ACLInformation1", "ACL Information Table",
         Scalars("AclInformationVars", TRX_VENDOR_ARC ".12.9.1")),
    Window("Layer 2 > ACL > Ethernet Mask ", "EthernetMask1", "TEthernetMaskInformationForm", "Ethernet Mask: "),
    Window("Layer 2 > ACL > Ethernet Rule", "EthernetRule1", "TEthernetInformationRuleForm", "Ethernet Rule: "),
    Window("Layer 2 > ACL > IP Mask", "IPMask1", "TIPMaskInformationForm", "IP Mask: "),
    Window("Layer 2 > ACL > IP Rule", "IPRule1", "TIPRuleForm", "IP Rule: "),
    Window("Layer 2 > ACL > IPv6 Mask", "IPv6Mask1", "TIPv6MaskInfoForm", "IPv6 Mask Information: "),
    Window("Layer 2 > ACL > IPv6 Rule", "IPv6Rule1", "TIpv6RuleForm", "IPv6 Rule: "),
    Pages("Layer 2 > ACL > Packet Content Mask", "PacketContentMask1", "Packet Content Mask",
          {Page("Packet Content Mask", Table("PacketContentMaskVars", TRX_VENDOR_ARC ".12.9.2.10.1.1", 1),
                {AddDelete(5), Format(1, "%s{M}"), Format(2, "%s{M}"), Format(3, "%s{l4f}"), Format(4, "%s{l4f}"),
                 NoEdit(), Synchronous()}),
           Page("Packet Content Offsets", Table("PacketContentOffsetsVars", TRX_VENDOR_ARC ".12.9.2.10.2.1", 2),
                {ReadInsteadOfIndex(0), AddDelete(5), Format(1, "%i{n1x11}"), Format(3, "%i{n0x31}"),
                 Format(4, "%s{l4f}"), NoEdit(), Synchronous()})}),
    Menu("Layer 2 > ACL > Packet Content Rule", "PacketContentRule1"),
    Window("Layer 2 > ACL > Packet Content Rule > Control Table", "ControlTable7", "TPacketContentRuleForm", "Packet Content Rule Table: "),
    View("Layer 2 > ACL > Packet Content Rule > Offsets Table", "OffsetsTable1", "ACL Packet Content Rule Offsets Table",
         Table("AclPacketContentRuleOffsetsVars", TRX_VENDOR_ARC ".12.9.3.10.2.1", 3), {AddDelete(4), NoEdit(), Format(3, "%s{l4f}"), Format(5, "%s{l4f}")}),
    View("Layer 2 > ACL > Flow Meter Table", "FlowMeterTable1", "ACL Meter Table",
         Table("AclMeterVars", TRX_VENDOR_ARC ".12.9.6.1.1", 2), {AddDelete(7), NoEdit(), Format(4, "%i{n0x63l2}")}),
    View("Layer 2 > ACL > Metering Information", "MeteringInformation1", "ACL Metering Information",
         Scalars("AclMeteringInformationVars", TRX_VENDOR_ARC ".12.9.6")),
    View("Layer 2 > ACL > Counter Table", "CounterTable1", "ACL Counter Table",
         Table("AclCounterVars", TRX_VENDOR_ARC ".12.9.3.8.1", 2)),
    View("Layer 2 > ACL > ACL Mask Delete All State", "ACLMaskDeleteAllState1", "ACL Mask Delete All State",
         Scalars("AclMaskDeleteAllVars", TRX_VENDOR_ARC ".12.9.2")),
    Menu("Layer 2 > CPU Interface Filtering", "CPUInterfaceFiltering1"),
    View("Layer 2 > CPU Interface Filtering > Global Settings", "GlobalSettings9", "CPU Filtering Control",
         Scalars("CpuFilteringControlVars", TRX_VENDOR_ARC ".12.9.1")),
    Window("Layer 2 > CPU Interface Filtering > Ethernet Mask (CPU Interface Filtering)", "EthernetMaskCPUInterfaceFiltering1", "TCPUEthernetInformationForm", "Ethernet Mask (CPU Interface Filtering): "),
    Window("Layer 2 > CPU Interface Filtering > Ethernet Rule (CPU Interface Filtering)", "EthernetRuleCPUInterfaceFiltering1", "TCPUEthernetInformationRuleForm", "Ethernet Rule (CPU Interface Filtering): "),
    Window("Layer 2 > CPU Interface Filtering > IP Mask (CPU Interface Filtering)", "IPMaskCPUInterfaceFiltering1", "TCPUIPMaskInformationForm", "IP Mask (CPU Interface Filtering): "),
    Window("Layer 2 > CPU Interface Filtering > IP Rule (CPU Interface Filtering)", "IPRuleCPUInterfaceFiltering1", "TCPUIPRuleForm", "IP Rule (CPU Interface Filtering): "),
    Window("Layer 2 > CPU Interface Filtering > Packet Content Mask (CPU Interface Filtering)", "PacketContentMaskCPUInterfaceFiltering1", "TCPUUserMaskInfoForm", "User Mask Information(CPU Interface Filtering): "),
    Window("Layer 2 > CPU Interface Filtering > Packet Content Rule (CPU Interface Filtering)", "PacketContentRuleCPUInterfaceFiltering1", "TCPUUserMaskRuleForm", "Packet Content Rule (CPU Interface Filtering): "),
    View("Layer 2 > CPU Interface Filtering > IPv6 Mask(CPU Interface Filtering)", "IPv6MaskCPUInterfaceFiltering1", "IPv6 Mask (CPU Interface Filtering)",
         Table("Ipv6MaskCpuInterfaceFilteringVars", TRX_VENDOR_ARC ".12.9.4.4.1", 1), {AddDelete(6), NoEdit(), Format(0, "%i{n1x5l1}"), Format(4, "%s{l32}"), Format(5, "%s{l32}")}),
    Window("Layer 2 > CPU Interface Filtering > IPv6 Rule(CPU Interface Filtering)", "IPv6RuleCPUInterfaceFiltering1", "TCPUFilterIPV6RuleForm", "IPv6 Rule (CPU Interface Filtering): "),
    Menu("Layer 2 > Time Range", "TimeRange1"),
    Window("Layer 2 > Time Range > Time Range Management", "TimeRangeManagement1", "TTimeRangeForm", "Time Range: "),
    View("Layer 2 > Time Range > ACL Table", "ACLTable1", "Time Range ACL Table",
         Table("TimeRangeAclVars", TRX_VENDOR_ARC ".12.50.3.2.1", 2)),
    View("Layer 2 > Time Range > CPU ACL Table", "CPUACLTable1", "Time Range CPU ACL Table",
         Table("TimeRangeCpuAclVars", TRX_VENDOR_ARC ".12.50.3.3.1", 2)),
    Menu("Layer 2 > 802.3 ad", "N8023ad1"),
    View("Layer 2 > 802.3 ad > Aggregator Table", "AggregatorTable1", "Aggregator Table",
         Table("AggregatorVars", TRX_VENDOR_ARC ".12.4.1.1.1.1", 1)),
    View("Layer 2 > 802.3 ad > Aggregator Port List", "AggregatorPortList1", "Aggregator Port List Table",
         Table("AggregatorPortListVars", TRX_VENDOR_ARC ".12.4.1.1.1.1", 1)),
    View("Layer 2 > 802.3 ad > Aggregator Port Table", "AggregatorPortTable1", "Aggregator Port",
         Table("AggregatorPortVars", TRX_VENDOR_ARC ".12.4.1.2.1.1", 1)),
    Menu("Layer 2 > LLDP", "LLDP1"),
    Menu("Layer 2 > LLDP > Configuration", "Configuration2"),
    Window("Layer 2 > LLDP > Configuration > Configuration Information", "ConfigurationInformation1", "TFormLLDPConfig", "LLDP Basic Configuration: "),
    Window("Layer 2 > LLDP > Configuration > Port Configuration", "PortConfiguration2", "TLLDPPortConfigForm", "Port Configuration Table: "),
    View("Layer 2 > LLDP > Configuration > Address Configuration", "AddressConfiguration1", "Configuration Management Address Table",
         Table("LldpConfigManagementAddressVars", "1.0.8802.1.1.2.1.1.7.1", 2), {Format(0, "%i{n0x512l3}"), PortPicker(2)}),
    Menu("Layer 2 > LLDP > LLDP Statistics", "LLDPStatistics1"),
    View("Layer 2 > LLDP > LLDP Statistics > Statistics Information", "StatisticsInformation1", "Statistics Information",
         ScalarsInList("LldpStatisticsVars", "1.0.8802.1.1.2.1.2")),
    View("Layer 2 > LLDP > LLDP Statistics > TX Port Table", "TXPortTable1", "TX Port Table",
         Table("LldpTxPortVars", "1.0.8802.1.1.2.1.2.6.1", 1)),
    View("Layer 2 > LLDP > LLDP Statistics > RX Port Table", "RXPortTable1", "RX Port Table",
         Table("LldpRxPortVars", "1.0.8802.1.1.2.1.2.7.1", 1)),
    Menu("Layer 2 > LLDP > LLDP System Data", "LLDPSystemData1"),
    Window("Layer 2 > LLDP > LLDP System Data > System Data", "SystemData1", "TLLDPLocSysDataForm", "Local System Data: "),
    View("Layer 2 > LLDP > LLDP System Data > Port Table", "PortTable7", "Port Table",
         Table("LldpLocalPortVars", "1.0.8802.1.1.2.1.3.7.1", 1)),
    View("Layer 2 > LLDP > LLDP System Data > Management Address Table", "ManagementAddressTable1", "Management Address Table",
         Table("LldpLocalManagementAddressVars", "1.0.8802.1.1.2.1.3.8.1", 2)),
    Menu("Layer 2 > LLDP > Remote System Data", "RemoteSystemData1"),
    Window("Layer 2 > LLDP > Remote System Data > Remote Table", "RemoteTable1", "TLLDPRemoteForm", "LLDP Remote Table: "),
    View("Layer 2 > LLDP > Remote System Data > Management Address Table", "ManagementAddressTable2", "Management Address Table",
         Table("LldpRemoteManagementAddressVars", "1.0.8802.1.1.2.1.4.2.1", 5)),
    View("Layer 2 > LLDP > Remote System Data > Unknown TLV Table", "UnknownTLVTable1", "Remote Unknown TLV Table",
         Table("LldpRemoteUnknownTlvVars", "1.0.8802.1.1.2.1.4.3.1", 4)),
    Menu("Layer 2 > LLDP > LLDP-Dot1", "LLDPDot11"),
    Menu("Layer 2 > LLDP > LLDP-Dot1 > Configuration", "Configuration3"),
    View("Layer 2 > LLDP > LLDP-Dot1 > Configuration > Port VLAN Table", "PortVLANTable1", "Port VLAN Status",
         Table("LldpDot1PortVlanVars", "1.0.8802.1.1.2.1.5.32962.1.1.1.1", 1)),
    Window("Layer 2 > LLDP > LLDP-Dot1 > Configuration > VLAN Name Table", "VLANNameTable1", "TLLDPConfigVLANNameForm", "Configuration VLAN Name Table: "),
    Window("Layer 2 > LLDP > LLDP-Dot1 > Configuration > Protocol VLAN Table", "ProtocolVLANTable1", "TLLDPConfigProtocolVLANForm", "Configuration Protocol VLAN  Table: "),
    Window("Layer 2 > LLDP > LLDP-Dot1 > Configuration > Protocol Table", "ProtocolTable1", "TLLDPConfigProtocolForm", "Configuration Protocol Table: "),
    Menu("Layer 2 > LLDP > LLDP-Dot1 > Local Data", "LocalData1"),
    View("Layer 2 > LLDP > LLDP-Dot1 > Local Data > Local Data Table", "LocalDataTable1", "Local Port VLAN ID",
         Table("LldpDot1LocalPortVlanIdVars", "1.0.8802.1.1.2.1.5.32962.1.2.1.1", 1)),
    View("Layer 2 > LLDP > LLDP-Dot1 > Local Data > VLAN Name Table", "VLANNameTable2", "Local VLAN Name",
         Table("LldpDot1LocalVlanNameVars", "1.0.8802.1.1.2.1.5.32962.1.2.3.1", 2)),
    View("Layer 2 > LLDP > LLDP-Dot1 > Local Data > Protocol VLAN Table", "ProtocolVLANTable2", "Local Protocol VLAN Table",
         Table("LldpDot1LocalProtocolVlanVars", "1.0.8802.1.1.2.1.5.32962.1.2.2.1", 2)),
    View("Layer 2 > LLDP > LLDP-Dot1 > Local Data > Protocol Table", "ProtocolTable2", "Local Protocol Table",
         Table("LldpDot1LocalProtocolVars", "1.0.8802.1.1.2.1.5.32962.1.2.4.1", 2)),
    Menu("Layer 2 > LLDP > LLDP-Dot1 > Remote Data", "RemoteData1"),
    View("Layer 2 > LLDP > LLDP-Dot1 > Remote Data > Remote Data Table", "RemoteDataTable1", "Remote Port VLAN ID",
         Table("LldpDot1RemotePortVlanIdVars", "1.0.8802.1.1.2.1.5.32962.1.3.1.1", 3)),
    View("Layer 2 > LLDP > LLDP-Dot1 > Remote Data > VLAN Name Table", "VLANNameTable3", "Remote VLAN Name",
         Table("LldpDot1RemoteVlanNameVars", "1.0.8802.1.1.2.1.5.32962.1.3.3.1", 4)),
    View("Layer 2 > LLDP > LLDP-Dot1 > Remote Data > Protocol VLAN Table", "ProtocolVLANTable3", "Remote Protocol VLAN Table",
         Table("LldpDot1RemoteProtocolVlanVars", "1.0.8802.1.1.2.1.5.32962.1.3.2.1", 4)),
    View("Layer 2 > LLDP > LLDP-Dot1 > Remote Data > Protocol Table", "ProtocolTable3", "Remote Protocol Table",
         Table("LldpDot1RemoteProtocolVars", "1.0.8802.1.1.2.1.5.32962.1.3.4.1", 4)),
    Menu("Layer 2 > LLDP > LLDP-Dot3", "LLDPDot31"),
    Window("Layer 2 > LLDP > LLDP-Dot3 > Port Configuration Table", "PortConfigurationTable1", "TLLDPDot3PortConfigForm", "LLDP Dot3 Port Configuration Table: "),
    Menu("Layer 2 > LLDP > LLDP-Dot3 > Local Data Table", "LocalDataTable2"),
    View("Layer 2 > LLDP > LLDP-Dot3 > Local Data Table > Port Table", "PortTable8", "Local Port Table",
         Table("LldpDot3LocalPortVars", "1.0.8802.1.1.2.1.5.4623.1.2.1.1", 1)),
    View("Layer 2 > LLDP > LLDP-Dot3 > Local Data Table > Power Table", "PowerTable1", "Local Power Table",
         Table("LldpDot3LocalPowerVars", "1.0.8802.1.1.2.1.5.4623.1.2.2.1", 1)),
    View("Layer 2 > LLDP > LLDP-Dot3 > Local Data Table > Max Frame Size Table", "MaxFrameSizeTable1", "Local Max Frame Size Table",
         Table("LldpDot3LocalMaxFrameSizeVars", "1.0.8802.1.1.2.1.5.4623.1.2.4.1", 1)),
    Window("Layer 2 > LLDP > LLDP-Dot3 > Local Data Table > Link Aggregation Table", "LinkAggregationTable1", "TLLDPDot3LinkAggForm", "Local Link Aggregation Table: "),
    Menu("Layer 2 > LLDP > LLDP-Dot3 > Remote Table", "RemoteTable2"),
    View("Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Port Table", "PortTable9", "Remote Port Table",
         Table("LldpDot3RemotePortVars", "1.0.8802.1.1.2.1.5.4623.1.3.1.1", 3)),
    View("Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Power Table", "PowerTable2", "Remote Power Table",
         Table("LldpDot3RemotePowerVars", "1.0.8802.1.1.2.1.5.4623.1.3.2.1", 3)),
    View("Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Max Frame Size Table", "MaxFrameSizeTable2", "Remote Max Frame Size Table",
         Table("LldpDot3RemoteMaxFrameSizeVars", "1.0.8802.1.1.2.1.5.4623.1.3.4.1", 3)),
    Window("Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Link Aggregation Table", "LinkAggregationTable2", "TLLDPDot3RemoteLinkAggForm", "Remote Link Aggregation Table: "),
    Menu("Layer 2 > Loopback Detection", "LoopbackDetection1"),
    View("Layer 2 > Loopback Detection > Loop Detect Control", "LoopDetectControl1", "Loop Detect Control",
         Scalars("LoopDetectControlVars", TRX_VENDOR_ARC ".11.113.1.4.2.21.1"), {Format(1, "%i{n1x32767l5}"), Format(2, "%i{n0x1000000l7}")}),
    View("Layer 2 > Loopback Detection > Loop Detect Port Table", "LoopDetectPortTable1", "Loop Detect Port Table",
         Table("LoopDetectPortVars", TRX_VENDOR_ARC ".11.113.1.4.2.21.2.1.1", 1)),
    Menu("Layer 2 > BPDU Tunnel", "BPDUTunnel1"),
    View("Layer 2 > BPDU Tunnel > Global Settings", "GlobalSettings10", "BPDU Tunnel Global Settings",
         Scalars("BpduTunnelGlobalSettingsVars", TRX_VENDOR_ARC ".12.60.1")),
    View("Layer 2 > BPDU Tunnel > Information", "Information3", "BPDU Tunnel Information",
         Scalars("BpduTunnelInformationVars", TRX_VENDOR_ARC ".12.60.2")),
    View("Layer 2 > BPDU Tunnel > Tunnel Table", "TunnelTable1", "BPDU Tunnel Table",
         Table("BpduTunnelVars", TRX_VENDOR_ARC ".12.60.3.1.1", 1)),
    Menu("Layer 2 > BPDU Protection", "BPDUProtection1"),
    View("Layer 2 > BPDU Protection > Global Settings", "GlobalSettings11", "BPDU Protection Global Settings",
         Scalars("BpduProtectionGlobalSettingsVars", TRX_VENDOR_ARC ".12.76.1"), {BpduProtectionCheck(1)}),
    View("Layer 2 > BPDU Protection > Port Table", "PortTable10", "BPDU Protection Port Table",
         Table("BpduProtectionPortVars", TRX_VENDOR_ARC ".12.76.3.1.1", 1)),
    Menu("Layer 2 > ERPS", "ERPS1"),
    View("Layer 2 > ERPS > Global Settings", "GlobalSettings12", "EPRS Global Settings",
         Scalars("ErpsGlobalSettingsVars", TRX_VENDOR_ARC ".12.78.1")),
    View("Layer 2 > ERPS > VLAN Table", "VLANTable1", "ERPS VLAN Table",
         Table("ErpsVlanVars", TRX_VENDOR_ARC ".12.78.3.1.1", 1), {AddDelete(21)}),
    Pages("Layer 2 > PPPoE Circuit ID Insertion", "PPPoECircuitIDInsertion1", "PPPoE Circuit ID Insertion Settings",
          {Page("Global State", Scalars("PppoeGlobalStateVars", TRX_VENDOR_ARC ".12.79.1")),
           Page("Port Settings", Table("PppoePortSettingsVars", TRX_VENDOR_ARC ".12.79.1.2.1.1", 1))},
          {Height(450)}),
    Menu("Layer 2 > 802.3 OAM", "N8023OAM1"),
    View("Layer 2 > 802.3 OAM > OAM Table", "OAMTable1", "Dot3 OAM Table",
         Table("Dot3OamVars", "1.3.6.1.2.1.158.1.1.1", 1)),
    View("Layer 2 > 802.3 OAM > Peer Table", "PeerTable1", "Dot3 OAM Peer Table",
         Table("Dot3OamPeerVars", "1.3.6.1.2.1.158.1.2.1", 1)),
    View("Layer 2 > 802.3 OAM > Loopback Table", "LoopbackTable1", "Dot3 OAM Loopback Table",
         Table("Dot3OamLoopbackVars", "1.3.6.1.2.1.158.1.3.1", 1)),
    View("Layer 2 > 802.3 OAM > Statistics Table", "StatisticsTable1", "Dot3 OAM Statistics Table",
         Table("Dot3OamStatisticsVars", "1.3.6.1.2.1.158.1.4.1", 1)),
    View("Layer 2 > 802.3 OAM > Event Configuration Table", "EventConfigurationTable1", "Dot3 OAM Event Configuration Table",
         Table("Dot3OamEventConfigurationVars", "1.3.6.1.2.1.158.1.5.1", 1), {Format(1, "%i{n1000x60000l5}"), Format(2, "%i{n0x4294967295l10}"), Format(4, "%i{n14881x89286000l8}"), Format(5, "%i{n0x4294967295l10}"), Format(7, "%i{n1000x60000l5}"), Format(8, "%i{n0x4294967295l10}"), Format(10, "%i{n10000x900000l6}"), Format(11, "%i{n0x4294967295l10}")}),
    View("Layer 2 > 802.3 OAM > Event Log Table", "EventLogTable1", "Dot3 OAM Event Log Table",
         Table("Dot3OamEventLogVars", "1.3.6.1.2.1.158.1.6.1", 2), {TimeoutSeconds(8)}),
    Menu("Layer 2 > CFM", "CFM1"),
    View("Layer 2 > CFM > Global State", "GlobalState1", "CFM Global State",
         Scalars("CfmGlobalStateVars", TRX_VENDOR_ARC ".11.113.1.4.2.1.2.29")),
    View("Layer 2 > CFM > Port Table", "PortTable11", "CFM Port Table",
         Table("CfmPortVars", TRX_VENDOR_ARC ".11.113.1.4.2.1.2.29.2.1", 1)),
    View("Layer 2 > CFM > Stack Table", "StackTable1", "CFM Stack Table",
         Table("CfmStackVars", "1.3.111.2.802.1.1.8.1.1.1.1", 4)),
    Menu("Layer 2 > CFM > MD", "MD1"),
    View("Layer 2 > CFM > MD > MD Table", "MDTable1", "CFM MD Table",
         Table("CfmMdVars", "1.3.111.2.802.1.1.8.1.5.2.1", 1), {AddDelete(6)}),
    Menu("Layer 2 > CFM > MA", "MA1"),
    View("Layer 2 > CFM > MA > Net Table", "NetTable1", "CFM MA Net Table",
         Table("CfmMaNetVars", "1.3.111.2.802.1.1.8.1.6.1.1", 2), {AddDelete(5), AddHooks({2, 3, 4, 5}, {4})}),
    View("Layer 2 > CFM > MA > Component Table", "ComponentTable1", "CFM MA Component Table",
         Table("CfmMaComponentVars", "1.3.111.2.802.1.1.8.1.6.2.1", 3), {AddDelete(7), AddHooks({3, 4, 5, 6, 7}, {4, 5, 6})}),
    View("Layer 2 > CFM > MA > List Table", "ListTable1", "CFM MA MEP List Table",
         Table("CfmMaMepListVars", "1.3.111.2.802.1.1.8.1.6.3.1", 3), {AddDelete(3)}),
    Menu("Layer 2 > CFM > MEP", "MEP1"),
    View("Layer 2 > CFM > MEP > MEP Table", "MEPTable1", "CFM MEP Table",
         Table("CfmMepVars", "1.3.111.2.802.1.1.8.1.7.1.1", 3), {AddDelete(36)}),
    View("Layer 2 > CFM > MEP > Linktrace Replies Table", "LinktraceRepliesTable1", "CFM Linktrace Replies Table",
         Table("CfmLinktraceRepliesVars", "1.3.111.2.802.1.1.8.1.7.2.1", 5)),
    View("Layer 2 > CFM > MEP > Data Table", "DataTable1", "CFM MEP Data Table",
         Table("CfmMepDataVars", "1.3.111.2.802.1.1.8.1.7.3.1", 4)),
    Window("Layer 2 > ARP Spoofing Prevent", "ARPSpoofingPrevent1", "TARPSpoofingPreventMgmtForm", "ARP Spoofing Prevent Managment Table: "),
    Menu("Layer 2 > NLB", "NLB1"),
    Window("Layer 2 > NLB > Unicast FDB Settings", "UnicastFDBSettings1", "TNLBUnicastFDBForm", "NLB Unicast FDB Settings: "),
    Window("Layer 2 > NLB > Multicast FDB Settings", "MulticastFDBSettings1", "TNLBMulticastFDBForm", "NLB Multicast FDB Settings: "),
    Menu("Layer 3", "Layer31"),
    Menu("Layer 3 > IP Managment", "IPManagment1"),
    View("Layer 3 > IP Managment > IP Control Table", "IPControlTable1", "IP Control Table",
         Table("IpControlVars", TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1", 1), {MayBeEmpty(5)}),
    View("Layer 3 > IP Managment > IPv6 Control Table", "IPv6ControlTable1", "IPv6 Control Table",
         Table("Ipv6ControlVars", TRX_VENDOR_ARC ".11.113.1.4.3.2.1.4.1", 1), {Format(0, "%s{l24}")}),
    View("Layer 3 > IP Managment > IPv6 Address Control Table", "IPv6AddressControlTable1", "IPv6 Address Control Table",
         Table("Ipv6AddressControlVars", TRX_VENDOR_ARC ".11.113.1.4.3.2.1.5.1", 3), {AddDelete(3), Format(0, "%s{l24}"), Format(1, "%s{l32f}")}),
    View("Layer 3 > IP Managment > All IP Interface State Settings", "AllIPInterfaceStateSettings1", "All IP Interface State Settings",
         Scalars("AllIpInterfaceStateSettingsVars", TRX_VENDOR_ARC ".11.113.1.4.3.2.1")),
    Menu("Layer 3 > IPv6 Management", "IPv6Management1"),
    View("Layer 3 > IPv6 Management > Neighbor Cache Delete Settings", "NeighborCacheDeleteSettings", "IPv6 Neighbor Cache Delete Action",
         Scalars("Ipv6NeighborCacheDeleteVars", TRX_VENDOR_ARC ".12.26.4")),
    View("Layer 3 > IPv6 Management > Neighbor Cache Table", "NeighborCacheTable1", "IPv6 Neighbor Cache Table",
         Table("Ipv6NeighborCacheVars", TRX_VENDOR_ARC ".12.26.4.1.1", 3), {AddDelete(4), NoEdit()}),
    Window("Layer 3 > IPv6 Management > IPv6 Static Route Table", "IPv6StaticRouteTable1", "TIpv6StaticRouteForm", "IPV6 Static Route Table: "),
    Menu("Layer 3 > DHCP Relay", "DHCPRelay1"),
    Window("Layer 3 > DHCP Relay > DHCP Relay Control", "DHCPRelayControl1", "TBOOTCtrlTableForm", "DHCP Relay Control: "),
    View("Layer 3 > DHCP Relay > DHCP Relay Management", "DHCPRelayManagement1", "DHCP Relay Management",
         Scalars("DhcpRelayManagementVars", TRX_VENDOR_ARC ".12.42.3.2"), {Format(1, "%i{n1x16l2}"), Format(2, "%i{n0x65535l5}")}),
    View("Layer 3 > DHCP Relay > DHCP Local Relay State", "DHCPLocalRelayState1", "DHCP Local Relay State",
         Scalars("DhcpLocalRelayStateVars", TRX_VENDOR_ARC ".11.113.1.4.2.24")),
    View("Layer 3 > DHCP Relay > DHCP Local Relay VLAN Table", "DHCPLocalRelayVLANTable1", "DHCP Local Relay VLAN Table",
         Table("DhcpLocalRelayVlanVars", TRX_VENDOR_ARC ".11.113.1.4.2.24.2.1", 1)),
    Menu("Single IP", "SingleIP1"),
    View("Single IP > Global Settings", "GlobalSettings13", "Single IP Control",
         Scalars("SingleIpControlVars", TRX_VENDOR_ARC ".12.8.1.2"), {Format(2, "%i{n100x255l3}"), Format(3, "%i{n30x90l2}"), Format(4, "%s{l64}")}),
    View("Single IP > Information", "Information4", "My Information",
         Scalars("SingleIpInformationVars", TRX_VENDOR_ARC ".12.8.1.1")),
    View("Single IP > Candidate Switch", "CandidateSwitch1", "Single IP Candidate Switch Management",
         Table("SingleIpCandidateSwitchVars", TRX_VENDOR_ARC ".12.8.1.4.1", 1)),
    Window("Single IP > Member Switch", "MemberSwitch1", "TMSInformationForm", "Member Switch Information: "),
    View("Single IP > Group Information", "GroupInformation2", "Single IP Group Management",
         Table("SingleIpGroupVars", TRX_VENDOR_ARC ".12.8.1.5.1", 1)),
    View("Single IP > Neighbor Switch", "NeighborSwitch1", "Neighbor Switch",
         Table("SingleIpNeighborVars", TRX_VENDOR_ARC ".12.8.1.6.1", 2)),
    Menu("Tools", "Tools1"),
    Action("Tools > Find in Menu...", "FindinMenu1", &FindinMenu1Click),
    Action("Tools > Readable values", "Readablevalues1", &Readablevalues1Click),
    Action("Tools > Save Configuration...", "SaveConfiguration1", &SaveConfiguration1Click),
    Action("Tools > Compare Configuration...", "CompareConfiguration1", &CompareConfiguration1Click),
    Action("Tools > Restore Configuration...", "RestoreConfiguration1", &RestoreConfiguration1Click),
    Menu("Help", "Help1"),
    Action("Help > Help", "Help2", &Help2Click),
    Window("Help > About", "About1", "TAboutForm", nullptr),
    Action("Refresh", "Refresh1", [](TMainForm& main) { main.Refresh1Click(); }),
    };
}

} // namespace

// The catalog is built on the first call and kept for the rest of the run, so the references
// returned, and the pointers from FindCatalogEntry(), stay valid. C++ makes the first
// initialization of a function-local static thread-safe.
const std::vector<CatalogEntry>& MenuCatalog()
{
    // BuildCatalog() runs only here, on the first call; later calls return the same vector
    // unchanged.
    static const std::vector<CatalogEntry> catalog = BuildCatalog();
    return catalog;
}
