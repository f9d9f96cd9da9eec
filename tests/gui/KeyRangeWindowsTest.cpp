// A typed key outside its column's range never reaches the device: the window or the
// Add dialog says what the column takes and sends nothing. An empty VLAN ID once went
// out as VLAN 0, and "-1" in a dialog as instance 4294967295.
#include "VlanWindowHarness.h"

#include "support/DialogRecorder.h"

namespace {

class KeyRangeWindows : public SimTest {};

TEST_F(KeyRangeWindows, VlanIdsOutsideOneTo4094AreRefusedAndNothingIsSent)
{
    const struct {
        const char* window;
        const char* key;
        const char* label;
        std::vector<std::pair<const char*, const char*>> others;   // other edits to fill
    } windows[] = {
        {"TVlanStaticForm", "ED_VLANID", "VLAN Index", {}},
        {"TISMVLANForm", "ED_VLANID", "VLAN ID", {{"ED_VLANName", "mvr"}}},
    };
    const struct {
        const char* text;
        const char* message;   // %1: the column's label
    } keys[] = {
        {"0", "%1 must be a number from 1 to 4094."},
        {"4095", "%1 must be a number from 1 to 4094."},
        {"4096", "%1 must be a number from 1 to 4094."},
        {"-1", "%1 must be a number from 1 to 4094."},
        {"12x", "%1 must be a number from 1 to 4094."},
    };
    DialogRecorder dialogs;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        auto form = OpenTableWindow(w.window);
        ASSERT_TRUE(form && form->Idle());
        const int rows = form->ListView1->ItemCount();
        WriteRecorder sent(form->Binding());
        for (const auto& k : keys) {
            SCOPED_TRACE(k.text);
            for (const auto& [edit, text] : w.others)
                SetText(*form, edit, QString::fromLatin1(text));
            SetText(*form, w.key, QString::fromLatin1(k.text));
            dialogs.Clear();
            Click(*form, "AddBtn");
            ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
            ASSERT_EQ(dialogs.Count(), 1);
            EXPECT_EQ(dialogs.LastText(), QString::fromLatin1(k.message).arg(QString::fromLatin1(w.label)));
            EXPECT_TRUE(sent.Writes().empty()) << Text(sent.Writes());
        }
        // The empty key: this window's own word or the range, once; nothing sent.
        SetText(*form, w.key, QString());
        dialogs.Clear();
        Click(*form, "AddBtn");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
        EXPECT_EQ(dialogs.Count(), 1);
        EXPECT_TRUE(sent.Writes().empty()) << Text(sent.Writes());
        form->RefreshClick();
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 20000));
        EXPECT_EQ(form->ListView1->ItemCount(), rows) << "no row was made";
        form->close();
    }
    for (const char* vlan : {"0", "4095", "4096", "4294967295"})
        EXPECT_FALSE(Exists(Sim(), "1.3.6.1.2.1.17.7.1.4.3.1.5." + QString::fromLatin1(vlan))) << vlan;
}

} // namespace
