/*
 * Builds the LLDP port configuration window. The table uses a binding that turns the TLV column
 * into names. Then come the port number, the admin-state and notification selectors and the TLV
 * field, then the dialog that edits that field. Finish comes last.
 */
#include "LLDPPortConfigForm.h"

#include "LLDPPortConfigurationForm.h"
#include "LldpBitsRequest2Edits.h"
#include "snmp/tables/LldpWindowTables.h"

#include <QComboBox>

using namespace LldpPortConfig;

namespace {

// The port configuration's binding: the TLV column as names, written back as bits.
class NewRequest2Edits : public LldpBitsRequest2Edits {
public:
    // Only the TLV column is translated, using the basic TLV name set.
    explicit NewRequest2Edits(QWidget* owner) : LldpBitsRequest2Edits(owner, {{TlvsTxEnable, LldpBits::BasicTlvs}}) {}
};

} // namespace

TLLDPPortConfigForm::TLLDPPortConfigForm(QWidget* owner) : LldpTlvConfigForm(owner)
{
    setObjectName(QStringLiteral("LLDPPortConfigForm"));
    setWindowTitle(QStringLiteral("Port Configuration Table"));
    // The binding is created here and handed over as a unique pointer, so the window owns it from
    // then on.
    OpenTable(std::make_unique<NewRequest2Edits>(this), LldpPortConfigVars, ListKind::EditableTable, 1, Mode::Async);
    PortNumberText(Port);
    AdminStateComboBox = Selector(AdminStatus, "AdminStateComboBox");
    SetCaption(AdminStateComboBox, QStringLiteral("Admin State"));
    NotificationComboBox = Selector(NotificationEnable, "NotificationComboBox");
    TlvsField(TlvsTxEnable);
    // The dialog reads TLVsEdit when it opens and writes the ticked names back into it.
    SetTlvDialog(new TLLDPPortConfigurationForm(this, TLVsEdit));
    Finish();
}
