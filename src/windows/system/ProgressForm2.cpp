/*
 * Only sets its own object name; the closing position comes from closePosition.
 */
#include "ProgressForm2.h"

TProgressForm2::TProgressForm2(QWidget* parent) : TProgressForm(parent)
{
    setObjectName(QStringLiteral("ProgressForm2"));
}
