// PortListToBitmap: a port list typed by the user against the bitmap the agent gave.
// Input: the reference hex text, a line feed, the port list.
#include "FuzzSupport.h"

#include "values/PortBitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString reference = in.TextUntil('\n');
    const QString list = in.RestText();

    QString hex = QStringLiteral("unchanged");
    if (!PortListToBitmap(list, reference, hex)) {
        FuzzCheck(hex == QLatin1String("unchanged"), "a refused list leaves the output alone");
        return 0;
    }
    FuzzCheck(hex.size() == reference.size(), "the bitmap has the reference's length");
    for (QChar c : hex)
        FuzzCheck(QStringLiteral("0123456789abcdef").contains(c), "the bitmap is lower-case hex");

    // What the program shows for that bitmap reads back as the same bitmap (a bitmap of
    // an even number of digits: an odd last digit is not shown).
    const QString shown = BitmapToPortList(hex, false);
    if (reference.size() % 2 == 0 && shown != QLatin1String("0")) {
        QString again;
        FuzzCheck(PortListToBitmap(shown, reference, again), "a shown port list is accepted");
        FuzzCheck(again == hex, "a shown port list gives its bitmap back");
    }
    return 0;
}
