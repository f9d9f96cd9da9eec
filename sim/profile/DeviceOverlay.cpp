#include "ProfileGenerator.h"

#include <fstream>
#include <sstream>

namespace trxsim {

namespace ProfileGenerator {
namespace {

// Link state of each front-panel position, so that the LEDs,
// ifOperStatus, ifSpeed and the address tables agree). 'G' up at 1000 Mb/s, 'A' up at
// 100 Mb/s, '-' down. Positions 25..32 are the combo ports' copper and fibre sides.
const char kCopper[] = "GGGA-G-GG--G-A-G-GA-G--G";
const char kCombo[] = "-GG-----";   // 25c 25f 26c 26f 27c 27f 28c 28f
constexpr int kPorts = 28;

OidVec O(const std::string& text)
{
    OidVec oid;
    ParseOid(text, oid);
    return oid;
}

std::string Octets(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(char(b));
    return s;
}

// The port's state: its copper side for ports 1-24, whichever side is up for combo ports.
char PortState(int port)
{
    if (port <= 24)
        return kCopper[port - 1];
    const char copper = kCombo[(port - 25) * 2];
    const char fibre = kCombo[(port - 25) * 2 + 1];
    return copper != '-' ? copper : fibre;
}

std::string PortMac(int port)
{
    return Octets({0x00, 0x00, 0x5e, 0x00, 0x53, 0x10 + port});
}

// Octets a linked port has received and sent before trxsim started (LiveObjects lets them
// grow); the interface, RMON and bridge counters of a port all start from these.
std::int64_t InOctetsAtStart(int port)
{
    return PortState(port) != '-' ? 183'000'000LL * port % 3'900'000'000LL : 0;
}

std::int64_t OutOctetsAtStart(int port)
{
    return PortState(port) != '-' ? 97'000'000LL * port % 3'900'000'000LL : 0;
}

// The port with a bad cable: its error counters are not zero and keep growing.
constexpr int kFaultyPort = 14;

void ReplaceTable(DeviceProfile& p, const OidVec& entry)
{
    auto it = p.objects.lower_bound(entry);
    while (it != p.objects.end() && IsPrefix(entry, it->first))
        it = p.objects.erase(it);
}

void Rule(DeviceProfile& p, const std::string& oid, RuleAccess access, Tag tag, Ranges sizes = {}, Ranges values = {},
          std::optional<Value> def = std::nullopt, int indexNumber = 0)
{
    ObjectRule r;
    r.access = access;
    r.tag = tag;
    r.sizes = std::move(sizes);
    r.values = std::move(values);
    r.defaultValue = std::move(def);
    r.indexNumber = indexNumber;
    p.rules.SetObject(O(oid), r);
}

void Entry(DeviceProfile& p, const std::string& oid, const std::string& spec)
{
    EntryRule e;
    IndexCodec::ParseSpec(spec, e.index);
    p.rules.SetEntry(O(oid), e);
    ReplaceTable(p, O(oid));
}

void Put(DeviceProfile& p, const std::string& column, const OidVec& instance, Value v)
{
    p.objects[Concat(O(column), instance)] = std::move(v);
}

void AddInterfaces(DeviceProfile& p)
{
    const std::string ifEntry = "1.3.6.1.2.1.2.2.1.";
    const std::string ifXEntry = "1.3.6.1.2.1.31.1.1.1.";
    Entry(p, "1.3.6.1.2.1.2.2.1", "i");
    Entry(p, "1.3.6.1.2.1.31.1.1.1", "i");
    p.objects[O("1.3.6.1.2.1.2.1.0")] = Value::Int(kPorts);
    Rule(p, ifEntry + "1", RuleAccess::Index, Tag::Integer, {}, {}, std::nullopt, 1);
    Rule(p, ifEntry + "7", RuleAccess::ReadWrite, Tag::Integer, {}, Ranges{{{1, 3}}});
    Rule(p, ifXEntry + "14", RuleAccess::ReadWrite, Tag::Integer, {}, Ranges{{{1, 2}}});
    Rule(p, ifXEntry + "16", RuleAccess::ReadWrite, Tag::Integer, {}, Ranges{{{1, 2}}});
    Rule(p, ifXEntry + "18", RuleAccess::ReadWrite, Tag::OctetString, Ranges{{{0, 64}}});
    for (int port = 1; port <= kPorts; ++port) {
        const OidVec i = {SubId(port)};
        const char state = PortState(port);
        const bool up = state != '-';
        const std::int64_t mbps = state == 'A' ? 100 : 1000;
        const std::int64_t inOctets = InOctetsAtStart(port);
        const std::int64_t outOctets = OutOctetsAtStart(port);
        Put(p, ifEntry + "1", i, Value::Int(port));
        Put(p, ifEntry + "2", i, Value::Octets(port > 24 ? "Port " + std::to_string(port) + " (combo)" : "Port " + std::to_string(port)));
        Put(p, ifEntry + "3", i, Value::Int(6));   // ethernetCsmacd
        Put(p, ifEntry + "4", i, Value::Int(1500));
        Put(p, ifEntry + "5", i, Value::Int(mbps * 1'000'000, Tag::Gauge32));
        Put(p, ifEntry + "6", i, Value::Octets(PortMac(port)));
        Put(p, ifEntry + "7", i, Value::Int(1));
        Put(p, ifEntry + "8", i, Value::Int(up ? 1 : 2));
        Put(p, ifEntry + "9", i, Value::Int(up ? 1200 + port * 37 : 0, Tag::TimeTicks));
        Put(p, ifEntry + "10", i, Value::Int(inOctets, Tag::Counter32));
        Put(p, ifEntry + "11", i, Value::Int(inOctets / 600, Tag::Counter32));
        Put(p, ifEntry + "12", i, Value::Int(inOctets / 40000, Tag::Counter32));
        Put(p, ifEntry + "13", i, Value::Int(0, Tag::Counter32));
        // The faulty port's input errors are its alignment, FCS and symbol errors
        // (AddPortStatistics), and grow with them.
        Put(p, ifEntry + "14", i, Value::Int(port == kFaultyPort ? 37 + 412 + 95 : up ? port % 3 : 0, Tag::Counter32));
        Put(p, ifEntry + "15", i, Value::Int(0, Tag::Counter32));
        Put(p, ifEntry + "16", i, Value::Int(outOctets, Tag::Counter32));
        Put(p, ifEntry + "17", i, Value::Int(outOctets / 700, Tag::Counter32));
        Put(p, ifEntry + "18", i, Value::Int(outOctets / 30000, Tag::Counter32));
        Put(p, ifEntry + "19", i, Value::Int(0, Tag::Counter32));
        Put(p, ifEntry + "20", i, Value::Int(0, Tag::Counter32));
        Put(p, ifEntry + "21", i, Value::Int(0, Tag::Gauge32));
        Put(p, ifEntry + "22", i, Value::Oid({0, 0}));

        Put(p, ifXEntry + "1", i, Value::Octets("1/" + std::to_string(port)));
        Put(p, ifXEntry + "2", i, Value::Int(inOctets / 90000, Tag::Counter32));
        Put(p, ifXEntry + "3", i, Value::Int(inOctets / 50000, Tag::Counter32));
        Put(p, ifXEntry + "4", i, Value::Int(outOctets / 80000, Tag::Counter32));
        Put(p, ifXEntry + "5", i, Value::Int(outOctets / 45000, Tag::Counter32));
        Put(p, ifXEntry + "6", i, Value::Int(inOctets, Tag::Counter64));
        Put(p, ifXEntry + "7", i, Value::Int(inOctets / 600, Tag::Counter64));
        Put(p, ifXEntry + "8", i, Value::Int(inOctets / 90000, Tag::Counter64));
        Put(p, ifXEntry + "9", i, Value::Int(inOctets / 50000, Tag::Counter64));
        Put(p, ifXEntry + "10", i, Value::Int(outOctets, Tag::Counter64));
        Put(p, ifXEntry + "11", i, Value::Int(outOctets / 700, Tag::Counter64));
        Put(p, ifXEntry + "12", i, Value::Int(outOctets / 80000, Tag::Counter64));
        Put(p, ifXEntry + "13", i, Value::Int(outOctets / 45000, Tag::Counter64));
        Put(p, ifXEntry + "14", i, Value::Int(1));
        Put(p, ifXEntry + "15", i, Value::Int(mbps, Tag::Gauge32));
        Put(p, ifXEntry + "16", i, Value::Int(2));
        Put(p, ifXEntry + "17", i, Value::Int(1));
        Put(p, ifXEntry + "18", i, Value::Octets(""));
        Put(p, ifXEntry + "19", i, Value::Int(0, Tag::TimeTicks));
    }
}

// PortList of the 28 ports: the first octet's high bit is port 1. The switch numbers 64
// places per unit, so its lists have eight octets.
constexpr std::size_t kPortListOctets = 8;
std::string AllPorts()
{
    return Octets({0xff, 0xff, 0xff, 0xf0, 0, 0, 0, 0});
}

void AddVlans(DeviceProfile& p)
{
    const std::string q = "1.3.6.1.2.1.17.7.1.";
    p.objects[O(q + "1.1.0")] = Value::Int(1);                    // dot1qVlanVersionNumber
    p.objects[O(q + "1.2.0")] = Value::Int(4094);                 // dot1qMaxVlanId
    p.objects[O(q + "1.3.0")] = Value::Int(256, Tag::Gauge32);    // dot1qMaxSupportedVlans
    p.objects[O(q + "1.4.0")] = Value::Int(1, Tag::Gauge32);      // dot1qNumVlans

    // dot1qVlanCurrentTable: (TimeMark, VlanIndex) -> VLAN 1, permanent.
    const std::string cur = q + "4.2.1.";
    Entry(p, q + "4.2.1", "i,i");
    const OidVec cur1 = {0, 1};
    Put(p, cur + "3", cur1, Value::Int(1, Tag::Gauge32));
    Put(p, cur + "4", cur1, Value::Octets(AllPorts()));
    Put(p, cur + "5", cur1, Value::Octets(AllPorts()));
    Put(p, cur + "6", cur1, Value::Int(2));
    Put(p, cur + "7", cur1, Value::Int(0, Tag::TimeTicks));

    // dot1qVlanStaticTable: VLAN 1 "default" with all ports untagged; rows by RowStatus.
    const std::string st = q + "4.3.1.";
    Entry(p, q + "4.3.1", "i");
    const Ranges portList{{{0, 64}}};
    const Value noPorts = Value::Octets(std::string(kPortListOctets, '\0'));
    Rule(p, st + "1", RuleAccess::ReadCreate, Tag::OctetString, Ranges{{{0, 32}}}, {}, Value::Octets(""));
    Rule(p, st + "2", RuleAccess::ReadCreate, Tag::OctetString, portList, {}, noPorts);
    Rule(p, st + "3", RuleAccess::ReadCreate, Tag::OctetString, portList, {}, noPorts);
    Rule(p, st + "4", RuleAccess::ReadCreate, Tag::OctetString, portList, {}, noPorts);
    Rule(p, st + "5", RuleAccess::RowStatus, Tag::Integer);
    const OidVec v1 = {1};
    Put(p, st + "1", v1, Value::Octets("default"));
    Put(p, st + "2", v1, Value::Octets(AllPorts()));
    Put(p, st + "3", v1, noPorts);
    Put(p, st + "4", v1, Value::Octets(AllPorts()));
    Put(p, st + "5", v1, Value::Int(1));

    // dot1qPortVlanTable: every port's PVID is 1. A PVID names a static VLAN: the device
    // refuses one that does not exist, and the removal of a VLAN that a port still uses.
    Entry(p, q + "4.5.1", "i");
    Rule(p, q + "4.5.1.1", RuleAccess::ReadWrite, Tag::Gauge32, {}, Ranges{{{1, 4094}}});
    {
        ObjectRule pvid = *p.rules.Object(O(q + "4.5.1.1"));
        pvid.rowOf = O(q + "4.3.1");
        p.rules.SetObject(O(q + "4.5.1.1"), pvid);
    }
    for (int port = 1; port <= kPorts; ++port)
        Put(p, q + "4.5.1.1", {SubId(port)}, Value::Int(1, Tag::Gauge32));
}

void AddAddressTables(DeviceProfile& p)
{
    // Stations seen on some linked ports: forwarding database and ARP cache agree.
    const int stationPorts[] = {1, 2, 6, 9, 16, 21};
    const std::string qFdb = "1.3.6.1.2.1.17.7.1.2.2.1.";
    const std::string dFdb = "1.3.6.1.2.1.17.4.3.1.";
    const std::string media = "1.3.6.1.2.1.4.22.1.";
    const std::string phys = "1.3.6.1.2.1.4.35.1.";
    Entry(p, "1.3.6.1.2.1.17.7.1.2.2.1", "i,f6");
    Entry(p, "1.3.6.1.2.1.17.4.3.1", "f6");
    Entry(p, "1.3.6.1.2.1.4.22.1", "i,a");
    Entry(p, "1.3.6.1.2.1.4.35.1", "i,i,s");
    Rule(p, dFdb + "1", RuleAccess::Index, Tag::OctetString, {}, {}, std::nullopt, 1);
    Rule(p, media + "1", RuleAccess::Index, Tag::Integer, {}, {}, std::nullopt, 1);
    Rule(p, media + "3", RuleAccess::Index, Tag::IpAddress, {}, {}, std::nullopt, 2);
    Rule(p, phys + "1", RuleAccess::Index, Tag::Integer, {}, {}, std::nullopt, 1);
    Rule(p, phys + "2", RuleAccess::Index, Tag::Integer, {}, {}, std::nullopt, 2);
    Rule(p, phys + "3", RuleAccess::Index, Tag::OctetString, {}, {}, std::nullopt, 3);
    for (int n = 0; n < int(std::size(stationPorts)); ++n) {
        const int port = stationPorts[n];
        const std::string mac = Octets({0x00, 0x00, 0x5e, 0x00, 0x53, 0x80 + n});
        const std::string ip = Octets({192, 0, 2, 10 + n});
        OidVec macSub;
        for (unsigned char c : mac)
            macSub.push_back(c);
        Put(p, qFdb + "1", Concat({1}, macSub), Value::Octets(mac));
        Put(p, qFdb + "2", Concat({1}, macSub), Value::Int(port));
        Put(p, qFdb + "3", Concat({1}, macSub), Value::Int(3));   // learned
        Put(p, dFdb + "1", macSub, Value::Octets(mac));
        Put(p, dFdb + "2", macSub, Value::Int(port));
        Put(p, dFdb + "3", macSub, Value::Int(3));

        OidVec ipSub;
        for (unsigned char c : ip)
            ipSub.push_back(c);
        const OidVec mediaInst = Concat({SubId(port)}, ipSub);
        Put(p, media + "1", mediaInst, Value::Int(port));
        Put(p, media + "2", mediaInst, Value::Octets(mac));
        Put(p, media + "3", mediaInst, Value::Octets(ip, Tag::IpAddress));
        Put(p, media + "4", mediaInst, Value::Int(3));   // dynamic
        const OidVec physInst = Concat({SubId(port), 1, 4}, ipSub);
        Put(p, phys + "1", physInst, Value::Int(port));
        Put(p, phys + "2", physInst, Value::Int(1));   // ipv4
        Put(p, phys + "3", physInst, Value::Octets(ip));
        Put(p, phys + "4", physInst, Value::Octets(mac));
        Put(p, phys + "5", physInst, Value::Int(900 + 100 * n, Tag::TimeTicks));
        Put(p, phys + "6", physInst, Value::Int(3));   // dynamic
        Put(p, phys + "7", physInst, Value::Int(1));   // reachable
        Put(p, phys + "8", physInst, Value::Int(1));   // active
    }
}

// More stations than the ones the ARP cache knows, and the bridge's own address: both
// forwarding databases (dot1dTpFdbTable and dot1qTpFdbTable of VLAN 1) list them.
void AddLearnedStations(DeviceProfile& p)
{
    const struct {
        int port;
        int count;
    } stations[] = {{1, 4}, {2, 2}, {6, 3}, {9, 1}, {16, 5}, {21, 2}, {24, 1}};
    const std::string qFdb = "1.3.6.1.2.1.17.7.1.2.2.1.";
    const std::string dFdb = "1.3.6.1.2.1.17.4.3.1.";
    const auto add = [&](const std::string& mac, int port, int status) {
        OidVec macSub;
        for (unsigned char c : mac)
            macSub.push_back(c);
        Put(p, qFdb + "1", Concat({1}, macSub), Value::Octets(mac));
        Put(p, qFdb + "2", Concat({1}, macSub), Value::Int(port));
        Put(p, qFdb + "3", Concat({1}, macSub), Value::Int(status));
        Put(p, dFdb + "1", macSub, Value::Octets(mac));
        Put(p, dFdb + "2", macSub, Value::Int(port));
        Put(p, dFdb + "3", macSub, Value::Int(status));
    };
    int n = 0;
    for (const auto& [port, count] : stations) {
        for (int k = 0; k < count; ++k, ++n)
            add(Octets({0x00, 0x00, 0x5e, 0x00, 0x53, 0xa0 + n}), port, 3);   // learned
    }
    add(Octets({0x00, 0x00, 0x5e, 0x00, 0x53, 0x10}), 0, 4);                  // self
}

// Filtering database 1 (VLAN 1) with the count of the stations it has learned.
void AddFilteringDatabase(DeviceProfile& p)
{
    const std::string fdb = "1.3.6.1.2.1.17.7.1.2.1.1.";
    Entry(p, "1.3.6.1.2.1.17.7.1.2.1.1", "i");
    const OidVec statuses = Concat(O("1.3.6.1.2.1.17.7.1.2.2.1.3"), {1});
    std::int64_t learned = 0;
    for (auto it = p.objects.lower_bound(statuses); it != p.objects.end() && IsPrefix(statuses, it->first); ++it)
        learned += it->second.integer == 3 ? 1 : 0;
    Put(p, fdb + "1", {1}, Value::Int(1, Tag::Gauge32));
    Put(p, fdb + "2", {1}, Value::Int(learned, Tag::Counter32));
}

// Per-port statistics of EtherLike-MIB (dot3StatsTable), RMON (etherStatsTable, one entry
// per port) and BRIDGE-MIB (dot1dTpPortTable), from the same traffic as the interfaces'
// counters; LiveObjects lets them grow.
void AddPortStatistics(DeviceProfile& p)
{
    const std::string dot3 = "1.3.6.1.2.1.10.7.2.1.";
    const std::string ether = "1.3.6.1.2.1.16.1.1.1.";
    const std::string tpPort = "1.3.6.1.2.1.17.4.4.1.";
    Entry(p, "1.3.6.1.2.1.10.7.2.1", "i");
    Entry(p, "1.3.6.1.2.1.16.1.1.1", "i");
    Entry(p, "1.3.6.1.2.1.17.4.4.1", "i");
    const auto counter = [](std::int64_t v) { return Value::Int(v & 0xFFFFFFFF, Tag::Counter32); };
    for (int port = 1; port <= kPorts; ++port) {
        const OidVec i = {SubId(port)};
        const bool up = PortState(port) != '-';
        const bool faulty = port == kFaultyPort;
        const std::int64_t in = InOctetsAtStart(port);
        const std::int64_t out = OutOctetsAtStart(port);

        Put(p, dot3 + "1", i, Value::Int(port));
        for (int column : {4, 5, 6, 7, 8, 9, 10, 11, 13, 16})
            Put(p, dot3 + std::to_string(column), i, counter(0));
        Put(p, dot3 + "2", i, counter(faulty ? 37 : 0));     // alignment errors
        Put(p, dot3 + "3", i, counter(faulty ? 412 : 0));    // FCS errors
        Put(p, dot3 + "18", i, counter(faulty ? 95 : 0));    // symbol errors
        Put(p, dot3 + "19", i, Value::Int(up ? 3 : 1));      // fullDuplex, unknown
        Put(p, dot3 + "20", i, Value::Int(2));               // no rate control
        Put(p, dot3 + "21", i, Value::Int(up ? 1 : 3));      // rateControlOff, unknown

        const std::int64_t octets = in + out;
        const std::int64_t pkts = in / 600 + out / 700;
        Put(p, ether + "1", i, Value::Int(port));
        Put(p, ether + "2", i, Value::Oid(Concat(O("1.3.6.1.2.1.2.2.1.1"), i)));
        Put(p, ether + "3", i, counter(0));
        Put(p, ether + "4", i, counter(octets));
        Put(p, ether + "5", i, counter(pkts));
        Put(p, ether + "6", i, counter(pkts / 100));
        Put(p, ether + "7", i, counter(pkts / 50));
        Put(p, ether + "8", i, counter(faulty ? 449 : 0));
        for (int column : {9, 10, 11, 12, 13})
            Put(p, ether + std::to_string(column), i, counter(0));
        // Frame sizes: many small frames, a peak of full-size ones.
        const int sharePercent[] = {30, 20, 8, 7, 10, 25};
        for (int k = 0; k < 6; ++k)
            Put(p, ether + std::to_string(14 + k), i, counter(pkts * sharePercent[k] / 100));
        Put(p, ether + "20", i, Value::Octets("monitor"));
        Put(p, ether + "21", i, Value::Int(1));              // valid

        Put(p, tpPort + "1", i, Value::Int(port));
        Put(p, tpPort + "2", i, Value::Int(1500));
        Put(p, tpPort + "3", i, counter(in / 600));
        Put(p, tpPort + "4", i, counter(out / 700));
        Put(p, tpPort + "5", i, counter(up ? port % 4 : 0));
    }
}

// The front-panel LED octets (66): power, console, then state and colour of positions 1-32.
void AddLeds(DeviceProfile& p)
{
    std::string led = Octets({0x02, 0x00});
    for (int k = 1; k <= 32; ++k) {
        const char state = k <= 24 ? kCopper[k - 1] : kCombo[k - 25];
        if (state == '-') {
            led += Octets({0x01, 0x01});
        } else if (k <= 24) {
            led += Octets({0x02, state == 'G' ? 0x02 : 0x01});   // ports: 2 green, 1 amber
        } else {
            led += Octets({0x02, state == 'G' ? 0x03 : 0x02});   // combo: 3 green, 2 amber
        }
    }
    p.objects[O(std::string(TRX_VENDOR_ARC) + ".11.113.1.4.2.1.1.5.0")] = Value::Octets(led);
}

std::string Substitute(std::string line)
{
    static const std::string placeholder = "vendorArc";
    for (std::size_t pos = line.find(placeholder); pos != std::string::npos; pos = line.find(placeholder, pos))
        line.replace(pos, placeholder.size(), TRX_VENDOR_ARC);
    return line;
}

} // namespace

void AddDeviceOverlay(DeviceProfile& profile)
{
    AddInterfaces(profile);
    AddVlans(profile);
    AddAddressTables(profile);
    AddLearnedStations(profile);
    AddFilteringDatabase(profile);
    AddPortStatistics(profile);
    AddLeds(profile);
}

bool AddOverlayFile(DeviceProfile& profile, const std::string& snmprecPath, std::string& errors)
{
    bool ok = true;
    std::string rulesPath = snmprecPath;
    const std::size_t dot = rulesPath.rfind(".snmprec");
    rulesPath = (dot == std::string::npos ? rulesPath : rulesPath.substr(0, dot)) + ".rules";
    if (std::ifstream rules{rulesPath}) {
        std::string line;
        int number = 0;
        ProfileRules overlay;
        while (std::getline(rules, line)) {
            ++number;
            std::string error;
            if (!overlay.ParseLine(Substitute(line), error)) {
                errors += rulesPath + ":" + std::to_string(number) + ": " + error + "\n";
                ok = false;
            }
        }
        for (const auto& [oid, entry] : overlay.Entries()) {
            ReplaceTable(profile, oid);
            profile.rules.SetEntry(oid, entry);
        }
        for (const auto& [oid, rule] : overlay.Objects())
            profile.rules.SetObject(oid, rule);
    }
    std::ifstream in(snmprecPath, std::ios::binary);
    if (!in) {
        errors += snmprecPath + ": cannot open the file\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        OidVec oid;
        Value value;
        bool skip = false;
        std::string error;
        if (!Snmprec::ParseLine(Substitute(line), oid, value, skip, error)) {
            errors += snmprecPath + ":" + std::to_string(number) + ": " + error + "\n";
            ok = false;
        } else if (!skip) {
            profile.objects[oid] = value;
        }
    }
    return ok;
}

bool Write(const DeviceProfile& profile, const std::string& snmprecPath, std::string& error)
{
    const std::size_t dot = snmprecPath.rfind(".snmprec");
    const std::string rulesPath = (dot == std::string::npos ? snmprecPath : snmprecPath.substr(0, dot)) + ".rules";
    std::ostringstream data;
    data << "# TRX-5504L device profile for trxsim, generated by trxsim-profile from the module's\n"
            "# descriptor tables and the overlays of sim/data/. Do not edit.\n";
    for (const auto& [oid, value] : profile.objects)
        data << Snmprec::FormatLine(oid, value) << '\n';
    std::ostringstream rules;
    rules << "# Rules of the TRX-5504L device profile (see sim/core/ProfileRules.h). Generated.\n";
    for (const auto& [oid, entry] : profile.rules.Entries())
        rules << ProfileRules::FormatEntry(oid, entry) << '\n';
    for (const auto& [oid, rule] : profile.rules.Objects())
        rules << ProfileRules::FormatObject(oid, rule) << '\n';
    // Written beside and renamed, so that a running trxsim never reads half a file.
    for (const auto& [path, text] : {std::pair{rulesPath, rules.str()}, std::pair{snmprecPath, data.str()}}) {
        const std::string temp = path + ".tmp";
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out || std::rename(temp.c_str(), path.c_str()) != 0) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

bool BuildDeviceProfile(DeviceProfile& profile, const std::vector<std::string>& overlayPaths, std::string& errors)
{
    profile = DeviceProfile();
    AddDescriptorTables(profile, AllDescriptorTables());
    AddDeviceOverlay(profile);
    bool ok = true;
    for (const std::string& path : overlayPaths)
        ok = AddOverlayFile(profile, path, errors) && ok;
    return ok;
}

} // namespace ProfileGenerator

} // namespace trxsim
