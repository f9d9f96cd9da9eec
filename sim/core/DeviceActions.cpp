#include "DeviceActions.h"

#ifndef TRX_VENDOR_ARC
#error "TRX_VENDOR_ARC must be defined by the build"
#endif

namespace trxsim {

namespace {

OidVec Parse(const std::string& text)
{
    OidVec oid;
    ParseOid(text, oid);
    return oid;
}

OidVec Vendor(const char* rest)
{
    return Parse(std::string(TRX_VENDOR_ARC) + rest);
}

} // namespace

DeviceActions DeviceActions::Standard()
{
    DeviceActions a;
    // Save: 2 cfg-id1, 3 cfg-id2, 4 log, 5 all.
    a.Add({"save", Vendor(".12.1.2.6.0"), 1, {2, 3, 4, 5}, {}, {}, {}});
    // System Reset: 3 warm-start; 4 no-reset is what it reads when idle. The simulator
    // records the restart and keeps serving.
    a.Add({"reboot", Vendor(".12.1.2.3.0"), 4, {3}, {}, {}, {}});
    a.Add({"arp-clear", Vendor(".12.1.2.12.1.0"), 1, {2},
           {Parse("1.3.6.1.2.1.4.22.1"), Parse("1.3.6.1.2.1.4.35.1")}, {}, {}});
    a.Add({"fdb-clear", Vendor(".12.1.2.11.1.0"), 1, {2},
           {Parse("1.3.6.1.2.1.17.7.1.2.2.1"), Parse("1.3.6.1.2.1.17.4.3.1")}, {}, {}});
    a.Add({"trusted-host-delete-all", Vendor(".12.1.2.10.2.0"), 1, {2}, {Vendor(".12.1.2.10.1.1")}, {}, {}});
    // SMTP Send Test Message: 1 send; 2 noAction is what it reads when idle.
    a.Add({"smtp-test-mail", Vendor(".12.29.1.7.0"), 2, {1}, {}, {}, {}});
    a.Add({"acl-mask-delete-all", Vendor(".12.9.2.5.0"), 1, {2}, {Vendor(".12.9.2.2"), Vendor(".12.9.2.3")}, {}, {}});
    // 1 all, 2 static, 3 dynamic; 4 other is the idle value. Only "all" empties the cache
    // table: which column tells static from dynamic is not known here.
    a.Add({"ipv6-neighbor-delete", Vendor(".12.26.4.2.0"), 4, {1, 2, 3}, {Vendor(".12.26.4.1.1")}, {1}, {}});
    // Deletes the address that the port security delete group's VLAN, port and MAC name.
    a.Add({"port-security-delete", Vendor(".11.113.1.4.2.15.3.4.0"), 1, {2}, {}, {}, {}});
    // The guest VLANs of MAC-based access and of 802.1X: deleting one empties its name and
    // its ports.
    const Value noName = Value::Octets("");
    const Value noPorts = Value::Octets(std::string(8, '\0'));
    a.Add({"mba-guest-vlan-delete", Vendor(".12.35.1.7.0"), 1, {2}, {}, {},
           {{Vendor(".12.35.1.4.0"), noName, {}}, {Vendor(".12.35.1.5.0"), noPorts, {}}}});
    a.Add({"guest-vlan-delete", Vendor(".12.30.1.3.0"), 1, {2}, {}, {},
           {{Vendor(".12.30.1.1.0"), noName, {}}, {Vendor(".12.30.1.2.0"), noPorts, {}}}});
    // MAC-based access forgets every host it has authenticated.
    a.Add({"mba-clear-all", Vendor(".12.35.1.8.0"), 1, {2}, {Vendor(".12.35.2.1.1")}, {}, {}});
    // 3 start downloads an RSA certificate, 4 delete removes it; 2 inactive is idle.
    a.Add({"ssl-certificate", Vendor(".12.7.2.4.0"), 2, {3, 4}, {}, {},
           {{Vendor(".12.7.2.5.0"), Value::Int(2), {3}}, {Vendor(".12.7.2.5.0"), Value::Int(1), {4}}}});
    // Dynamic IP multicast entries: 1 all, 2 those of a VLAN, 3 one group; 4 other is the
    // idle value. Only "all" empties the learned groups (reports and data alike); the other
    // two are recorded.
    a.Add({"igmp-dynamic-clear", Vendor(".11.113.1.4.2.7.12.2.3.0"), 4, {1, 2, 3},
           {Vendor(".12.73.2.1.2.1"), Vendor(".12.73.3.1.3.1")}, {1}, {}});
    // VLAN Multiply: 2 create, 3 delete the VLANs of the VID list, 4 add, 5 delete the
    // ports of the port list; 1 none is what it reads when idle. Recorded.
    a.Add({"vlan-multiply", Vendor(".11.113.1.4.2.23.2.4.0"), 1, {2, 3, 4, 5}, {}, {}, {}});
    // Cable Diagnostics Action of a port: 2 start; 1 none is what it reads when idle. The
    // results stay those of the last test.
    a.Add(RowAction{"cable-test", Vendor(".12.58.1.1.1.2"), 1, {2}, true});
    // Clear Group of a data-driven learned group: 2 clear; 1 other is the idle value.
    a.Add(RowAction{"igmp-data-driven-clear", Vendor(".12.73.3.1.3.1.100"), 1, {2}});
    return a;
}

const DeviceAction* DeviceActions::Find(const OidVec& instance) const
{
    for (const DeviceAction& a : m_actions) {
        if (a.oid == instance)
            return &a;
    }
    return nullptr;
}

const RowAction* DeviceActions::FindRowAction(const OidVec& column) const
{
    for (const RowAction& a : m_rowActions) {
        if (a.column == column)
            return &a;
    }
    return nullptr;
}

} // namespace trxsim
