/*
 * Gathers the agent settings at start-up into the shared SessionDefaults and the AgentParameters
 * texts. Registry values locate the catalogs and the configuration directory. ProcessArgument
 * applies one command-line switch, re-reading the per-agent file named after texts.Address first,
 * so the switch lands over the file and /I decides which file is used. ProcessViewerArguments
 * joins a viewer's split arguments, runs them twice and rewrites errors so no value reaches a
 * message. Numbers go through ToInteger, and every refusal is a KvException.
 */
#include "AgentConfiguration.h"

#include "platform/Catalogs.h"
#include "platform/KvException.h"
#include "platform/KvIni.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "snmp/SessionDefaults.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace AgentConfiguration {

namespace {

const char* const kSection = "Program Information";

// Every switch, in the order ProcessArgument looks for them.
const char* const kSwitches[] = {"/I", "/R", "/W", "/v", "/t", "/c", "/d", "/m", "/l", "/n", "/A", "/P", "/a", "/p"};
// The switches whose values are converted to numbers; ProcessViewerArguments drops any of them
// given bare.
const char* const kIntegerSwitches[] = {"/v", "/t", "/m", "/l", "/a", "/p"};

// Case-sensitive substring test, so /a and /A differ and a switch counts anywhere in the argument.
bool CarriesSwitch(const QString& argument)
{
    return std::any_of(std::begin(kSwitches), std::end(kSwitches),
                       [&](const char* sw) { return argument.contains(QLatin1String(sw)); });
}

bool IsBareIntegerSwitch(const QString& argument)
{
    return std::any_of(std::begin(kIntegerSwitches), std::end(kIntegerSwitches),
                       [&](const char* sw) { return argument == QLatin1String(sw); });
}

// True when the file's Version text is "3" or the session version is 3, as a /v3 switch sets it.
bool SnmpV3Selected(const AgentParameters& texts)
{
    return texts.Version == QLatin1String("3") || SessionDefaults.Security.Version == 3;
}

// An absent key yields an empty string, which ToInteger refuses, so every numeric key must be
// present.
QString ReadKey(const KvIni& ini, const char* key)
{
    return ini.ReadString(QString::fromLatin1(kSection), QString::fromLatin1(key), QString());
}

// A level or protocol of the file as the engine counts it. The largest integer has no
// successor: it is refused like any other text that is no number.
int FileCodeToEngine(const QString& text)
{
    const int value = ToInteger(text);
    if (value == std::numeric_limits<int>::max())
        throw KvException(QStringLiteral("'%1' is not a valid integer value").arg(text));
    // Example: a file level of "2" gives the engine 3.
    return value + 1;
}

} // namespace

const char* const ModelNames[5] = {"TRX-5501", "TRX-5502", "TRX-5503", "TRX-5504L", "TRX-5505"};

// Exact, case-sensitive match against ModelNames, paired by position: the fourth name gives 28,
// and any other casing gives 0.
int ModelPorts(const QString& model)
{
    static const int ports[5] = {10, 18, 28, 28, 26};
    for (int i = 0; i < 5; ++i) {
        if (model == QLatin1String(ModelNames[i]))
            return ports[i];
    }
    return 0;
}

int ToInteger(const QString& text)
{
    // Strict decimal: the start ends on anything else, as the host wrote it wrong.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Empty text and values outside the int range fail ok; the trimmed comparison refuses leading
    // or trailing blanks, as in " 5".
    if (!ok || text.trimmed() != text)
        throw KvException(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

std::uint16_t ToPort(const QString& text)
{
    // Stored in 16 bits, a larger number would wrap round to some other device's port.
    const int value = ToInteger(text);
    // Example: "0" and "65536" are refused, and "161" gives 161.
    if (value < 1 || value > 65535)
        throw KvException(QStringLiteral("Port '%1' is outside the range 1 to 65535").arg(text));
    return static_cast<std::uint16_t>(value);
}

QString CatalogDirectory(bool createKey)
{
    Registry registry;
    QString helpPath;
    if (registry.OpenKey(QStringLiteral("\\SOFTWARE\\Kelvane\\Modules\\HelpPath"), createKey))
        helpPath = registry.ReadString(QStringLiteral(TRX_VENDOR_ARC ".10.113.4"));
    // Cuts the last 12 characters; a value of 12 characters or fewer yields an empty directory.
    return helpPath.size() > 12 ? helpPath.left(helpPath.size() - 12) : QString();
}

QString ConfigDirectory()
{
    QString directory;
    Registry registry;
    // Path is joined to "..\Conf\MBF\" with no separator added.
    if (registry.OpenKey(QStringLiteral("\\SOFTWARE\\Kelvane\\Quorra5.1\\ExePath"), false))
        directory = registry.ReadString(QStringLiteral("Path")) + QStringLiteral("..\\Conf\\MBF\\");
    // A MibFile Path replaces the ExePath result outright; with neither key open, the result is
    // empty.
    if (registry.OpenKey(QStringLiteral("\\SOFTWARE\\Kelvane\\Quorra5.1\\MibFile"), false))
        directory = registry.ReadString(QStringLiteral("Path"));
    return directory;
}

void LoadCatalogs(const QString& catalogDirectory)
{
    struct { Catalog* catalog; const char* file; } const catalogs[] = {
        {&CommonCatalog, "errmsg\\common.err"},
        {&SnmpCatalog, "errmsg\\snmp.err"},
        {&SnmpV3Catalog, "errmsg\\snmpv3.err"},
        {&UsmCatalog, "errmsg\\snmpusm.err"},
        {&SnmpClassCatalog, "errmsg\\snmpclass.err"},
        {&KvSnmpCatalog, "errmsg\\kvsnmp.err"},
        {&MessageCatalog, "errmsg\\snmp.msg"},
    };
    // Each file name is appended to catalogDirectory with no separator added.
    for (const auto& c : catalogs)
        LoadCatalog(*c.catalog, NativePath(catalogDirectory + QLatin1String(c.file)));
}

void ApplyConfigurationFile(const QString& fileName, AgentParameters& texts)
{
    // Keys are applied in this order, so a refused value throws after earlier keys have changed
    // SessionDefaults; AgentPort, Version and SecurityModel are always converted.
    KvIni ini(fileName);
    auto& d = SessionDefaults;

    const QString port = ReadKey(ini, "AgentPort");
    d.Device.Port = ToPort(port);
    texts.AgentPort = port;

    const QString version = ReadKey(ini, "Version");
    texts.Version = version;
    d.Security.Version = static_cast<std::uint8_t>(ToInteger(version));

    const QString contextName = ReadKey(ini, "ContextName");
    // An empty ContextName keeps the earlier value, while ContextEngineID below is taken even when
    // empty.
    if (!contextName.isEmpty()) {
        d.Scope.ContextName = contextName;
        texts.ContextName = contextName;
    }

    const QString engineId = ReadKey(ini, "ContextEngineID");
    d.Scope.ContextEngineID = engineId;
    texts.ContextEngineID = engineId;

    const QString model = ReadKey(ini, "SecurityModel");
    d.Security.SecurityModel = ToInteger(model);
    texts.SecurityModel = model;

    // The file counts level and protocols from 0, the engine from 1.
    const QString level = ReadKey(ini, "SecurityLevel");
    // "0" leaves the value and its text untouched; an absent key is not "0" and is refused. The
    // text shows the engine count: "1" becomes "2".
    if (level != QLatin1String("0")) {
        d.Security.SecurityLevel = FileCodeToEngine(level);
        texts.SecurityLevel = QString::number(d.Security.SecurityLevel);
    }

    const QString name = ReadKey(ini, "SecurityName");
    d.Security.SecurityName = name;
    texts.SecurityName = name;

    const QString auth = ReadKey(ini, "AuthProtocol");
    if (auth != QLatin1String("0")) {
        d.Security.AuthProtocol = FileCodeToEngine(auth);
        texts.AuthProtocol = QString::number(d.Security.AuthProtocol);
    }

    const QString priv = ReadKey(ini, "PrivProtocol");
    if (priv != QLatin1String("0")) {
        d.Security.PrivProtocol = FileCodeToEngine(priv);
        texts.PrivProtocol = QString::number(d.Security.PrivProtocol);
    }

    const QString authPassword = ReadKey(ini, "AuthPassword");
    if (!authPassword.isEmpty()) {
        d.Security.AuthPassword = authPassword;
        texts.AuthPassword = authPassword;
    }

    const QString privPassword = ReadKey(ini, "PrivPassword");
    if (!privPassword.isEmpty()) {
        d.Security.PrivPassword = privPassword;
        texts.PrivPassword = privPassword;
    }
}

void ProcessArgument(const QString& argument, const QString& configDirectory, AgentParameters& texts)
{
    auto& d = SessionDefaults;
    // Takes everything after the switch's two characters, wherever it stands: "/t161" gives "161".
    auto find = [&argument](const char* sw, QString& value) {
        const qsizetype at = argument.indexOf(QLatin1String(sw));
        if (at < 0)
            return false;
        value = argument.mid(at + 2);
        return true;
    };

    QString value;
    // /I records the address and returns before any file is read; later arguments build the file
    // name from it.
    if (find("/I", value)) {
        d.Device.Address = value;
        texts.Address = value;
        return;
    }

    const QString configFile = configDirectory + texts.Address + QStringLiteral(".cfg");
    if (QFileInfo(NativePath(configFile)).isFile())
        ApplyConfigurationFile(configFile, texts);

    // Only the first switch found, in this order, is applied, so one argument carries one setting.
    if (find("/R", value)) {
        d.Security.ReadCommunity = value;
        texts.ReadCommunity = value;
    } else if (find("/W", value)) {
        d.Security.WriteCommunity = value;
        texts.WriteCommunity = value;
    } else if (find("/v", value)) {
        d.Security.Version = static_cast<std::uint8_t>(ToInteger(value));
    } else if (!SnmpV3Selected(texts)) {
        return;
    } else if (find("/t", value)) {
        d.Device.Port = ToPort(value);
        texts.AgentPort = QString::number(d.Device.Port);
    } else if (find("/c", value)) {
        d.Scope.ContextName = value;
        // An empty value clears the session value but keeps the earlier text, as with /A and /P.
        if (!value.isEmpty())
            texts.ContextName = value;
    } else if (find("/d", value)) {
        d.Scope.ContextEngineID = value;
        texts.ContextEngineID = value;
    } else if (find("/m", value)) {
        d.Security.SecurityModel = ToInteger(value);
        texts.SecurityModel = QString::number(d.Security.SecurityModel);
    } else if (find("/l", value)) {
        // The switch gives the engine count directly: /l2 stores 2, where a file level "2" stores
        // 3.
        d.Security.SecurityLevel = ToInteger(value);
        if (d.Security.SecurityLevel != 0)
            texts.SecurityLevel = QString::number(d.Security.SecurityLevel);
    } else if (find("/n", value)) {
        d.Security.SecurityName = value;
        texts.SecurityName = value;
    } else if (find("/A", value)) {
        d.Security.AuthPassword = value;
        if (!value.isEmpty())
            texts.AuthPassword = value;
    } else if (find("/P", value)) {
        d.Security.PrivPassword = value;
        if (!value.isEmpty())
            texts.PrivPassword = value;
    } else if (find("/a", value)) {
        d.Security.AuthProtocol = ToInteger(value);
        if (d.Security.AuthProtocol != 0)
            texts.AuthProtocol = QString::number(d.Security.AuthProtocol);
    } else if (find("/p", value)) {
        d.Security.PrivProtocol = ToInteger(value);
        if (d.Security.PrivProtocol != 0)
            texts.PrivProtocol = QString::number(d.Security.PrivProtocol);
    }
}

void ProcessArguments(const QStringList& arguments, const QString& configDirectory, AgentParameters& texts)
{
    // A refused value stops the loop, and earlier arguments stay applied.
    for (const QString& argument : arguments)
        ProcessArgument(argument, configDirectory, texts);
}

// Example: "/nab", "cd" and "/l" become the single argument "/nab cd", and the bare "/l" is
// dropped. positions keeps each joined argument's index on the original line for messages.
void ProcessViewerArguments(const QStringList& arguments, const QString& configDirectory, AgentParameters& texts)
{
    QStringList joined;
    std::vector<qsizetype> positions;  // of each joined argument on the command line
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('/'))) {
            if (joined.isEmpty())
                throw KvException(QStringLiteral("Argument %1 carries no switch.").arg(i + 1));
            joined.last() += QLatin1Char(' ') + argument;
        } else if (!CarriesSwitch(argument)) {
            throw KvException(QStringLiteral("Unknown switch \"%1\" (argument %2).").arg(argument.left(2)).arg(i + 1));
        } else if (!IsBareIntegerSwitch(argument)) {
            joined << argument;
            positions.push_back(i);
        }
    }
    // A refused value may be a secret typed into the wrong switch: the message names the
    // switch (or the per-agent file), never the value.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype k = 0; k < joined.size(); ++k) {
            const QString& argument = joined[k];
            const bool address = argument.contains(QLatin1String("/I"));
            // Rebuilt per argument, since an /I argument changes texts.Address.
            const QString configFile = configDirectory + texts.Address + QStringLiteral(".cfg");
            if (!address && QFileInfo(NativePath(configFile)).isFile()) {
                // Trying the file on copies, with SessionDefaults restored, reports a bad number
                // by file name before ProcessArgument reads it.
                try {
                    AgentParameters scratch = texts;
                    const KvSNMPSessionDefaults saved = SessionDefaults;
                    ApplyConfigurationFile(configFile, scratch);
                    SessionDefaults = saved;
                } catch (const KvException&) {
                    throw KvException(QStringLiteral("The agent's configuration file %1 holds a setting that is not a valid number.")
                                          .arg(NativePath(configFile)));
                }
            }
            try {
                ProcessArgument(argument, configDirectory, texts);
            } catch (const KvException&) {
                QString name;
                // kSwitches follows ProcessArgument's order, so this names the switch it applied;
                // the new message also replaces ToPort's, which quotes the value.
                for (const char* sw : kSwitches) {
                    if (argument.contains(QLatin1String(sw))) {
                        name = QString::fromLatin1(sw);
                        break;
                    }
                }
                throw KvException(QStringLiteral("The switch %1 (argument %2) needs a number; the value given is not valid.")
                                      .arg(name)
                                      .arg(positions[std::size_t(k)] + 1));
            }
        }
    }
}

} // namespace AgentConfiguration
