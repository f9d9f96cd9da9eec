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
    a.Add({"save", Vendor(".12.1.2.6.0"), 1, {2, 3, 4, 5}, {}, {}});
    // System Reset: 3 warm-start; 4 no-reset is what it reads when idle. The simulator
    // records the restart and keeps serving.
    a.Add({"reboot", Vendor(".12.1.2.3.0"), 4, {3}, {}, {}});
    a.Add({"arp-clear", Vendor(".12.1.2.12.1.0"), 1, {2},
           {Parse("1.3.6.1.2.1.4.22.1"), Parse("1.3.6.1.2.1.4.35.1")}, {}});
    a.Add({"fdb-clear", Vendor(".12.1.2.11.1.0"), 1, {2},
           {Parse("1.3.6.1.2.1.17.7.1.2.2.1"), Parse("1.3.6.1.2.1.17.4.3.1")}, {}});
    a.Add({"trusted-host-delete-all", Vendor(".12.1.2.10.2.0"), 1, {2}, {Vendor(".12.1.2.10.1.1")}, {}});
    // SMTP Send Test Message: 1 send; 2 noAction is what it reads when idle.
    a.Add({"smtp-test-mail", Vendor(".12.29.1.7.0"), 2, {1}, {}, {}});
    a.Add({"acl-mask-delete-all", Vendor(".12.9.2.5.0"), 1, {2}, {Vendor(".12.9.2.2"), Vendor(".12.9.2.3")}, {}});
    // 1 all, 2 static, 3 dynamic; 4 other is the idle value. Only "all" empties the cache
    // table: which column tells static from dynamic is not known here.
    a.Add({"ipv6-neighbor-delete", Vendor(".12.26.4.2.0"), 4, {1, 2, 3}, {Vendor(".12.26.4.1.1")}, {1}});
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

} // namespace trxsim
