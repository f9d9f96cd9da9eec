/*
 * Tests the per-widget event handler registry. SetHandler stores one handler per widget and event
 * kind, and Handler reads it back, so a newer handler can call the saved one and form a chain. The
 * tests also check which Qt actions fire Change, Exit and Click, and that Tag reads 0 on a fresh
 * widget.
 */
#include "platform/Application.h"
#include "platform/ControlEvents.h"
#include "platform/Tag.h"
#include "support/DialogRecorder.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ControlEvents, ChangeFiresForProgramChangesAndHandlersChain)
{
    QLineEdit edit;
    QStringList seen;
    SetHandler(&edit, EventKind::Change, [&](QWidget*) { seen << "first:" + edit.text(); });
    // The saved copy lets the next handler call the first, so the new handler runs first and then
    // the older one.
    const EventHandler saved = Handler(&edit, EventKind::Change);
    SetHandler(&edit, EventKind::Change, [&, saved](QWidget* w) {
        seen << "second";
        saved(w);
    });
    edit.setText("a");
    EXPECT_EQ(seen, QStringList({"second", "first:a"}));
    // Putting the saved handler back removes the second from the chain.
    SetHandler(&edit, EventKind::Change, saved);
    edit.setText("b");
    EXPECT_EQ(seen.last(), "first:b");
}

TEST(ControlEvents, ExitFiresWhenFocusMovesToAnotherControl)
{
    QWidget window;
    auto layout = new QVBoxLayout(&window);
    auto first = new QLineEdit;
    auto second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // The window must be active, or the focus moves below would not happen.
    QApplication::setActiveWindow(&window);
    first->setFocus();
    ASSERT_TRUE(WaitFor([&] { return first->hasFocus(); }, 2000));
    int exits = 0;
    SetHandler(first, EventKind::Exit, [&](QWidget*) { ++exits; });
    // The focus move is posted, so it takes effect in the event loop and the test has to wait for
    // it.
    PostSelectNext(&window);
    ASSERT_TRUE(WaitFor([&] { return second->hasFocus(); }, 2000));
    EXPECT_EQ(exits, 1);
}

TEST(ControlEvents, ClickIsUserOnlyAndExceptionsAreShown)
{
    DialogRecorder dialogs;
    QCheckBox box;
    int clicks = 0;
    SetHandler(&box, EventKind::Click, [&](QWidget*) {
        ++clicks;
        throw std::runtime_error("boom");
    });
    box.setChecked(true);
    EXPECT_EQ(clicks, 0);
    box.click();
    EXPECT_EQ(clicks, 1);
    // A handler's exception does not escape click(); its what() text is shown in a dialog instead.
    EXPECT_EQ(dialogs.LastText(), "boom");
}

TEST(Tag, DefaultsToZero)
{
    QWidget w;
    EXPECT_EQ(Tag(&w), 0);
    SetTag(&w, -1);
    EXPECT_EQ(Tag(&w), -1);
}

} // namespace
