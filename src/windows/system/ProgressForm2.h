#pragma once

#include "ProgressForm.h"

// The same progress window as a class of its own, whose closing position is a member the
// caller may change before showing it.
class TProgressForm2 : public TProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm2(QWidget* parent = nullptr);

    int closePosition = 30;

protected:
    int ClosingPosition() const override { return closePosition; }
};
