/*
 * Holds the fixed list of viewer views. Each view is a name, a title and the sections it reads,
 * built with the Scalars and Table helpers. ViewerViews builds the list once, on its first call.
 * FindViewerView looks a view up by its name, with or without the "/T" prefix used on the command
 * line. ViewerPrograms lists the distinct Program() values in the order the views first use them.
 */
#include "ViewerCatalog.h"

#include "ViewerTables.h"
#include "snmp/KvSNMPVarList.h"

namespace {

ViewerSectionDef Scalars(const char* title, const UISnmpVar* table)
{
    // A scalar group has no index count, so that member keeps its default.
    return {title, table, ListKind::ScalarGroup};
}

ViewerSectionDef Table(const char* title, const UISnmpVar* table, int indexCount)
{
    return {title, table, ListKind::Table, indexCount};
}

} // namespace

const std::vector<ViewerViewDef>& ViewerViews()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so FindViewerView can return pointers into it.
    static const std::vector<ViewerViewDef> views = [] {
        ViewerSectionDef routes = Table("Routes", IpRouteTableVars, 1);
        // The route section also carries an alternative table that has four index components.
        routes.fallback = IpCidrRouteTableVars;
        routes.fallbackIndexCount = 4;
        ViewerSectionDef samples = Table("Samples", EtherHistoryVars, 1);
        // History samples are plotted as stored values, so this section has no rates.
        samples.rates = false;
        // The control table comes first and the samples second, the order in which THistoryPanel
        // takes them with sections.at(0) and at(1).
        ViewerViewDef history{"Rmon_History", "RMON History", {Table("History Control", HistoryControlVars, 1), samples}};
        history.history = true;
        return std::vector<ViewerViewDef>{
            {"IFMib_LastChangeTable", "IF-MIB General Table", {Table("Interfaces", IfLastChangeVars, 1)}},
            {"MIB_Info", "System Information", {Scalars("System", SystemGroupVars)}},
            {"MIB_IFTable", "IF Table", {Table("Interfaces", IfTableVars, 1)}},
            {"MIB_IFCounters", "IF Counters", {Table("Interface Counters", IfCounterVars, 1)}},
            {"MIB_IPTable", "IP Table",
             {Scalars("IP Settings", IpSettingVars), Table("Address Translation", IpNetToMediaVars, 2)}},
            {"MIB_IPCounters", "IP Counters", {Scalars("IP Counters", IpCounterVars)}},
            {"MIB_IPRouting", "IP Routing", {routes}},
            {"MIB_IPAddress", "IP Address Table", {Table("Addresses", IpAddrTableVars, 1)}},
            {"MIB_ICMPCounters", "ICMP Counters", {Scalars("ICMP Counters", IcmpCounterVars)}},
            {"MIB_UDPCounters", "UDP Counters",
             {Scalars("UDP Counters", UdpCounterVars), Table("Listeners", UdpListenerVars, 2)}},
            {"MIB_SNMPCounters", "SNMP Counters", {Scalars("SNMP Counters", SnmpCounterVars)}},
            {"EthernetLike_dot3StatsTable", "Dot3 Statistics", {Table("Ethernet Statistics", Dot3StatsVars, 1)}},
            {"Rmon_Statistics", "RMON Statistics", {Table("Ethernet Statistics", EtherStatsVars, 1)}},
            history,
            {"Rmon_AlarmEvent", "RMON Alarm/Event", {Table("Alarms", AlarmTableVars, 1), Table("Events", EventTableVars, 1)}},
            {"Bridge_Forwarding", "Forwarding Table",
             {Scalars("Bridge", BridgeBaseVars), Table("Forwarding Database", TpFdbTableVars, 1)}},
            {"Bridge_TpPortInfo", "Port Counters", {Table("Port Counters", TpPortTableVars, 1)}},
        };
    }();
    return views;
}

const ViewerViewDef* FindViewerView(const QString& argumentOrName)
{
    // "/TMIB_Info" and "MIB_Info" both find the same view; an unknown name gives nullptr.
    const QString name = argumentOrName.startsWith(QLatin1String("/T")) ? argumentOrName.mid(2) : argumentOrName;
    for (const ViewerViewDef& view : ViewerViews()) {
        if (view.name == name)
            return &view;
    }
    return nullptr;
}

QStringList ViewerPrograms()
{
    QStringList programs;
    for (const ViewerViewDef& view : ViewerViews()) {
        // Each program is listed once, in the order views first name it.
        if (!programs.contains(view.Program()))
            programs << view.Program();
    }
    return programs;
}
