/*
 * Builds the ARP window's field dialog over its owning form.
 */
#include "ARPAddEdit.h"

TARPAddEdit::TARPAddEdit(DedicatedForm* form) : FieldDialog(form, "ARPAddEdit") {}
