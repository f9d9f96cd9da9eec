// DecodeRowIndex over several index columns, as a table walk decodes every row.
// Input: index count byte, then per column a type byte and a flag byte (bit 0 implied,
// bit 1 readable), then the row's index text.
#include "FuzzSupport.h"
#include "FuzzTypes.h"

#include "platform/KvException.h"
#include "snmp/KvSNMPRequest.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const int indexCount = in.Byte() % 6;  // up to one more than there are columns
    KvSNMPRequest request;
    request.Vars.Kind = ListKind::Table;
    request.Vars.IndexCount = indexCount;
    for (int i = 0; i < 4; ++i) {
        const int type = FuzzTypes::TypeCode(in.Byte());
        const std::uint8_t flags = in.Byte();
        int access = Access::Index | Access::Shown;
        if (flags & 1)
            access |= Access::Implied;
        if (flags & 2)
            access |= Access::Read;
        request.Vars.AddEntry(QStringLiteral("1.3.6.1.4.1.32473.1.1.%1").arg(i + 1),
                              QStringLiteral("column%1").arg(i + 1), type, access);
    }
    request.Vars.AddEntry(QStringLiteral("1.3.6.1.4.1.32473.1.1.9"), QStringLiteral("value"),
                          Syntax::DisplayString, Access::Read | Access::Shown);
    const QString rowIndex = QString::fromLatin1(in.Rest());

    try {
        request.DecodeRowIndex(rowIndex);
    } catch (const KvException& e) {
        FuzzCheck(e.HelpContext() == -514 || e.HelpContext() == -511, "a bad row index is -514 (or -511 for a type)");
        return 0;
    }
    try {
        (void)request.IndexSuffix();
    } catch (const KvException&) {
    }
    return 0;
}
