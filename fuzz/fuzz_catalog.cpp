// LoadCatalog over arbitrary file contents, then every look-up a caller makes.
#include "FuzzSupport.h"

#include "platform/Catalogs.h"

#include <QFile>

namespace {

const char* const kBuiltIn[] = {"first", "second", "third"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString fileName = FuzzScratchDirectory() + QStringLiteral("catalog.err");
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    Catalog catalog(kBuiltIn, 3);
    const bool loaded = LoadCatalog(catalog, fileName);
    FuzzCheck(loaded != catalog.IsBuiltIn(), "a loaded catalog is not the built-in one");
    for (int n = -1; n <= catalog.Count() + 1; ++n) {
        const QString line = catalog.Line(n);
        if (!loaded || n < 0 || n >= catalog.Count())
            continue;
        // A message is a non-blank line without its line end.
        bool visible = false;
        for (QChar c : line)
            visible = visible || c.unicode() > ' ';
        FuzzCheck(visible, "a loaded message has a character other than blanks");
        FuzzCheck(!line.endsWith(QLatin1Char('\n')), "a loaded message has no line feed at its end");
    }

    // The same text as the catalog of agent errors, looked up by every kind of code.
    if (LoadCatalog(SnmpCatalog, fileName)) {
        for (int code : {0, 1, 5, 18, 19, -1, -23, -24, 1401, 1414, -1402, -1418, 0x7fffffff, -0x7fffffff - 1})
            (void)LookupError(code);
        SnmpCatalog.ResetToBuiltIn();
    }
    return 0;
}
