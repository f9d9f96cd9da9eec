// The hex-text reader over any text, and the hex form of any octets.
#include "FuzzSupport.h"

#include "values/TextForms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(raw);

    const QByteArray bytes = HexToBytes(text);
    // Every character except a space counts as a digit here, non-hex characters too; for example,
    // "abc" has 3 digits, so it must give (3+1)/2 = 2 octets.
    const qsizetype digits = text.size() - text.count(QLatin1Char(' '));
    FuzzCheck(bytes.size() == (digits + 1) / 2, "one octet per two digits, an odd first digit alone");
    FuzzCheck(HexToBytes(BytesToHex(bytes)) == bytes, "the hex form of the octets reads back");

    // This half works on the raw bytes rather than the decoded text, so every byte value,
    // including invalid UTF-8, must give two digits and come back unchanged, in upper or lower
    // case.
    const QString hex = BytesToHex(raw);
    FuzzCheck(hex.size() == 2 * raw.size(), "two digits per octet");
    FuzzCheck(HexToBytes(hex) == raw, "any octets survive their hex form");
    FuzzCheck(HexToBytes(hex.toLower()) == raw, "lower case reads the same");
    return 0;
}
