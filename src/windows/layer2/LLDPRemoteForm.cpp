/*
 * The LLDP remote (neighbour) table window: a list form over LldpRemoteSystemVars with three index
 * columns, whose binding shows both capability columns as the names of their set bits.
 */
#include "LLDPRemoteForm.h"

#include "snmp/tables/LldpWindowTables.h"

using namespace LldpRemote;

namespace {

// The remote table's binding: both capability columns as names.
class NewRequest2Edits3 : public LldpBitsRequest2Edits {
public:
    // Both columns decode with the same SystemCapabilities names, so supported and enabled read
    // alike.
    explicit NewRequest2Edits3(QWidget* owner)
        : LldpBitsRequest2Edits(owner, {{CapabilitiesSupported, LldpBits::SystemCapabilities},
                                        {CapabilitiesEnabled, LldpBits::SystemCapabilities}})
    {
    }
};

} // namespace

TLLDPRemoteForm::TLLDPRemoteForm(QWidget* owner)
    : LldpListForm(owner, [](QWidget* w) { return std::make_unique<NewRequest2Edits3>(w); }, LldpRemoteSystemVars, 3)
{
    setObjectName(QStringLiteral("LLDPRemoteForm"));
    setWindowTitle(QStringLiteral("LLDP Remote Table"));
}
