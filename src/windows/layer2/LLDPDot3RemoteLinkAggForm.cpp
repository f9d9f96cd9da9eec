/*
 * Shows the neighbours' link aggregation table through the shared LLDP list window. As with the
 * local table, a factory builds a binding that shows the status column as link-aggregation bit
 * names; here 3 is passed where the local table passes 1.
 */
#include "LLDPDot3RemoteLinkAggForm.h"

#include "snmp/tables/LldpWindowTables.h"

namespace {

// The remote link aggregation's binding: the status as names.
class NewRequest2Edits2 : public LldpBitsRequest2Edits {
public:
    explicit NewRequest2Edits2(QWidget* owner)
        : LldpBitsRequest2Edits(owner, {{LldpDot3RemoteLinkAgg::Status, LldpBits::LinkAggregation}})
    {
    }
};

} // namespace

TLLDPDot3RemoteLinkAggForm::TLLDPDot3RemoteLinkAggForm(QWidget* owner)
    : LldpListForm(owner, [](QWidget* w) { return std::make_unique<NewRequest2Edits2>(w); }, LldpDot3RemoteLinkAggVars,
                   3)
{
    setObjectName(QStringLiteral("LLDPDot3RemoteLinkAggForm"));
    setWindowTitle(QStringLiteral("Remote Link Aggregation Table"));
}
