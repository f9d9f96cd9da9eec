// The progress windows: their look, the bar's steps and the timer that closes them.
#include "windows/system/ProgressForm.h"
#include "windows/system/ProgressForm2.h"
#include "support/WaitFor.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(ProgressForm, DesignedLookWithTheTimerRunningFromCreation)
{
    TProgressForm form;
    EXPECT_EQ(form.windowTitle(), "Progress");
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(form.findChild<QLabel*>("LB_Prompt"), form.LB_Prompt);
    EXPECT_TRUE(form.LB_Prompt->font().bold());
    EXPECT_EQ(form.ProgressBar->minimum(), 0);
    EXPECT_EQ(form.ProgressBar->maximum(), 76);
    EXPECT_EQ(form.ProgressBar->value(), 0);
    EXPECT_EQ(form.ProgressTimer->interval(), 1000);
    EXPECT_TRUE(form.ProgressTimer->isActive());
    EXPECT_GE(form.width(), 358);
    EXPECT_GE(form.height(), 66);
}

// Each tick advances the bar by one; the tick that finds it at the closing position closes
// the window and stops the timer. TProgressForm closes at 30; TProgressForm2 where its
// member says.
TEST(ProgressForm, BarAdvancesOncePerTickAndTheWindowClosesAtTheClosingPosition)
{
    const struct {
        const char* what;
        int closePosition;   // -1: TProgressForm
    } cases[] = {{"TProgressForm", -1}, {"TProgressForm2 as made", 30}, {"TProgressForm2 moved to 5", 5}};
    for (const auto& c : cases) {
        std::unique_ptr<TProgressForm> form;
        if (c.closePosition < 0) {
            form = std::make_unique<TProgressForm>();
        } else {
            auto second = std::make_unique<TProgressForm2>();
            EXPECT_EQ(second->closePosition, 30) << c.what;
            second->closePosition = c.closePosition;
            form = std::move(second);
        }
        const int closing = c.closePosition < 0 ? 30 : c.closePosition;
        form->show();
        form->ProgressTimer->stop();   // ticks by hand from here
        for (int tick = 1; tick <= closing; ++tick) {
            form->ProgressTimerTimer();
            EXPECT_EQ(form->ProgressBar->value(), tick) << c.what;
            EXPECT_TRUE(form->isVisible()) << c.what << ", tick " << tick;
        }
        form->ProgressTimer->start();
        form->ProgressTimerTimer();
        EXPECT_FALSE(form->isVisible()) << c.what;
        EXPECT_FALSE(form->ProgressTimer->isActive()) << c.what;
        EXPECT_EQ(form->ProgressBar->value(), closing) << c.what;
    }
}

// Shown modally, the window ends its own modal loop once a second per step; the caller's
// work (here a timer of the caller) goes on meanwhile.
TEST(ProgressForm, ModalLoopEndsByItselfWhileTheEventLoopRuns)
{
    TProgressForm2 form;
    form.closePosition = 2;
    form.setWindowTitle("Send the mail Progress");
    form.LB_Prompt->setText("Send the mail is doing...");
    bool callerRan = false;
    QTimer::singleShot(100, [&] { callerRan = true; });
    QTimer guard;   // a window that never closed would hang the test
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &form, [&] { form.reject(); });
    guard.start(20000);
    const auto start = TickCount();
    form.exec();
    EXPECT_TRUE(guard.isActive()) << "closed by the guard, not by its timer";
    EXPECT_GE(TickCount() - start, 2000);
    EXPECT_TRUE(callerRan);
    EXPECT_FALSE(form.ProgressTimer->isActive());
}

// Closed while its timer runs (its owner going away): the timer stops with the window, and
// a tick that was already due finds it closed without harm.
TEST(ProgressForm, ClosedWhileItsTimerRunsStopsTheTimer)
{
    QWidget owner;
    auto* form = new TProgressForm(&owner);
    form->show();
    ASSERT_TRUE(WaitFor([&] { return form->ProgressBar->value() >= 1; }, 5000));
    form->close();
    EXPECT_FALSE(form->ProgressTimer->isActive());
    const int at = form->ProgressBar->value();
    WaitFor([] { return false; }, 1500);
    EXPECT_EQ(form->ProgressBar->value(), at);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
