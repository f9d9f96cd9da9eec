#pragma once

#include "windows/FieldDialog.h"

class Tdot1vProtocolPortForm;

// The protocol VLAN port window's dialog: a new port group ("Add") or the selected one's
// priority ("Edit"). Its fields are the window's; Set runs the window's write.
class Tdot1vProtocolPortEdit : public FieldDialog {
    Q_OBJECT
public:
    explicit Tdot1vProtocolPortEdit(Tdot1vProtocolPortForm* window);

protected:
    // A new row needs its port, group and VID, each in its range.
    bool CheckAction() override;

private:
    Tdot1vProtocolPortForm* m_window;
};
