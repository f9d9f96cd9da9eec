#pragma once

#include "LldpTableForm.h"

#include "LldpBitsRequest2Edits.h"

#include <functional>

// The LLDP windows that only list a table: its rows with their bit strings as names,
// Refresh and Close. Asynchronous. A subclass names its table, its index count and its
// binding (made with the window as owner).
class LldpListForm : public LldpTableForm {
    Q_OBJECT
protected:
    using MakeBinding = std::function<std::unique_ptr<LldpBitsRequest2Edits>(QWidget* owner)>;
    LldpListForm(QWidget* owner, const MakeBinding& makeBinding, const UISnmpVar* table, int indexCount);
};
