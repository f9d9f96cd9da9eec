// Dates from text: KvDateTime with its octet and text forms, and the day-number text
// of date fields.
#include "FuzzSupport.h"

#include "values/KvDateTime.h"
#include "values/TextForms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString text = in.RestText();
    // Any text is read, and its shown form must be a fixed point: showing it, reading that back
    // and showing it again gives the same text, even when the first reading dropped parts of the
    // input.
    const KvDateTime parsed(text);
    const QString shown = parsed.ToText();
    FuzzCheck(KvDateTime(shown).ToText() == shown, "a shown date reads back as itself");

    // The octet form must be the 11-octet DateAndTime layout, and decoding those octets must show
    // the same text as the parsed value.
    const QByteArray octets = parsed.ToOctets();
    FuzzCheck(octets.size() == 11, "DateAndTime has 11 octets");
    FuzzCheck(KvDateTime::FromOctets(octets).ToText() == shown, "the octets give the same text");
    KvDateTime swapped = parsed;
    // Whatever one swap does to the year, a second swap must restore it.
    swapped.SwapYear();
    swapped.SwapYear();
    FuzzCheck(swapped.year == parsed.year, "swapping the year twice changes nothing");

    bool ok = false;
    // A text that is refused must give 0, and an accepted day number must show as text that reads
    // back as the same text.
    const double days = TextToDayNumber(text, &ok);
    FuzzCheck(ok || days == 0, "a text that is no date gives 0");
    if (ok) {
        const QString day = DayNumberToText(days);
        FuzzCheck(DayNumberToText(TextToDayNumber(day)) == day, "a shown day number reads back");
    }
    return 0;
}
