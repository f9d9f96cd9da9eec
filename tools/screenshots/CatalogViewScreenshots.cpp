// Generated views as the main window's menu opens them (with their catalog set-up steps),
// read from a trxsim with the device profile: one picture per item name listed here, some
// with the Add dialog open.
#include "MenuShot.h"
#include "Screenshot.h"

#include "app/MenuCatalog.h"
#include "platform/Application.h"
#include "views/ConfigFormUnit.h"
#include "views/CtrlBtnPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QPushButton>
#include <QTimer>

namespace {

struct CatalogShot {
    const char* name;
    const char* item;     // catalog item name
    bool addDialog;       // the Add dialog, open over the view
};

// One view per sub-menu of Layer 2's LLDP, CFM, 802.3 OAM, 802.3ad, ERPS, snooping and
// multicast filter menus, and the views whose set-up steps change what they show.
const CatalogShot kShots[] = {
    {"l2-multicast-filter-port", "PortTable6", false},
    {"l2-igmp-control", "ControlTable4", false},
    {"l2-mld-global", "GlobalSettings7", false},
    {"l2-aggregator", "AggregatorTable1", false},
    {"l2-lldp-address-config", "AddressConfiguration1", false},
    {"l2-lldp-statistics", "StatisticsInformation1", false},
    {"l2-lldp-remote-addresses", "ManagementAddressTable2", false},
    {"l2-erps-vlan", "VLANTable1", false},
    {"l2-oam-event-config", "EventConfigurationTable1", false},
    {"l2-cfm-mep", "MEPTable1", false},
    {"l2-cfm-ma-net-add", "NetTable1", true},
    // One view per sub-menu of Security and of Layer 2's filtering, QoS and port menus.
    {"sec-authentication-mode", "AuthenticationModeSettings1", false},
    {"sec-dot1x-port-config", "PortConfiguration1", false},
    {"sec-radius-statistics", "AuthenticationTable1", false},
    {"sec-aac-server-groups", "ServerGroup1", false},
    {"sec-ssh-algorithms", "AlgorithmControl1", false},
    {"sec-bastion", "GlobalManagement1", false},
    {"sec-ip-mac-blocked", "BlockedTable1", false},
    {"sec-dos-control", "ControlTable3", false},
    {"sec-mba-information", "Information2", false},
    {"sec-mba-database-add", "DataBaseTable1", true},
    {"sec-dhcp-screening-ports", "PortSettings1", false},
    {"l2-device-global", "Layer2DeviceGlobalSettings1", false},
    {"l2-port-information", "PortInformationTable3", false},
    {"l2-qos-scheduling", "SchedulingTable1", false},
    {"l2-cos-dscp", "DSCPPRITable1", false},
    {"l2-packet-storm", "ControlTable6", false},
    {"l2-acl-packet-content-mask", "PacketContentMask1", false},
    {"l2-acl-flow-meter-add", "FlowMeterTable1", true},
    {"l2-cpu-ipv6-mask", "IPv6MaskCPUInterfaceFiltering1", false},
    {"l2-time-range-acl", "ACLTable1", false},
    {"l2-loop-detect", "LoopDetectControl1", false},
    {"l2-bpdu-protection", "GlobalSettings11", false},
    {"l2-bpdu-tunnel", "Information3", false},
    {"l2-pppoe", "PPPoECircuitIDInsertion1", false},
    // One view of each of the Basic Configuration, RMON, Bridge, VLAN, SNMP V3, Layer 3
    // and Single IP menus.
    {"basic-cable-diagnostics", "CableDiagnostics1", false},
    {"basic-system-time", "SystemTime1", false},
    {"rmon-control", "RMONControl1", false},
    {"bridge-mstp-instances", "MSTPInstanceControl1", false},
    {"vlan-multiply", "VLANMultiplyManagement1", false},
    {"vlan-translation-add", "VLANTranslationCVIDTable1", true},
    {"snmpv3-users", "UserTable1", false},
    {"l3-ip-control", "IPControlTable1", false},
    {"single-ip-neighbors", "NeighborSwitch1", false},
};

// Grabs the dialog that the view's Add button opens, from the event loop the dialog runs.
QImage AddDialogOf(TConfigForm& view)
{
    auto* list = view.findChild<TSNMPListViewPanel*>();
    if (!list)
        return {};
    QImage image;
    QTimer grabber;
    grabber.setInterval(20);
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        QDialog* dialog = list->OpenDialog();
        if (!dialog || !dialog->isVisible())
            return;
        grabber.stop();
        for (int i = 0; i < 5; ++i)
            ProcessMessages();
        image = WithCaption(dialog->grab().toImage(), dialog->windowTitle());
        dialog->reject();
    });
    grabber.start();
    list->CtrlBtnPanel()->btnAdd->click();
    return image;
}

QImage CatalogViewShot(const CatalogShot& shot)
{
    return ShotFromMenu(
        QString::fromLatin1(shot.item),
        [](QDialog* window) {
            auto* view = qobject_cast<TConfigForm*>(window);
            return view && view->HasRead();
        },
        [&shot](QDialog* window) {
            auto* view = static_cast<TConfigForm*>(window);
            return shot.addDialog ? AddDialogOf(*view) : WithCaption(view->grab().toImage(), view->windowTitle());
        });
}

const bool kRegistered = [] {
    for (const CatalogShot& shot : kShots) {
        const CatalogEntry* entry = FindCatalogEntry(QString::fromLatin1(shot.item));
        const QString what = entry ? entry->path : QString::fromLatin1(shot.item);
        ScreenshotRegistry::Add(Screenshot{QString::fromLatin1(shot.name),
                                           QStringLiteral("Generated view ") + what
                                               + (shot.addDialog ? QStringLiteral(", Add dialog") : QString()),
                                           [shot] { return CatalogViewShot(shot); }});
    }
    return true;
}();

} // namespace
