// The snapshot file reader over arbitrary file contents. Besides crashes and hangs: an
// accepted file holds its objects sorted and once each, and written out again it reads
// back as the same objects and header; a refused one names the file and a line.
#include "FuzzSupport.h"

#include "config/ConfigObjects.h"
#include "config/Snapshot.h"
#include "snmp/SnmpOid.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    Snapshot s;
    QString error;
    if (!SnapshotFile::Parse(text, QStringLiteral("f"), s, error)) {
        FuzzCheck(error.startsWith(QStringLiteral("f:")), "a refusal names the file");
        FuzzCheck(s.objects.empty(), "a refused file gives no objects");
        return 0;
    }
    for (std::size_t i = 1; i < s.objects.size(); ++i)
        FuzzCheck(CompareOids(s.objects[i - 1].Oid, s.objects[i].Oid) < 0, "objects sorted and once each");
    const QByteArray again = SnapshotFile::Format(s, ConfigObjectSet::Device());
    Snapshot back;
    FuzzCheck(SnapshotFile::Parse(again, QStringLiteral("g"), back, error), "a written snapshot reads back");
    FuzzCheck(back.objects.size() == s.objects.size(), "as many objects");
    for (std::size_t i = 0; i < s.objects.size(); ++i) {
        const SnmpVb& a = s.objects[i];
        const SnmpVb& b = back.objects[i];
        FuzzCheck(a.Oid == b.Oid && a.Type == b.Type && a.Number == b.Number && a.Octets == b.Octets
                      && a.ObjectId == b.ObjectId,
                  "the same object");
    }
    FuzzCheck(back.header.modelOid == s.header.modelOid, "the same model");
    return 0;
}
