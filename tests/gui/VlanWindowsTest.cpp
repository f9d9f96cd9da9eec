// The VLAN windows: what the static table sends and what the device then runs, the
// current table, the port settings and the bridge's 802.1Q values.
#include "VlanWindowHarness.h"

#include "support/DialogRecorder.h"
#include "windows/layer2/VLanCurrentTableForm.h"
#include "windows/layer2/VLanGeneralInfoForm.h"

namespace {

using VlanWindows = SimTest;

const QString kStatic = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.");
const QString kCurrent = QStringLiteral("1.3.6.1.2.1.17.7.1.4.2.1.");

// What the device holds for a static VLAN and runs for it: name, egress, forbidden and
// untagged ports, then the current egress and untagged ports (empty when it runs none).
QStringList VlanState(const SimProcess& sim, int vlan)
{
    const QString v = QString::number(vlan);
    return {sim.Get(kStatic + "1." + v), Stored(sim, kStatic + "2." + v), Stored(sim, kStatic + "3." + v),
            Stored(sim, kStatic + "4." + v), Exists(sim, kCurrent + "4.0." + v) ? Stored(sim, kCurrent + "4.0." + v) : "",
            Exists(sim, kCurrent + "5.0." + v) ? Stored(sim, kCurrent + "5.0." + v) : ""};
}

bool Listed(TableForm& form, const QString& caption)
{
    for (int row = 0; row < form.ListView1->ItemCount(); ++row) {
        if (form.ListView1->Caption(row) == caption)
            return true;
    }
    return false;
}

void Delete(TableForm& form, const QString& vlan)
{
    ASSERT_TRUE(SelectRow(form, vlan)) << vlan.toStdString();
    Click(form, "DeleteBtn");
    ASSERT_TRUE(WaitFor([&] { return form.Idle(); }));
}

// VLAN 100 made again with ports 1-4 tagged and port 5 untagged: the device stores
// exactly the PortLists of the ticked boxes and runs the VLAN at once; a forbidden port
// ticked for the new VLAN is not sent. Delete sends the Row Status alone.
TEST_F(VlanWindows, StaticTableCreatesAndDeletesAVlanWithItsExactPortLists)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TVlanStaticForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 4);
    WriteRecorder sent(form->Binding());

    Delete(*form, "100");
    EXPECT_EQ(Text(sent.Writes()), "[Row Status]");
    EXPECT_FALSE(Exists(Sim(), kStatic + "5.100"));
    EXPECT_FALSE(Exists(Sim(), kCurrent + "6.0.100")) << "the device still runs VLAN 100";
    EXPECT_FALSE(Listed(*form, "100"));

    sent.Clear();
    SetText(*form, "ED_VLANID", "100");
    SetPorts(Grid(*form, "ScrollBox1"), {1, 2, 3, 4, 5});
    SetPorts(Grid(*form, "ScrollBox2"), {7});
    SetPorts(Grid(*form, "ScrollBox3"), {5});
    Click(*form, "AddBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Text(sent.Writes()), "[Name, Egress Ports, Untagged Ports, Row Status]");
    const QString egress = QStringLiteral("F800000000000000");
    const QString untagged = QStringLiteral("0800000000000000");
    EXPECT_EQ(VlanState(Sim(), 100), QStringList({"VLAN100", egress, PortBitmap({}), untagged, egress, untagged}));
    EXPECT_EQ(Sim().Get(kStatic + "5.100"), "1");
    EXPECT_EQ(Sim().Get(kCurrent + "6.0.100"), "2") << "permanent";
    EXPECT_TRUE(Listed(*form, "100"));
    EXPECT_FALSE(form->RowSelected());
    EXPECT_TRUE(form->RoleButton(TableForm::Role::Add)->isEnabled());

    // The current table window lists it with the same ports.
    auto current = OpenWindow<TVLanCurrentTableForm>("TVLanCurrentTableForm");
    ASSERT_TRUE(current && current->Idle());
    ASSERT_TRUE(SelectRow(*current, "0:00:00.00", "100")) << "time mark 0, VLAN 100";
    EXPECT_EQ(current->vlanIndexText->text(), "100");
    EXPECT_EQ(TickedPorts(Grid(*current, "ScrollBox1")), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(TickedPorts(Grid(*current, "ScrollBox2")), QList<int>({5}));
    EXPECT_FALSE(current->SetBtn->isVisible());
    current.reset();

    sent.Clear();
    Delete(*form, "100");
    EXPECT_EQ(Text(sent.Writes()), "[Row Status]");
    EXPECT_FALSE(Exists(Sim(), kStatic + "1.100"));
    EXPECT_FALSE(Exists(Sim(), kCurrent + "4.0.100"));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// Set changes a listed VLAN with one request per column, in the order of the table.
TEST_F(VlanWindows, StaticTableSetSendsEachColumnAloneInOrder)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TVlanStaticForm");
    ASSERT_TRUE(form && form->Idle());
    ASSERT_TRUE(SelectRow(*form, "20"));
    EXPECT_EQ(Control<QLineEdit>(*form, "ED_VLANName")->text(), "voice");
    EXPECT_EQ(TickedPorts(Grid(*form, "ScrollBox1")), QList<int>({1, 2, 9}));
    EXPECT_FALSE(Control<QLineEdit>(*form, "ED_VLANID")->isEnabled());
    WriteRecorder sent(form->Binding());
    SetText(*form, "ED_VLANName", "phones");
    SetPorts(Grid(*form, "ScrollBox1"), {1, 2, 9, 10});
    SetPorts(Grid(*form, "ScrollBox2"), {3});
    SetPorts(Grid(*form, "ScrollBox3"), {10});
    Click(*form, "SetBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Text(sent.Writes()),
              "[Name] [Egress Ports] [Forbidden Egress Ports] [Untagged Ports] [Row Status]");
    const QString egress = PortBitmap({1, 2, 9, 10});
    const QString untagged = PortBitmap({10});
    EXPECT_EQ(VlanState(Sim(), 20), QStringList({"phones", egress, PortBitmap({3}), untagged, egress, untagged}));
    EXPECT_EQ(Sim().Get(kStatic + "5.20"), "1");
    EXPECT_FALSE(form->RowSelected());
    EXPECT_TRUE(TickedPorts(Grid(*form, "ScrollBox1")).isEmpty());
    EXPECT_TRUE(Control<QLineEdit>(*form, "ED_VLANName")->text().isEmpty());
    EXPECT_FALSE(Control<QPushButton>(*form, "SetBtn")->isEnabled());
    RestartSim();
}

// Adding a VLAN the device has already is refused by the device: its error stays in the
// status line, the listed VLAN is unchanged and the window is usable again.
TEST_F(VlanWindows, StaticTableAddOfAVlanTheDeviceRefusesKeepsTheWindowUsable)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TVlanStaticForm");
    ASSERT_TRUE(form && form->Idle());
    const std::vector<int> before = AccessFlags(*form);
    SetText(*form, "ED_VLANID", "10");
    Click(*form, "AddBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_FALSE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    EXPECT_EQ(Sim().Get(kStatic + "1.10"), "office") << "the listed VLAN was changed";
    EXPECT_EQ(AccessFlags(*form), before);
    EXPECT_TRUE(form->ready());
    EXPECT_TRUE(form->RoleButton(TableForm::Role::Add)->isEnabled());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// The port window keeps the port it changed selected once the table is read again.
TEST_F(VlanWindows, PortSettingsSetKeepsThePortSelected)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TVLanPortInfomationForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 28);
    EXPECT_FALSE(Control<QLineEdit>(*form, "PortVLanID")->isEnabled()) << "fields before a port is chosen";
    ASSERT_TRUE(SelectRow(*form, "5"));
    EXPECT_EQ(Control<QLineEdit>(*form, "PortVLanID")->text(), "1");
    SetText(*form, "PortVLanID", "20");
    Choose(*form, "AcceptableFrameTypes", "admitOnlyVlanTagged");
    Choose(*form, "IngressFiltering", "true");
    Click(*form, "SetBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->RowSelected(); }));
    EXPECT_EQ(form->ListView1->Caption(form->ListView1->Selected()), "5");
    EXPECT_EQ(Control<QLineEdit>(*form, "PortVLanID")->text(), "20");
    EXPECT_EQ(Sim().Get("1.3.6.1.2.1.17.7.1.4.5.1.1.5"), "20");
    EXPECT_EQ(Sim().Get("1.3.6.1.2.1.17.7.1.4.5.1.2.5"), "2");
    EXPECT_EQ(Sim().Get("1.3.6.1.2.1.17.7.1.4.5.1.3.5"), "1");
    EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "28");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

TEST_F(VlanWindows, BasicConfigureShowsTheBridgeAndSetsGvrp)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TVLanGeneralInfoForm>("TVLanGeneralInfoForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->VlanVersionNumber->text(), "1");
    EXPECT_EQ(form->MaxVlanId->text(), "4094");
    EXPECT_EQ(form->MaxSupportedVlans->text(), "256");
    EXPECT_EQ(form->CurrentNumOfVlans->text(), "4");
    EXPECT_EQ(form->GvrpStatus->currentText(), "disabled");
    Choose(*form, "GvrpStatus", "enabled");
    Click(*form, "SetBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(Sim().Get("1.3.6.1.2.1.17.7.1.1.5.0"), "1");
    EXPECT_EQ(form->GvrpStatus->currentText(), "enabled");
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

} // namespace
