#pragma once

#include "LldpBitStrings.h"
#include "binding/KvSNMPRequest2Edits.h"

#include <vector>

// The edit binding of the LLDP windows whose tables hold bit strings: each row's
// bit-string columns are shown in the list as the names of their set bits, and a write
// turns the names in a column's edit back into the bit string. The windows' own binding
// classes (NewRequest2Edits ...) only say which columns these are.
class LldpBitsRequest2Edits : public KvSNMPRequest2Edits {
public:
    struct Column {
        int variable;
        LldpBits::Names names;
    };

    LldpBitsRequest2Edits(QWidget* owner, std::vector<Column> columns);

    // With a list view: the row's bit strings as names, then the row as the base adds it.
    void OnRowRead() override;
    // The base step (the selected row into the variables, the other controls' texts), then
    // each bit-string column from the names in its edit.
    void PrepareWrite() override;

private:
    const Column* ColumnOf(int variable) const;

    std::vector<Column> m_columns;
};
