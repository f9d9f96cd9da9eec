#pragma once

#include "AacMethodListForm.h"

// The method lists that authenticate administrators who ask for the enable (privileged)
// level.
class TEnableMethodForm : public AacMethodListForm {
    Q_OBJECT
public:
    explicit TEnableMethodForm(QWidget* owner = nullptr);
};
