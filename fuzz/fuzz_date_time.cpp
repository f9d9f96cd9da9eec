// KvDateTime from text, and its octet and text forms.
#include "FuzzSupport.h"

#include "values/KvDateTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString text = in.RestText();
    const KvDateTime parsed(text);
    const QString shown = parsed.ToText();
    FuzzCheck(KvDateTime(shown).ToText() == shown, "a shown date reads back as itself");

    const QByteArray octets = parsed.ToOctets();
    FuzzCheck(octets.size() == 11, "DateAndTime has 11 octets");
    FuzzCheck(KvDateTime::FromOctets(octets).ToText() == shown, "the octets give the same text");
    KvDateTime swapped = parsed;
    swapped.SwapYear();
    swapped.SwapYear();
    FuzzCheck(swapped.year == parsed.year, "swapping the year twice changes nothing");
    return 0;
}
