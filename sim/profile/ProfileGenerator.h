#pragma once

#include "core/ProfileRules.h"
#include "core/Snmprec.h"
#include "snmp/tables/TableRegistry.h"

#include <span>
#include <string>
#include <vector>

namespace trxsim {

// The device profile: every object the module's descriptor tables name, with a value of
// its type, and the rules that say what a manager may write.
struct DeviceProfile {
    ObjectMap objects;
    ProfileRules rules;
    std::vector<std::string> warnings;   // tables that could not be served, and why
};

namespace ProfileGenerator {

// Objects for every descriptor table:
// - scalar groups (kind 0) and single instances (kind 1 without index) get instance ".0";
// - tables (kind 2/3, kind 1 with an index) get rows whose instances are made from their
//   index columns. A table is keyed by port when its first INTEGER index is labelled like
//   a port ("Port", "Port Index", "ifIndex", "Interface", or "Index" in a table whose name
//   says "Port"): it gets the 28 ports as rows. Other tables get three rows.
// - option-list objects hold one of their options (a RowStatus column "active");
//   other values are the type's plain value (0, empty text, 0.0.0.0 ...), with names and
//   descriptions filled in so that rows can be told apart.
// A table described by several descriptor tables gets its rows once; the first
// description of an object decides its value, writability is the union. A column of
// another table read beside a table's own is served by that other table's description.
void AddDescriptorTables(DeviceProfile& profile, std::span<const DescriptorTableInfo> tables);

// The parts of the device that the descriptor tables do not describe: 28 interfaces in
// IF-MIB, VLAN 1 with all ports, address tables and the front-panel LEDs, all consistent
// with one set of port link states. Tables given here replace generated rows.
void AddDeviceOverlay(DeviceProfile& profile);

// A hand-written overlay: an .snmprec file (and its .rules file, if any) in which the
// text "vendorArc" stands for the vendor's OID prefix. Its tables replace generated rows.
bool AddOverlayFile(DeviceProfile& profile, const std::string& snmprecPath, std::string& errors);

// Writes FILE.snmprec and FILE.rules (the path given ends in ".snmprec").
bool Write(const DeviceProfile& profile, const std::string& snmprecPath, std::string& error);

// The whole TRX-5504L profile from the registered tables and the overlay files, applied in
// the order given (a later file's values and tables win).
bool BuildDeviceProfile(DeviceProfile& profile, const std::vector<std::string>& overlayPaths, std::string& errors);

} // namespace ProfileGenerator

} // namespace trxsim
