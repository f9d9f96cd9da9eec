/*
 * Shows a bold prompt above a progress bar that a one-second timer advances. The timer starts in
 * the constructor. At every tick the bar gains one step until it reaches ClosingPosition, and then
 * the dialog closes itself. done stops the timer on every way out. Subclasses may override
 * ClosingPosition.
 */
#include "ProgressForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kClosingPosition = 30;
}

TProgressForm::TProgressForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Progress"));
    // A dialog border without border icons: only the timer closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    LB_Prompt = new QLabel(this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    // The range goes to 76 while the default closing position is 30. The bar therefore stops at
    // about 39% of its width (30/76).
    ProgressBar->setRange(0, 76);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(LB_Prompt);
    layout->addWidget(ProgressBar);
    setMinimumSize(358, 66);
    adjustSize();

    ProgressTimer = new QTimer(this);
    ProgressTimer->setObjectName(QStringLiteral("ProgressTimer"));
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm::ProgressTimerTimer);
    // Ticks count from construction, not from when the dialog is shown.
    ProgressTimer->start();
}

int TProgressForm::ClosingPosition() const
{
    return kClosingPosition;
}

void TProgressForm::ProgressTimerTimer()
{
    // Starting at 0, the bar reaches 30 on the 30th tick and the 31st tick closes the dialog,
    // about 31 seconds in all.
    if (ProgressBar->value() >= ClosingPosition()) {
        ProgressTimer->stop();
        close();
    } else {
        ProgressBar->setValue(ProgressBar->value() + 1);
    }
}

void TProgressForm::done(int result)
{
    // Whichever way the dialog ends, the timer is stopped.
    ProgressTimer->stop();
    QDialog::done(result);
}
