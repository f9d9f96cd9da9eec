// The constraint format parser: single formats and compound formats cut into pieces.
#include "FuzzSupport.h"

#include "platform/KvException.h"
#include "validation/KvEditConstraint.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString format = in.RestText();
    // The pieces must join back into the exact input, so SplitCompound may only cut the text and
    // never drop, add or change a character.
    const QStringList pieces = KvEditConstraint::SplitCompound(format);
    FuzzCheck(pieces.join(QString()) == format, "the pieces make up the compound format");
    for (const QString& piece : pieces) {
        // Each piece gets a new record, so fields set by an earlier piece cannot pass the checks
        // below for a later one.
        _EditConstraint_s e;
        try {
            KvEditConstraint::ParseFormat(piece, e);
        } catch (const KvException&) {
            continue;  // a malformed format is reported, not parsed
        }
        // Only pieces that ParseFormat accepted get here, and their conversion must be one of f,
        // h, i, n, s or u.
        FuzzCheck(QStringLiteral("fhinsu").contains(e.conversion), "a parsed format has a known conversion");
        FuzzCheck(e.length >= 0 && e.width >= 0, "lengths and widths are not negative");
    }
    return 0;
}
