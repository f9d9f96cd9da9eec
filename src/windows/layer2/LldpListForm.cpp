/*
 * Builds the binding through the subclass's factory so it is owned by this window, then opens the
 * table asynchronously with Refresh and Close.
 */
#include "LldpListForm.h"

LldpListForm::LldpListForm(QWidget* owner, const MakeBinding& makeBinding, const UISnmpVar* table, int indexCount)
    : LldpTableForm(owner)
{
    OpenTable(makeBinding(this), table, ListKind::Table, indexCount, Mode::Async);
    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Close, "CloseButton");
    LayOut(1);
}
