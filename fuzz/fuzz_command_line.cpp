// The start-up's reading of the command line and of the per-agent configuration file, as
// the module reads its own and as the viewer programs read theirs.
// Input: the file's contents, a zero byte, then one argument per line.
#include "FuzzSupport.h"

#include "platform/KvException.h"
#include "snmp/SessionDefaults.h"
#include "startup/AgentConfiguration.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString directory = FuzzScratchDirectory();
    {
        // The seeds name this agent; other addresses find no file, as on a real host.
        QFile file(directory + QStringLiteral("192.0.2.10.cfg"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(in.BytesUntil('\0'));
    }
    const QStringList arguments = in.RestText().split(QLatin1Char('\n'));

    for (const auto process : {&AgentConfiguration::ProcessArguments, &AgentConfiguration::ProcessViewerArguments}) {
        ResetSessionDefaults();
        AgentParameters texts;
        try {
            process(arguments, directory, texts);
        } catch (const KvException&) {
            // A value that is no integer ends the start with a message: a defined outcome.
        }
    }
    return 0;
}
