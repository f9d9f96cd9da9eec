// Dedicated windows of authentication, SSH and SSL, IP-MAC binding and port and network protection.
#include "TableRegistry.h"

#include "AuthenticationWindowTables.h"
#include "ProtectionWindowTables.h"
#include "SecureAccessWindowTables.h"

namespace {
// ServerGroupMemberVars is the only table here with three index parts. Every Mba and GuestVlan
// entry is kind 0 with no index.
const DescriptorTableInfo kTables[] = {
    {"LoginMethodListVars", LoginMethodListVars, 3, 1},
    {"EnableMethodListVars", EnableMethodListVars, 3, 1},
    {"ServerInformationVars", ServerInformationVars, 3, 2},
    {"ServerGroupMemberVars", ServerGroupMemberVars, 3, 3},
    {"MacAuthDiagnosticsVars", MacAuthDiagnosticsVars, 2, 2},
    {"SshUserVars", SshUserVars, 3, 1},
    {"SslManagementVars", SslManagementVars, 0, 0},
    {"CertificateFileVars", CertificateFileVars, 0, 0},
    {"IpMacBindingVars", IpMacBindingVars, 3, 1},
    {"PortSecurityDeleteVars", PortSecurityDeleteVars, 0, 0},
    {"BastionControlVars", BastionControlVars, 0, 0},
    {"ArpSpoofingPreventVars", ArpSpoofingPreventVars, 3, 2},
    {"DhcpOfferPermitVars", DhcpOfferPermitVars, 3, 2},
    {"MbaSettingsVars", MbaSettingsVars, 0, 0},
    {"MbaGuestVlanVars", MbaGuestVlanVars, 0, 0},
    {"MbaDeleteVars", MbaDeleteVars, 0, 0},
    {"MbaCurrentNameVars", MbaCurrentNameVars, 0, 0},
    {"GuestVlanSettingsVars", GuestVlanSettingsVars, 0, 0},
    {"GuestVlanCurrentNameVars", GuestVlanCurrentNameVars, 0, 0},
    {"GuestVlanDeleteVars", GuestVlanDeleteVars, 0, 0},
};
} // namespace

// Returns the list as a span sized by the array's bound.
std::span<const DescriptorTableInfo> TableLists::SecurityWindows()
{
    // kTables has static storage duration, so the returned span never dangles.
    return kTables;
}
