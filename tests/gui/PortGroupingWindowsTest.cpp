// The trunk, mirror and traffic segmentation windows: their checks, and exactly what their
// writes carry and the device stores.
#include "VlanWindowHarness.h"

#include "snmp/tables/TrunkMirrorTables.h"
#include "support/DialogRecorder.h"
#include "windows/layer2/PortMirrorForm.h"
#include "windows/layer2/StackPort.h"

#include <functional>

namespace {

using PortGroupingWindows = SimTest;
using Fill = std::function<void(TableForm&)>;

// Appends the column and then the trunk index to the trunk table prefix. The tests read column 2
// as the master port, 3 as the member bitmap, 4 as the type and 6 as the state.
QString Trunk(const char* column, int index)
{
    return VendorOid(QStringLiteral("11.113.1.4.2.4.3.1.%1.%2").arg(QLatin1String(column)).arg(index));
}

// A new trunk 3 that passes every check: master port 6 of the members 5-7, static.
void NewTrunk(TableForm& f)
{
    SetText(f, "ED_Index", "3");
    SetText(f, "PortEdit", "6");
    Choose(f, "Combo_Type", "static");
    // Port 6 is itself a member, and three members lie within the two-to-eight range, so none of
    // the checks fires.
    SetPorts(Grid(f, "MemberPanel"), {5, 6, 7});
}

// NewTrunk rewrites all four fields before the change is applied, so each case breaks exactly one
// check and no change carries over into the next case.
Fill With(std::function<void(TableForm&)> change)
{
    return [change](TableForm& f) {
        NewTrunk(f);
        change(f);
    };
}

// Each refusal shows its message and sends nothing.
TEST_F(PortGroupingWindows, TrunkChecksRefuseInTheirOrder)
{
    // Builds a Fill that writes one value into one edit.
    const auto text = [](const char* edit, const char* value) { return [=](TableForm& f) { SetText(f, edit, value); }; };
    const struct {
        const char* what;
        Fill fill;
        const char* message;
    } cases[] = {
        {"no index", With(text("ED_Index", "")), "The index should not be empty."},
        {"a listed index", With(text("ED_Index", "1")), "The Index must be different!"},
        {"no master port", With(text("PortEdit", "")), "The Port should not be empty."},
        {"master port 29 of 28", With(text("PortEdit", "29")), "set valid master port"},
        {"master port 0", With(text("PortEdit", "0")), "set valid master port"},
        {"no trunk type", With([](TableForm& f) { Choose(f, "Combo_Type", QString()); }), "Please choose trunk type."},
        {"the master port of trunk 1",
         With([](TableForm& f) {
             // Port 1 is ticked as a member too, so the only check left to fail is the clash with
             // trunk 1's master port.
             SetText(f, "PortEdit", "1");
             SetPorts(Grid(f, "MemberPanel"), {1, 3});
         }),
         "The master port must be different!"},
        {"a master port that is no member", With(text("PortEdit", "8")), "Master port must be checked."},
        {"nine members", With([](TableForm& f) { SetPorts(Grid(f, "MemberPanel"), {3, 4, 5, 6, 7, 8, 9, 10, 11}); }),
         "The trunk member can't over eight!"},
        {"the master alone", With([](TableForm& f) { SetPorts(Grid(f, "MemberPanel"), {6}); }),
         "You must choose at least two members!"},
    };
    // Opened before the window, so that every message box the form raises is counted.
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TPortTrunkForm");
    ASSERT_TRUE(form && form->Idle());
    // Attached once the form is idle, so the reads that fill the list are not recorded, only the
    // writes made by later clicks.
    WriteRecorder sent(form->Binding());
    for (const auto& c : cases) {
        // Without clearing, Count and LastText would include the dialogs of earlier cases.
        dialogs.Clear();
        c.fill(*form);
        Click(*form, "BT_Set");
        EXPECT_EQ(dialogs.Count(), 1) << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.what;
    }
    // Text renders every recorded write, so a failure shows what slipped through.
    EXPECT_TRUE(sent.Writes().empty()) << Text(sent.Writes());
    // The ninth ticked box, in port order, was unticked.
    NewTrunk(*form);
    SetPorts(Grid(*form, "MemberPanel"), {3, 4, 5, 6, 7, 8, 9, 10, 11});
    Click(*form, "BT_Set");
    EXPECT_EQ(TickedPorts(Grid(*form, "MemberPanel")), QList<int>({3, 4, 5, 6, 7, 8, 9, 10}));
}

// A trunk made, changed and deleted: each write carries the columns of its action only,
// and the window splits the master port into unit and port.
TEST_F(PortGroupingWindows, TrunkAddSetDelete)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TPortTrunkForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->Binding()->request.Timeout, 300);
    // A snapshot taken before any change. Comparing it after the delete shows that add, set and
    // delete leave the access flags unchanged.
    const std::vector<int> flags = AccessFlags(*form);
    WriteRecorder sent(form->Binding());

    NewTrunk(*form);
    Click(*form, "BT_Set");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // The create is a single write carrying all four columns, and the state column ends at "1".
    EXPECT_EQ(Text(sent.Writes()), "[Master Port, Port List, Type, State]");
    EXPECT_EQ(Stored(Sim(), Trunk("2", 3)), "6");
    EXPECT_EQ(Stored(Sim(), Trunk("3", 3)), PortBitmap({5, 6, 7}));
    EXPECT_EQ(Stored(Sim(), Trunk("4", 3)), "1");
    EXPECT_EQ(Stored(Sim(), Trunk("6", 3)), "1") << "active after createAndGo";
    // One row more than before the add, which is the row that the delete below removes.
    EXPECT_EQ(form->ListView1->ItemCount(), 3);

    // Selecting the row reads master port 6 back and shows it through the split as unit 1, port 6.
    // The index edit is locked while the row is being edited.
    ASSERT_TRUE(SelectRow(*form, "3"));
    EXPECT_EQ(Control<QLineEdit>(*form, "UnitEdit")->text(), "1");
    EXPECT_EQ(Control<QLineEdit>(*form, "PortEdit")->text(), "6");
    EXPECT_FALSE(Control<QLineEdit>(*form, "ED_Index")->isEnabled());
    sent.Clear();
    SetText(*form, "PortEdit", "7");
    Choose(*form, "Combo_Type", "lacp");
    SetPorts(Grid(*form, "MemberPanel"), {5, 7, 8});
    // A change to an existing row still carries all four columns. The type "lacp" is stored as
    // "2", and the index edit is released afterwards.
    Click(*form, "SetBtn");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Text(sent.Writes()), "[Master Port, Port List, Type, State]");
    EXPECT_EQ(Stored(Sim(), Trunk("2", 3)), "7");
    EXPECT_EQ(Stored(Sim(), Trunk("3", 3)), PortBitmap({5, 7, 8}));
    EXPECT_EQ(Stored(Sim(), Trunk("4", 3)), "2");
    EXPECT_TRUE(Control<QLineEdit>(*form, "ED_Index")->isEnabled());

    ASSERT_TRUE(SelectRow(*form, "3"));
    sent.Clear();
    Click(*form, "BT_Delete");
    // The delete writes the state alone, and the row disappears from the simulator.
    EXPECT_EQ(Text(sent.Writes()), "[State]");
    EXPECT_FALSE(Exists(Sim(), Trunk("6", 3)));
    EXPECT_EQ(AccessFlags(*form), flags);
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // Restores the simulator's data so the trunk changes do not reach later tests.
    RestartSim();
}

TEST(StackPortTest, SplitsAndChecksPortNumbers)
{
    const struct {
        int number;
        const char* unit;
        const char* port;
    } cases[] = {{0, "0", "0"}, {1, "1", "1"}, {28, "1", "28"}, {63, "1", "63"}, {64, "1", "64"},
                 {65, "2", "1"}, {128, "2", "64"}, {129, "3", "1"}};
    for (const auto& c : cases) {
        // The cases imply 64 ports per unit: 65 becomes unit 2 port 1, 128 becomes unit 2 port 64,
        // 129 becomes unit 3 port 1. Zero splits into "0" and "0".
        const StackPort::UnitPort shown = StackPort::Split(c.number);
        EXPECT_EQ(shown.unit, c.unit) << c.number;
        EXPECT_EQ(shown.port, c.port) << c.number;
    }
    // A stand-alone unit accepts only ports 1 to 28 of unit 1. Number reverses the split, so unit
    // 2 port 1 gives 65.
    const auto units = StackPort::StandAloneUnit();
    EXPECT_TRUE(StackPort::IsValid(units, 1, 1));
    EXPECT_TRUE(StackPort::IsValid(units, 1, 28));
    EXPECT_FALSE(StackPort::IsValid(units, 1, 29));
    EXPECT_FALSE(StackPort::IsValid(units, 1, 0));
    EXPECT_FALSE(StackPort::IsValid(units, 1, -1));
    EXPECT_FALSE(StackPort::IsValid(units, 2, 1));
    EXPECT_EQ(StackPort::Number(2, 1), 65);
}

// Set Member writes everything, then the received ports alone, then the sent ones alone.
TEST_F(PortGroupingWindows, MirrorSetMemberSendsThreeWrites)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TPortMirrorForm>("TPortMirrorForm");
    ASSERT_TRUE(form && form->Idle());
    // The state read from the device at opening: received port 24, target port 8, status on, and
    // the unit edit disabled.
    EXPECT_EQ(TickedPorts(Grid(*form, "IngressPanel")), QList<int>({24}));
    EXPECT_EQ(Control<QLineEdit>(*form, "PortEdit")->text(), "8");
    EXPECT_TRUE(form->CK_Status->isChecked());
    EXPECT_FALSE(form->UnitEdit->isEnabled());
    // Records the binding behind the status checkbox, which is the one that carries the mirror
    // writes.
    KvSNMPRequest2Edits* binding = form->FieldOf(form->CK_Status)->binding;
    WriteRecorder sent(binding);
    SetPorts(Grid(*form, "IngressPanel"), {21, 24});
    SetPorts(Grid(*form, "EgressPanel"), {24});
    SetText(*form, "PortEdit", "12");
    form->CK_Status->setChecked(false);
    Click(*form, "BT_Set");
    // The mirror Set completes asynchronously, so the checks wait until the form is idle again.
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Text(sent.Writes()), "[RX Port List, TX Port List, Target Port, State] [RX Port List] [TX Port List]");
    const QString mirror = VendorOid("11.113.1.4.2.6.");
    // All four values sit at instance 0. An unticked status is stored as "2".
    EXPECT_EQ(Stored(Sim(), mirror + "2.0"), PortBitmap({21, 24}));
    EXPECT_EQ(Stored(Sim(), mirror + "3.0"), PortBitmap({24}));
    EXPECT_EQ(Stored(Sim(), mirror + "4.0"), "12");
    EXPECT_EQ(Stored(Sim(), mirror + "5.0"), "2");
    EXPECT_FALSE(form->CK_Status->isChecked());
    RestartSim();
}

// Segmentation Set for port 5 with ports 1 and 2 ticked: Forward Ports of instance 5.
TEST_F(PortGroupingWindows, SegmentationSetsTheForwardPortsOfTheSelectedPort)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TTrafficSegmentationForm");
    ASSERT_TRUE(form && form->Idle());
    // One row per port, and StaticText1 shows the same count. Set stays disabled until a row is
    // chosen.
    EXPECT_EQ(form->ListView1->ItemCount(), 28);
    EXPECT_EQ(form->StaticText1->text(), "28");
    EXPECT_FALSE(Control<QPushButton>(*form, "BT_Set")->isEnabled());
    ASSERT_TRUE(SelectRow(*form, "5"));
    EXPECT_EQ(Control<QLineEdit>(*form, "Combo_Port")->text(), "5");
    EXPECT_EQ(Control<QLineEdit>(*form, "Combo_Unit")->text(), "1");
    // Selecting port 5 fills the port and unit edits and ticks its current forward ports, 1 and 2.
    EXPECT_EQ(TickedPorts(Grid(*form, "Panel4")), QList<int>({1, 2}));
    WriteRecorder sent(form->Binding());
    SetPorts(Grid(*form, "Panel4"), {1, 2, 24});
    Click(*form, "BT_Set");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(Text(sent.Writes()), "[Forward Ports]");
    EXPECT_EQ(Stored(Sim(), VendorOid("11.113.1.4.2.12.1.1.2.5")), PortBitmap({1, 2, 24}));
    // After a successful Set the form drops the selection, empties the edit and the ticks, and
    // disables Set again.
    EXPECT_FALSE(form->RowSelected());
    EXPECT_TRUE(Control<QLineEdit>(*form, "Combo_Port")->text().isEmpty());
    EXPECT_TRUE(TickedPorts(Grid(*form, "Panel4")).isEmpty());
    EXPECT_FALSE(Control<QPushButton>(*form, "BT_Set")->isEnabled());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

} // namespace
