// The time-ticks reader over any text, and its agreement with the time-ticks text form.
// Input: four bytes of a time-ticks value, then the text.
#include "FuzzSupport.h"

#include "values/TextForms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::uint32_t ticks = in.UInt32();
    const QString text = in.RestText();

    FuzzCheck(TextToTimeTicks(TimeTicksToText(ticks)) == ticks, "a shown time reads back");
    const std::uint32_t read = TextToTimeTicks(text);
    FuzzCheck(TextToTimeTicks(TimeTicksToText(read)) == read, "a read time shows and reads back");
    return 0;
}
