#include "ReadableColumns.h"

#include "LldpOids.h"
#include "snmp/UISnmpVar.h"

namespace {

struct ReadableColumn {
    const char* oid;
    ReadableForm form;
};

// Columns by OID (without the instance). A value of another length than the form's
// (an IPv6 management address, a chassis ID that is a name) simply shows no readable form.
const ReadableColumn kReadableColumns[] = {
    // Port bitmaps: the most significant bit of the first octet is port 1.
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", ReadableForm::PortList},       // VLAN egress ports
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", ReadableForm::PortList},       // VLAN forbidden egress ports
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", ReadableForm::PortList},       // VLAN untagged ports
    {TRX_VENDOR_ARC ".12.23.4.1.1.4", ReadableForm::PortList},    // IP-MAC binding ports
    {TRX_VENDOR_ARC ".12.62.3.1.1.3", ReadableForm::PortList},    // ARP spoofing prevention ports
    {TRX_VENDOR_ARC ".12.37.1.1.1.3", ReadableForm::PortList},    // DHCP server screening permit ports
    {TRX_VENDOR_ARC ".12.35.1.5", ReadableForm::PortList},        // MAC-based access control member ports
    {TRX_VENDOR_ARC ".12.30.1.2", ReadableForm::PortList},        // guest VLAN ports
    {TRX_VENDOR_ARC ".12.9.5.1.1.10", ReadableForm::PortList},    // CPU filter Ethernet rule ports
    {TRX_VENDOR_ARC ".12.9.5.2.1.17", ReadableForm::PortList},    // CPU filter IP rule ports
    {TRX_VENDOR_ARC ".12.9.5.3.1.10", ReadableForm::PortList},    // CPU filter packet content rule ports
    {TRX_VENDOR_ARC ".12.9.5.4.1.9", ReadableForm::PortList},     // CPU filter IPv6 rule ports
    // IPv4 addresses held as octet strings.
    {"1.3.6.1.2.1.4.35.1.3", ReadableForm::Ipv4},                  // ARP table address
    {LLDP_MIB ".3.8.1.2", ReadableForm::Ipv4},                     // LLDP local management address
    {LLDP_MIB ".4.2.1.2", ReadableForm::Ipv4},                     // LLDP remote management address
    // MAC addresses held as plain octet strings.
    {LLDP_MIB ".3.2", ReadableForm::Mac},                          // LLDP local chassis ID
    {LLDP_MIB ".4.1.1.5", ReadableForm::Mac},                      // LLDP remote chassis ID
};

} // namespace

ReadableForm ReadableFormOf(const QString& oid, int type)
{
    if (type == Syntax::MacAddress)
        return ReadableForm::Mac;
    // Only the hex types: a port list or an IpAddress is readable already.
    if (!Syntax::IsHex(type))
        return ReadableForm::None;
    QString column = oid;
    if (column.startsWith(QLatin1Char('.')))
        column.remove(0, 1);
    for (const ReadableColumn& c : kReadableColumns) {
        if (column == QLatin1String(c.oid))
            return c.form;
    }
    return ReadableForm::None;
}
