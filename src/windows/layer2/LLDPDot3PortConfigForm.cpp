/*
 * Builds the dot3 TLV configuration window. The table uses a binding that turns the TLV column
 * into names. Then come the port number text and the TLV field, then the dialog that edits that
 * field. Finish comes last, once everything is in place.
 */
#include "LLDPDot3PortConfigForm.h"

#include "LLDPDot3PortConfigurationForm.h"
#include "LldpBitsRequest2Edits.h"
#include "snmp/tables/LldpWindowTables.h"

using namespace LldpDot3PortConfig;

namespace {

// The dot3 port configuration's binding: the TLV column as names, written back as bits
// (powerViaMDI never among them).
class LLDPDot3PortConfigNewRequest2Edits : public LldpBitsRequest2Edits {
public:
    // Only the TLV column is translated, using the dot3 name set.
    explicit LLDPDot3PortConfigNewRequest2Edits(QWidget* owner)
        : LldpBitsRequest2Edits(owner, {{TlvsTxEnable, LldpBits::Dot3Tlvs}})
    {
    }
};

} // namespace

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(QWidget* owner) : LldpTlvConfigForm(owner)
{
    setObjectName(QStringLiteral("LLDPDot3PortConfigForm"));
    setWindowTitle(QStringLiteral("LLDP Dot3 Port Configuration Table"));
    // The binding is created here and handed over as a unique pointer, so the window owns it from
    // then on.
    OpenTable(std::make_unique<LLDPDot3PortConfigNewRequest2Edits>(this), LldpDot3PortConfigVars,
              ListKind::EditableTable, 1, Mode::Async);
    PortNumberText(Port);
    TlvsField(TlvsTxEnable);
    // The dialog writes its ticked names into TLVsEdit; the window is passed as the dialog's
    // owner.
    SetTlvDialog(new TLLDPDot3PortConfigurationForm(this, TLVsEdit));
    Finish();
}
