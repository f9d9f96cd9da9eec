// DecodeIndex over arbitrary instance texts for every type code, with and without an
// implied length. Input: type byte, flag byte (bit 0 implied, bit 1 option list), then
// the instance text.
#include "FuzzSupport.h"
#include "FuzzTypes.h"

#include "platform/KvException.h"
#include "snmp/SnmpConvert.h"
#include "values/KvOptionList.h"

namespace {

const KvOptionList kNumeric{{1, "enabled"}, {2, "disabled"}};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    KvSNMPVar entry;
    entry.Type = FuzzTypes::TypeCode(in.Byte());
    const std::uint8_t flags = in.Byte();
    const bool implied = flags & 1;
    if (flags & 2)
        entry.Options = &kNumeric;
    const QString instance = QString::fromLatin1(in.Rest());

    QString rest;
    try {
        rest = SnmpConvert::DecodeIndex(entry, implied, instance);
    } catch (const KvException& e) {
        FuzzCheck(e.HelpContext() == -514 || e.HelpContext() == -511, "a bad index is -514 (or -511 for a type)");
        return 0;
    }
    // A NULL index has no sub-identifiers; every other type takes at least one.
    if (entry.Type != Syntax::Null)
        FuzzCheck(rest.size() < instance.size() || rest.isEmpty(), "decoding consumes");
    FuzzCheck(instance.endsWith(rest), "the rest is the end of the instance");
    try {
        (void)SnmpConvert::EncodeIndex(entry, implied);
    } catch (const KvException&) {
    }
    return 0;
}
