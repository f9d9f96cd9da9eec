// KvNumList::Parse for both value types. Input: the delimiter (one UTF-8 character, then
// a line feed) and the text.
#include "FuzzSupport.h"

#include "values/KvNumList.h"

#include <type_traits>

namespace {

template <typename T>
void Check(QChar delimiter, const QString& text)
{
    KvNumList<T> list(delimiter);
    list.Parse(text);
    // An empty text gives no values, and otherwise each delimiter adds one value; for example,
    // "1..2" with '.' must give 3 values, counting the empty one.
    const int expected = text.isEmpty() ? 0 : 1 + int(text.count(delimiter));
    FuzzCheck(list.Count() == expected, "one value more than delimiters");
    for (int i = 0; i < list.Count(); ++i) {
        // For int only, even text such as "-5" must not give a negative value.
        if constexpr (std::is_signed_v<T>)
            FuzzCheck(list.Item(i) >= 0, "values are not negative");
        // IndexOf may return an earlier index when a value repeats, but never a later one.
        FuzzCheck(list.IndexOf(list.Item(i)) <= i, "IndexOf finds the first occurrence");
    }
    (void)list.AllInRange(T(0), T(4094));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString head = in.TextUntil('\n');
    // An empty first line falls back to '.', and only the first character of the line is used as
    // the delimiter.
    const QChar delimiter = head.isEmpty() ? QLatin1Char('.') : head[0];
    const QString text = in.RestText();
    // Both instantiations parse the same text, so signed and unsigned parsing are held to the same
    // count rule.
    Check<int>(delimiter, text);
    Check<unsigned int>(delimiter, text);
    return 0;
}
