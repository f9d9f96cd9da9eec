// The asynchronous VLAN and snooping windows on a slow device while their first walk
// runs: a button that must wait says so and sends nothing, and the windows that may not
// close then refuse until the walk has ended.
#include "VlanWindowHarness.h"

#include "support/DialogRecorder.h"
#include "support/WireLog.h"

namespace {

class VlanWindowsOnASlowDevice : public SimTest {
public:
    static void SetUpTestSuite() { StartSuiteSim({.extraArgs = {"--delay-ms", "150"}}); }
};

TEST_F(VlanWindowsOnASlowDevice, ButtonsAndCloseWaitForTheWalk)
{
    const struct {
        const char* window;
        const char* button;    // null: Set's handler, called directly (the button is off without a row)
        const char* message;
        bool refusesClose;
        const char* stop;      // null: no Stop button
    } cases[] = {
        {"TVlanStaticForm", "AddBtn", "Get data not complete", true, "btnStop"},
        {"TVLanPortInfomationForm", "RefreshBtn", "Refresh Not Complete", false, nullptr},
        {"TTrafficSegmentationForm", "BT_Get", "Refresh not complete", false, "StopBtn"},
        {"TMLD_SnoopingRouterPortsForm", nullptr, "Get data not complete", true, "btnStop"},
        {"TIGMPSnoopingDataDrivenLearingGroupForm", "btnRefresh", "Get data not complete!", false, "btnStop"},
        {"TISMVLANForm", "AddBtn", "Get data not complete", true, "btnStop"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        const DedicatedWindowInfo* info = FindDedicatedWindow(QString::fromLatin1(c.window));
        ASSERT_NE(info, nullptr) << c.window;
        std::unique_ptr<TableForm> form(qobject_cast<TableForm*>(info->create(nullptr)));
        ASSERT_NE(form, nullptr) << c.window;
        form->show();
        ASSERT_TRUE(WaitFor([&] { return form->Binding()->busy(); })) << c.window;
        WriteRecorder sent(form->Binding());
        WireLog wire(Sim());
        dialogs.Clear();
        if (c.button)
            Click(*form, c.button);
        else
            form->EditClick();
        EXPECT_EQ(dialogs.LastText(), c.message) << c.window;
        if (c.refusesClose) {
            dialogs.Clear();
            form->close();
            EXPECT_EQ(dialogs.LastText(), c.message) << c.window;
            EXPECT_TRUE(form->isVisible()) << c.window;
        }
        if (c.stop)
            Click(*form, c.stop);
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 20000)) << c.window;
        form->close();
        EXPECT_FALSE(form->isVisible()) << c.window;
        EXPECT_TRUE(sent.Writes().empty()) << c.window << ": " << Text(sent.Writes());
        EXPECT_TRUE(wire.Sets().isEmpty()) << c.window << ":\n" << wire.Text().toStdString();
    }
}

} // namespace
