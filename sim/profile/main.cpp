// trxsim-profile: writes the TRX-5504L device profile (.snmprec and .rules) at build time.
#include "ProfileGenerator.h"

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

using namespace trxsim;

// Parses repeatable --overlay and --out, each taking the next argument; any other argument, or a
// flag with nothing after it, prints usage and exits 2.
int main(int argc, char** argv)
{
    std::vector<std::string> overlays;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--overlay") && i + 1 < argc)
            overlays.push_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else {
            std::cerr << "usage: trxsim-profile --overlay OVERLAY.snmprec [--overlay ...] --out PROFILE.snmprec\n";
            return 2;
        }
    }
    // At least one overlay and an output path are both required.
    if (overlays.empty() || out.empty()) {
        std::cerr << "usage: trxsim-profile --overlay OVERLAY.snmprec [--overlay ...] --out PROFILE.snmprec\n";
        return 2;
    }
    DeviceProfile profile;
    std::string errors;
    // A build failure exits 1 with the collected errors; warnings are printed but do not fail the
    // run.
    if (!ProfileGenerator::BuildDeviceProfile(profile, overlays, errors)) {
        std::cerr << errors;
        return 1;
    }
    for (const std::string& w : profile.warnings)
        std::cerr << "trxsim-profile: warning: " << w << "\n";
    std::string error;
    // A write failure also exits 1.
    if (!ProfileGenerator::Write(profile, out, error)) {
        std::cerr << "trxsim-profile: " << error << "\n";
        return 1;
    }
    return 0;
}
