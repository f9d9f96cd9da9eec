// trxsim: the TRX-5504L device simulator. See --help.
#include "Agent.h"
#include "Faults.h"
#include "LiveObjects.h"
#include "SimOptions.h"
#include "StoreHandler.h"
#include "core/DeviceActions.h"
#include "core/ProfileRules.h"
#include "core/Snmprec.h"
#include "platform/InstallLayout.h"
#include "snmp/SessionDefaults.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace trxsim;

namespace {

// The only state the signal handlers touch; as a volatile sig_atomic_t it can be written inside a
// handler and read later by the main flow, which passes it to Agent::Run.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

// SIGTERM and SIGINT only raise g_stop, so the process leaves the agent loop and still reaches its
// cleanup. SIGPIPE is ignored so that a write to a closed pipe or socket fails with an error
// instead of ending the process.
void InstallSignals()
{
    struct sigaction sa {};
    sa.sa_handler = &OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;   // no SA_RESTART: the agent's select must return
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

// Resolves the running program through the /proc/self/exe link; when that link cannot be read, the
// current directory is used instead, so the profile search still has a base.
fs::path ExecutableDir()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// The device profile: beside the program in the build tree, in the data folder of an
// installation.
std::vector<fs::path> ProfileCandidates()
{
    // main takes the first of these that exists, so a profile in the build tree wins over the
    // installed one.
    const fs::path dir = ExecutableDir();
    return {dir / "trx5504l.snmprec", dir / InstallLayout::DataDirFromBin().toStdString() / "trx5504l.snmprec"};
}

fs::path RulesFor(const fs::path& data)
{
    // Same folder and stem, new extension: "data/trx5504l.snmprec" gives "data/trx5504l.rules".
    fs::path rules = data;
    return rules.replace_extension(".rules");
}

// The engine ID of a data set: the vendor's enterprise number in the RFC 3411 format,
// then a hash of the data, so that the same files always give the same ID.
std::string EngineIdFor(const std::vector<std::string>& files)
{
    // A 64-bit xor-and-multiply hash over every byte of every file in the given order, so
    // reordering the files changes the ID; a file that cannot be opened adds nothing.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        char buffer[65536];
        // The gcount test also admits the last, partial block, where read reports failure but
        // still stored some bytes.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            for (std::streamsize i = 0; i < in.gcount(); ++i)
                hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 0x100000001b3ull;
        }
    }
    OidVec arc;
    ParseOid(TRX_VENDOR_ARC, arc);
    // The last arc of the vendor arc is taken as the enterprise number, with the top bit set to
    // mark the RFC 3411 format; an empty arc gives 0x80000000.
    const std::uint32_t enterprise = std::uint32_t(arc.empty() ? 0 : arc.back()) | 0x80000000u;
    std::string id;
    for (int shift = 24; shift >= 0; shift -= 8)
        id.push_back(char(enterprise >> shift));
    id.push_back(5);   // format: octets chosen by the vendor
    // The eight hash octets come after the four enterprise octets and the format octet, high byte
    // first. That makes 13 octets in all, returned as hex text.
    for (int shift = 56; shift >= 0; shift -= 8)
        id.push_back(char(hash >> shift));
    return Snmprec::Hex(id);
}

// Boots must grow from one run to the next even in a fresh state directory, or a manager
// that still knows the engine from an earlier run would reject its answers.
long NextEngineBoots(const fs::path& stateDir)
{
    const fs::path file = stateDir / "engine-boots";
    long previous = 0;
    // A missing or unreadable file leaves previous at 0.
    std::ifstream(file) >> previous;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    const long sinceEpoch2024 = long(minutes - 28401120);   // 2024-01-01 in minutes
    // The larger of one past the stored count and one past the minutes since a fixed reference, so
    // a run in a fresh directory still counts higher once a minute has passed. A stored 5 with
    // 1000 minutes gives 1001, and a stored 2000 gives 2001.
    long boots = std::max(previous + 1, sinceEpoch2024 + 1);
    // Keeps the count between 1 and one below the largest signed 32-bit value.
    boots = std::min(std::max(boots, 1L), 2147483646L);
    std::ofstream(file, std::ios::trunc) << boots << '\n';
    return boots;
}

// Adds the module's read community, then its write community, each only when no configured
// community has that name, so a name given in the options keeps the access given there.
void AddModuleCommunities(std::vector<SimCommunity>& communities)
{
    const std::pair<std::string, bool> module[] = {
        {DefaultReadCommunity().toStdString(), false},
        {DefaultWriteCommunity().toStdString(), true},
    };
    for (const auto& [name, write] : module) {
        bool known = false;
        for (const SimCommunity& c : communities)
            known = known || c.name == name;
        if (known)
            continue;
        // A name that PlainToken refuses is skipped with a warning instead of being configured.
        if (!PlainToken(name)) {
            // The community itself is a secret: say which one by its role only.
            std::cerr << "trxsim: ignoring the module's default " << (write ? "write" : "read")
                      << " community (blanks or quotes)\n";
            continue;
        }
        communities.push_back({name, write});
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The settings store (the module's default communities) is found like the module finds it.
    QCoreApplication app(argc, argv);
    // argv[0], the program name, is left out.
    std::vector<std::string> args(argv + 1, argv + argc);
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(args, options, error)) {
        std::cerr << "trxsim: " << error << "\n";
        // Exit status 2 marks a problem with the options, the data or the state directory, and 1
        // marks an agent that would not start.
        return 2;
    }
    if (options.help) {
        std::cout << SimUsage();
        return 0;
    }
    if (options.dataFiles.empty()) {
        const std::vector<fs::path> candidates = ProfileCandidates();
        const auto found = std::find_if(candidates.begin(), candidates.end(), [](const fs::path& p) { return fs::exists(p); });
        if (found == candidates.end()) {
            std::cerr << "trxsim: no --data given and no device profile at " << candidates[0] << " or "
                      << candidates[1].lexically_normal() << "\n";
            return 2;
        }
        options.dataFiles.push_back(found->lexically_normal().string());
    }

    ObjectMap store;
    ProfileRules rules;
    std::string errors;
    bool loaded = true;
    for (const std::string& file : options.dataFiles) {
        // The load call comes before "&& loaded" so that every file is still read after an earlier
        // one fails, and errors collects the messages of all of them.
        loaded = Snmprec::LoadFile(file, store, errors) && loaded;
        const fs::path rulesFile = RulesFor(file);
        if (fs::exists(rulesFile))
            loaded = rules.LoadFile(rulesFile.string(), errors) && loaded;
    }
    if (!loaded) {
        std::cerr << errors << "trxsim: not started: the data has errors\n";
        return 2;
    }

    fs::path stateDir = options.stateDir;
    bool temporaryState = false;
    // Without a state directory, a private one is made under TMPDIR, or under /tmp when TMPDIR is
    // unset or empty. mkdtemp fills in the X characters, and the directory is removed at exit, so
    // boots and logs do not outlast the run.
    if (stateDir.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/trxsim-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::cerr << "trxsim: cannot create a temporary state directory\n";
            return 2;
        }
        stateDir = pattern;
        temporaryState = true;
    } else {
        std::error_code ec;
        // Creation errors are ignored; the is_directory test decides, and it also rejects a path
        // that exists as a regular file.
        fs::create_directories(stateDir, ec);
        if (!fs::is_directory(stateDir)) {
            std::cerr << "trxsim: cannot use the state directory " << stateDir << "\n";
            return 2;
        }
    }

    // The library's TLS code creates this when it is missing, and says so on stderr.
    std::error_code ignored;
    fs::create_directories(stateDir / "cert_indexes", ignored);

    Agent::Setup setup;
    setup.listenHost = options.listenHost;
    setup.listenPort = options.listenPort;
    setup.communities = options.communities;
    if (options.defaultCommunities)
        AddModuleCommunities(setup.communities);
    setup.users = options.users;
    setup.stateDir = fs::absolute(stateDir).string();
    // An explicit engine ID wins; otherwise the ID is derived from the data files, so the same
    // data keeps the same ID from run to run.
    setup.engineId = options.engineId.empty() ? EngineIdFor(options.dataFiles) : options.engineId;
    // In a temporary state directory the boots file is always new, so only the clock makes the
    // count grow there.
    setup.engineBoots = NextEngineBoots(stateDir);

    LiveObjects live;
    live.Mark(store, setup.engineId, setup.engineBoots);
    const DeviceActions actions = DeviceActions::Standard();
    // The handler keeps references to store, rules, actions and live, so all of them must outlive
    // it; here they share main's scope.
    StoreHandler handler(store, rules, actions, live, (fs::absolute(stateDir) / "actions.log").string());
    handler.SetRepeatOid(options.repeatOid);
    handler.SetWrongType(options.wrongType);
    handler.SetEndOfView(options.endOfView);
    if (options.requestLog)
        handler.SetRequestLog((fs::absolute(stateDir) / "requests.log").string());

    // rfind at position 0 tests only for a "127." prefix, so any other host name or address
    // besides "localhost" gets the warning.
    if (options.defaultCommunities && options.listenHost.rfind("127.", 0) != 0 && options.listenHost != "localhost")
        std::cerr << "trxsim: warning: answering on " << options.listenHost
                  << " with the well-known default communities: anyone who reaches it can change the device\n";

    InstallSignals();
    std::string bound;
    int status = 0;
    if (Agent::Start(setup, handler, bound, error)) {
        // Faults are installed only once the agent is listening, and removed when Run returns,
        // before Shutdown.
        Faults::Install(options.delayMs, options.dropEvery);
        live.Start(store);
        std::cout << "trxsim: listening on " << bound << std::endl;
        Agent::Run(g_stop);
        Faults::Uninstall();
    } else {
        std::cerr << "trxsim: " << error << "\n";
        status = 1;
    }
    // Runs on both paths, including after a failed start.
    Agent::Shutdown();
    if (temporaryState) {
        std::error_code ec;
        fs::remove_all(stateDir, ec);
    }
    return status;
}
