#pragma once

#include "LldpTableForm.h"

class TLLDPPortConfigurationForm;

// The LLDP port configuration windows: one row per port, the selected port's number in
// PortText, its TLV selection in TLVsEdit, edited through a dialog of named check boxes
// that opens on a click into the edit, and Edit, which writes the selected port's fields
// (every one of them) and reads the table again. Asynchronous. A subclass, in its
// constructor: OpenTable with its binding (one that encodes the TLV names), its fields in
// the order of the form (PortNumberText, its selectors, TlvsField), then Finish().
class LldpTlvConfigForm : public LldpTableForm {
    Q_OBJECT
public:
    QLabel* PortText = nullptr;
    QLineEdit* TLVsEdit = nullptr;
    TLLDPPortConfigurationForm* TlvDialog() const { return m_dialog; }

    // "Edit" enabled, the TLV dialog shown modally.
    void TLVsEditClick();

protected:
    explicit LldpTlvConfigForm(QWidget* owner);

    QLabel* PortNumberText(int variable);
    // The TLV edit and the dialog the window makes for it.
    QLineEdit* TlvsField(int variable);
    void SetTlvDialog(TLLDPPortConfigurationForm* dialog) { m_dialog = dialog; }
    // The buttons and the layout.
    void Finish();

    void ClearFields() override;
    // Every field goes out, an empty one included.
    void ComposeFields() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TLLDPPortConfigurationForm* m_dialog = nullptr;
};
