/*
 * Shows the local link aggregation table through the shared LLDP list window. The base gets a
 * factory rather than a binding, and the factory builds one that shows the status column as
 * link-aggregation bit names.
 */
#include "LLDPDot3LinkAggForm.h"

#include "snmp/tables/LldpWindowTables.h"

namespace {

// The local link aggregation's binding: the status as names.
class NewRequest2Edits1 : public LldpBitsRequest2Edits {
public:
    explicit NewRequest2Edits1(QWidget* owner)
        : LldpBitsRequest2Edits(owner, {{LldpDot3LocalLinkAgg::Status, LldpBits::LinkAggregation}})
    {
    }
};

} // namespace

TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(QWidget* owner)
    : LldpListForm(owner, [](QWidget* w) { return std::make_unique<NewRequest2Edits1>(w); }, LldpDot3LocalLinkAggVars, 1)
{
    setObjectName(QStringLiteral("LLDPDot3LinkAggForm"));
    setWindowTitle(QStringLiteral("Local Link Aggregation Table"));
}
