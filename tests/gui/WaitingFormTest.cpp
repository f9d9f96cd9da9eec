/*
 * Checks the waiting dialog's designed look and its timing. Showing the form starts Timer1. Each
 * tick advances ProgressBar1 and takes one interval off the remaining time, and the form closes
 * itself once that time is spent. Most cases stop the timer and call Timer1Timer by hand so each
 * step can be checked exactly; the rest wait on the real timer through WaitFor.
 */
#include "views/GUIWaitingFormUnit.h"
#include "platform/Application.h"
#include "support/WaitFor.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(WaitingForm, DesignedLookAndIdleTimer)
{
    TGUIWaitingForm form;
    EXPECT_EQ(form.windowTitle(), "Please Wait...");
    EXPECT_EQ(form.size(), QSize(396, 24));
    // 3000 ms is the default duration, and the timer stays idle until the form is shown.
    EXPECT_EQ(form.Duration(), 3000);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(form.findChild<QProgressBar*>("ProgressBar1"), form.ProgressBar1);
}

TEST(WaitingForm, DefaultDurationTicksEvery70msAndClosesAfterAboutThreeSeconds)
{
    TGUIWaitingForm form;
    const auto start = TickCount();
    form.show();
    EXPECT_TRUE(form.Timer1->isActive());
    // 70 fits the same formula as the next test: the maximum is 300, 300 / 40 is 7 in integer
    // division, and 7 times 10 gives 70.
    EXPECT_EQ(form.Timer1->interval(), 70);
    EXPECT_EQ(form.ProgressBar1->maximum(), 300);
    EXPECT_EQ(form.ProgressBar1->minimum(), 0);
    ASSERT_TRUE(WaitFor([&] { return !form.isVisible(); }, 20000));
    const auto elapsed = TickCount() - start;
    // The bound is kept well under 3000 so that timer slack cannot fail the case.
    EXPECT_GE(elapsed, 2000);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_LE(form.Remaining(), 0);
}

TEST(WaitingForm, BarAdvancesBy20AndStartsOverAtItsMaximum)
{
    TGUIWaitingForm form;
    form.SetDuration(1000); // maximum 100, interval (100 / 40) * 10 = 20
    form.show();
    // Stopped only after show, since showing the form is what starts the timer.
    form.Timer1->stop(); // ticks by hand from here
    EXPECT_EQ(form.Timer1->interval(), 20);
    // Once the bar reaches its maximum of 100, the next tick starts over at 0 instead of passing
    // it.
    const int expected[] = {20, 40, 60, 80, 100, 0, 20, 40};
    int remaining = 1000;
    for (int value : expected) {
        form.Timer1Timer();
        remaining -= 20;
        EXPECT_EQ(form.ProgressBar1->value(), value);
        EXPECT_EQ(form.Remaining(), remaining);
    }
    // Eight ticks use 160 of the 1000 ms, so the form is still shown.
    EXPECT_TRUE(form.isVisible());
}

TEST(WaitingForm, ClosesWhenTheTimeIsUsedUp)
{
    TGUIWaitingForm form;
    form.SetDuration(1000);
    form.show();
    form.Timer1->stop();
    for (int i = 0; i < 49; ++i)
        form.Timer1Timer();
    EXPECT_TRUE(form.isVisible());
    form.Timer1Timer(); // 50 x 20 ms
    EXPECT_FALSE(form.isVisible());
    // Running out of time closes the form as accepted.
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Durations under 400 ms would give a zero interval that never counts down.
TEST(WaitingForm, ShortDurationsStillClose)
{
    for (int duration : {0, 5, 200, 399}) {
        TGUIWaitingForm form;
        form.SetDuration(duration);
        form.show();
        // For 399 the maximum is 39 and 39 / 40 is 0, so the interval has to be raised to
        // kMinimumInterval for the form to count down at all.
        EXPECT_GE(form.Timer1->interval(), TGUIWaitingForm::kMinimumInterval) << duration;
        EXPECT_TRUE(WaitFor([&] { return !form.isVisible(); }, 5000)) << duration;
    }
}

TEST(WaitingForm, ModalShowReturnsByItself)
{
    TGUIWaitingForm form;
    form.SetDuration(400);
    // Only a guard: the form must close long before.
    QTimer::singleShot(15000, &form, [&] { form.done(-1); });
    // exec runs its own loop until the form closes. If the form never closed, the guard would end
    // it with -1 and the check would fail rather than hang.
    EXPECT_EQ(form.exec(), QDialog::Accepted);
}

TEST(WaitingForm, CentredOnTheMainWindowAndReusable)
{
    QMainWindow main;
    main.setGeometry(100, 120, 800, 200);
    main.show();
    TGUIWaitingForm form(&main);
    form.SetDuration(400);
    form.show();
    const QPoint offset = form.frameGeometry().center() - main.frameGeometry().center();
    // A few pixels of slack allow for frame rounding.
    EXPECT_LE(offset.manhattanLength(), 4);
    ASSERT_TRUE(WaitFor([&] { return !form.isVisible(); }, 5000));
    // Shown again, it runs its full time again.
    form.show();
    // Showing the form again resets both the time left and the bar.
    EXPECT_EQ(form.Remaining(), 400);
    EXPECT_EQ(form.ProgressBar1->value(), 0);
    ASSERT_TRUE(WaitFor([&] { return !form.isVisible(); }, 5000));
}

} // namespace
