/*
 * An edit binding that converts the chosen bit-string columns between hexadecimal text and names.
 * On each row read, with a list view attached, it replaces those columns' values by their decoded
 * names before the base adds the row. On a write, it rebuilds the variables from the selected row
 * and the controls, then encodes the names typed into each bit-string column's edit.
 */
#include "LldpBitsRequest2Edits.h"

#include "snmp/SnmpConvert.h"

#include <QLineEdit>

LldpBitsRequest2Edits::LldpBitsRequest2Edits(QWidget* owner, std::vector<Column> columns)
    : KvSNMPRequest2Edits(owner), m_columns(std::move(columns))
{
}

// Linear search over the configured columns; null means the variable is an ordinary column.
const LldpBitsRequest2Edits::Column* LldpBitsRequest2Edits::ColumnOf(int variable) const
{
    for (const Column& c : m_columns) {
        if (c.variable == variable)
            return &c;
    }
    return nullptr;
}

// Decoding runs before the base step, so the list shows names, not hexadecimal text.
void LldpBitsRequest2Edits::OnRowRead()
{
    if (AttachedListView()) {
        for (const Column& c : m_columns) {
            QString& value = request.Vars.Entry(c.variable).Value;
            // A column without a value in this row says so.
            if (value != SnmpConvert::NotDoneText() && value != SnmpConvert::NullText())
                value = LldpBits::Decode(value, c.names);
        }
    }
    KvSNMPRequest2Edits::OnRowRead();
}

// Every value is emptied first, so a variable that neither the row nor a control fills goes out
// empty.
void LldpBitsRequest2Edits::PrepareWrite()
{
    KvSNMPVarList& vars = request.Vars;
    for (int i = 0; i < vars.Count(); ++i)
        vars.Entry(i).Value.clear();
    if (AttachedListView())
        RowToVariables(AttachedListView()->Selected());
    for (int i = 0; i < vars.Count(); ++i) {
        const Column* column = ColumnOf(i);
        // Ordinary columns take their text from their controls as the base does.
        if (!column) {
            StoreControls(i);
            continue;
        }
        if (!vars.IsWritable(i))
            continue;
        // If several line edits are bound to the column, the last one's encoded text is kept.
        for (QWidget* control : BoundControls(i)) {
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                vars.Entry(i).Value = LldpBits::Encode(edit->text(), column->names);
        }
    }
}
