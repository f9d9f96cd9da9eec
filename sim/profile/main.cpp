// trxsim-profile: writes the TRX-5504L device profile (.snmprec and .rules) at build time.
#include "ProfileGenerator.h"

#include <cstring>
#include <iostream>

using namespace trxsim;

int main(int argc, char** argv)
{
    std::string overlay, out;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--overlay") && i + 1 < argc)
            overlay = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else {
            std::cerr << "usage: trxsim-profile --overlay OVERLAY.snmprec --out PROFILE.snmprec\n";
            return 2;
        }
    }
    if (overlay.empty() || out.empty()) {
        std::cerr << "usage: trxsim-profile --overlay OVERLAY.snmprec --out PROFILE.snmprec\n";
        return 2;
    }
    DeviceProfile profile;
    std::string errors;
    if (!ProfileGenerator::BuildDeviceProfile(profile, overlay, errors)) {
        std::cerr << errors;
        return 1;
    }
    for (const std::string& w : profile.warnings)
        std::cerr << "trxsim-profile: warning: " << w << "\n";
    std::string error;
    if (!ProfileGenerator::Write(profile, out, error)) {
        std::cerr << "trxsim-profile: " << error << "\n";
        return 1;
    }
    return 0;
}
