// BitmapToPortList over any text an agent's octet string can turn into, and back.
// Input: a flag byte (bit 0: append the hex), then the hex text.
#include "FuzzSupport.h"

#include "values/PortBitmap.h"

namespace {

// The bitmap as the port list describes it: lower case, non-digits 0, an odd last digit 0.
QString Normalised(const QString& hex)
{
    QString out;
    for (qsizetype i = 0; i < hex.size(); ++i) {
        const QChar c = hex[i].toLower();
        const bool digit = hex[i].unicode() < 128 && QStringLiteral("0123456789abcdef").contains(c);
        out += i + 1 == hex.size() && hex.size() % 2 ? QLatin1Char('0') : digit ? c : QLatin1Char('0');
    }
    return out;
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
    const bool appendHex = in.Byte() & 1;
    const QString hex = in.RestText();

    const QString shown = BitmapToPortList(hex, appendHex);
    if (appendHex && !hex.contains(QLatin1Char(']')))
        FuzzCheck(HexOfPortListText(shown) == hex, "the appended hex is found again");
    const QString list = appendHex ? shown.left(shown.indexOf(QLatin1Char('['))) : shown;
    if (list == QLatin1String("0"))
        return 0;
    QString back;
    FuzzCheck(PortListToBitmap(list, hex, back), "a shown port list is accepted");
    FuzzCheck(back == Normalised(hex), "a shown port list gives its bitmap back");
    return 0;
}
