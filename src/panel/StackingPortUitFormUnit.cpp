/*
 * Enables or disables all of the grid's port check boxes together, hidden ones included.
 */
#include "StackingPortUitFormUnit.h"

#include <QCheckBox>

void TStackingPortUitForm::DisableAll()
{
    for (QCheckBox* box : portBoxes)
        box->setEnabled(false);
}

void TStackingPortUitForm::EnableAll()
{
    for (QCheckBox* box : portBoxes)
        box->setEnabled(true);
}
