#pragma once

#include <span>

class QDialog;
class QWidget;

// The dedicated windows the menu catalog can open, by class name. A window unit adds one
// line to the list of its area (the Windows*.cpp file of its folder); its catalog row
// already names the class.
struct DedicatedWindowInfo {
    const char* className;
    QDialog* (*create)(QWidget* owner);
};

template <class Window>
QDialog* CreateDedicatedWindow(QWidget* owner)
{
    return new Window(owner);
}

namespace WindowLists {
std::span<const DedicatedWindowInfo> AclWindows();        // security/: access profiles, rules, CPU filtering
std::span<const DedicatedWindowInfo> SecurityWindows();   // security/: authentication, SSH/SSL, IP-MAC binding, protection
std::span<const DedicatedWindowInfo> SystemWindows();     // system/: time, log, files, STP, dot3, addresses
std::span<const DedicatedWindowInfo> VlanWindows();       // layer2/: VLANs, trunks, mirroring, snooping, multicast VLANs
std::span<const DedicatedWindowInfo> Layer2Windows();     // layer2/: LLDP, static filtering, NLB, bandwidth, protocol VLAN
}
