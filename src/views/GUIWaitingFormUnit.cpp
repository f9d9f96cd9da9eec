/*
 * Shows a small fixed-size dialog whose progress bar cycles while a countdown of Duration
 * milliseconds runs, then accepts the dialog by itself. Showing the dialog centres it and starts
 * Timer1 through FormActivate. Each tick subtracts the interval from m_remaining and advances the
 * bar. Hiding the dialog stops the timer, and every handler body runs through RunGuarded.
 */
#include "GUIWaitingFormUnit.h"

#include "platform/Application.h"

#include <QApplication>
#include <QMainWindow>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TGUIWaitingForm::TGUIWaitingForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("GUIWaitingForm"));
    setWindowTitle(QStringLiteral("Please Wait..."));
    setFixedSize(396, 24);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    layout->addWidget(ProgressBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer1Timer(); }); });
}

void TGUIWaitingForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RunGuarded([this] { FormActivate(); });
}

void TGUIWaitingForm::hideEvent(QHideEvent* event)
{
    RunGuarded([this] { FormClose(); });
    QDialog::hideEvent(event);
}

void TGUIWaitingForm::FormActivate()
{
    CentreOnMainWindow();
    // With the default 3000 ms the bar's maximum is 300 and the interval is (300/40)*10 = 70 ms.
    // The dialog therefore closes on the 43rd tick (3000 - 43*70 = -10), while the bar, stepping
    // by 20, wraps from 300 back to 0 along the way.
    const int maximum = m_duration / 10;
    ProgressBar1->setRange(0, std::max(maximum, 0));
    ProgressBar1->setValue(0);
    m_remaining = m_duration;
    // For durations under 400 ms the integer division yields 0, so kMinimumInterval is used
    // instead; for example, 100 ms gives ten ticks of 10 ms.
    Timer1->setInterval(std::max((maximum / 40) * 10, kMinimumInterval));
    Timer1->start();
}

void TGUIWaitingForm::FormClose()
{
    Timer1->stop();
}

void TGUIWaitingForm::Timer1Timer()
{
    // The countdown subtracts the set interval, not the time actually elapsed, so a late tick
    // still counts as exactly one interval.
    m_remaining -= Timer1->interval();
    if (m_remaining <= 0) {
        Timer1->stop();
        accept();
        return;
    }
    const int value = ProgressBar1->value();
    // Once full, the bar starts over at its minimum, so it keeps moving for as long as the
    // countdown lasts.
    if (value >= ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->minimum());
    else
        ProgressBar1->setValue(std::min(value + kStep, ProgressBar1->maximum()));
}

void TGUIWaitingForm::CentreOnMainWindow()
{
    QWidget* main = nullptr;
    // The first visible main window among the top-level widgets is preferred, then the owner's
    // window, then the primary screen's available area; the dialog itself is never used as the
    // reference.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
            main = w;
            break;
        }
    if (!main)
        main = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (main && main != this)
        area = main->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}
