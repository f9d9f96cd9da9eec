// VbToText for every type code and every wire type with arbitrary values, then the way
// back. Input: type byte, wire-type byte, option byte, eight number bytes, then the octets
// (also read as the dotted text of an OBJECT IDENTIFIER).
#include "FuzzSupport.h"
#include "FuzzTypes.h"

#include "platform/KvException.h"
#include "snmp/SnmpConvert.h"
#include "values/KvOptionList.h"

namespace {

const KvOptionList kNumeric{{1, "enabled"}, {2, "disabled"}, {-1, "none"}};
const OptionTextRow kTextRows[] = {{"00", "zero"}, {"0A", "ten"}, {nullptr, nullptr}};
const KvOptionList kText(kTextRows, okText);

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
    SnmpVb vb;
    vb.Type = FuzzTypes::WireTypeOf(in.Byte());
    const std::uint8_t options = in.Byte() % 3;
    entry.Options = options == 1 ? &kNumeric : options == 2 ? &kText : nullptr;
    vb.Number = in.UInt64();
    vb.Octets = in.Rest();
    vb.ObjectId = QString::fromLatin1(vb.Octets);

    QString text;
    try {
        text = SnmpConvert::VbToText(entry, vb);
    } catch (const KvException& e) {
        FuzzCheck(e.HelpContext() == -511, "a value that does not fit is the bad-syntax error");
        return 0;
    }
    try {
        SnmpVb back;
        SnmpConvert::TextToVb(entry, text, back);
        entry.Value = text;
        (void)SnmpConvert::EncodeIndex(entry, false);
        (void)SnmpConvert::EncodeIndex(entry, true);
    } catch (const KvException&) {
        // Texts such as "(NULL)" in a number field are refused on the way out.
    }
    return 0;
}
