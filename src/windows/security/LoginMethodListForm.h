#pragma once

#include "AacMethodListForm.h"

// The method lists that authenticate administrators' logins.
class TLoginMethodListForm : public AacMethodListForm {
    Q_OBJECT
public:
    explicit TLoginMethodListForm(QWidget* owner = nullptr);
};
