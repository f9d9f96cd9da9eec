#pragma once

#include "PortUitFormUnit.h"

// The port grid for windows that lock the whole selection while a row is shown.
class TStackingPortUitForm : public TPortUitForm {
    Q_OBJECT
public:
    using TPortUitForm::TPortUitForm;

    void DisableAll();
    void EnableAll();
};
