// The IGMP and MLD snooping windows: router ports, the learned groups, the data-driven
// groups and the clearing of dynamic entries.
#include "VlanWindowHarness.h"

#include "support/DialogRecorder.h"
#include "support/WireLog.h"
#include "panel/StackingPortUitFormUnit.h"
#include "windows/layer2/IGMPSnoopingClearDnyIpMultForm.h"
#include "windows/layer2/RouterPortsForm.h"


namespace {

using SnoopingWindows = SimTest;

// True when no box of the grid can be ticked; a grid without boxes counts as all disabled.
bool AllDisabled(TPortUitForm* grid)
{
    for (QCheckBox* box : grid->portBoxes) {
        if (box->isEnabled())
            return false;
    }
    return true;
}

// Setting the router ports of VLAN 10 sends its static and forbidden ports and never the
// dynamic ones, which cannot be changed.
TEST_F(SnoopingWindows, RouterPortsSetSendsStaticAndForbiddenPortsOnly)
{
    // Each case gives the window, its router-port entry under the vendor arc, and the column
    // numbers of its static, dynamic and forbidden port lists.
    const struct {
        const char* window;
        const char* entry;   // under vendorArc
        const char *staticColumn, *dynamicColumn, *forbiddenColumn;
    } cases[] = {
        {"TIGMPRouterPortsForm", "12.73.3.1.4.1.", "5", "10", "15"},
        {"TMLD_SnoopingRouterPortsForm", "12.34.3.4.1.", "2", "3", "4"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        // Both windows of the cases must be RouterPortsForm; the cast is not checked.
        auto& ports = static_cast<RouterPortsForm&>(*form);
        EXPECT_EQ(form->ListView1->ItemCount(), 4) << c.window;
        EXPECT_EQ(form->StaticText1->text(), "4") << c.window;
        ASSERT_TRUE(SelectRow(*form, "10")) << c.window;
        EXPECT_EQ(ports.stVlanID->text(), "10") << c.window;
        // VLAN 10 has dynamic ports 1 and 2, shown but locked, while the static grid's third box
        // (port 3) stays editable.
        EXPECT_EQ(TickedPorts(ports.dynamicGrid), QList<int>({1, 2})) << c.window;
        EXPECT_TRUE(AllDisabled(ports.dynamicGrid)) << c.window;
        EXPECT_TRUE(ports.staticGrid->portBoxes[2]->isEnabled()) << c.window;
        // Records the binding's writes from here on, so only this Edit is counted.
        WriteRecorder sent(form->Binding());
        SetPorts(ports.staticGrid, {3});
        SetPorts(ports.forbiddenGrid, {4, 5});
        // The wire log starts just before the click, so its Sets hold only this Edit's request.
        WireLog wire(Sim());
        form->RoleButton(TableForm::Role::Edit)->click();
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window;
        ASSERT_EQ(sent.Writes().size(), 1u) << c.window;
        // One write with two values: the static and forbidden lists.
        EXPECT_EQ(sent.Writes().front().size(), 2) << c.window << ": " << Text(sent.Writes());
        const QString entry = VendorOid(QLatin1String(c.entry));
        // On the wire: the one request holds the static and forbidden ports, never the
        // dynamic ones (which the window's own list of writes would not show).
        const QList<WireLog::Request> sets = wire.Sets();
        ASSERT_EQ(sets.size(), 1) << c.window << ":\n" << wire.Text().toStdString();
        // Each object is entry + column + ".10", VLAN 10 being the instance; for IGMP these are
        // columns 5 and 15, in that order.
        EXPECT_EQ(sets.front().Oids(), QStringList({entry + c.staticColumn + ".10", entry + c.forbiddenColumn + ".10"}))
            << c.window;
        EXPECT_FALSE(sets.front().Has(entry + c.dynamicColumn + ".10")) << c.window;
        EXPECT_EQ(Stored(Sim(), entry + c.staticColumn + ".10"), PortBitmap({3})) << c.window;
        EXPECT_EQ(Stored(Sim(), entry + c.forbiddenColumn + ".10"), PortBitmap({4, 5})) << c.window;
        // The device's dynamic ports stay 1 and 2, untouched by the write.
        EXPECT_EQ(Stored(Sim(), entry + c.dynamicColumn + ".10"), PortBitmap({1, 2})) << c.window;
        EXPECT_FALSE(form->RowSelected()) << c.window;
        // After a Set the selection is dropped and the VLAN label is cleared.
        EXPECT_TRUE(ports.stVlanID->text().isEmpty()) << c.window;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // The writes changed the simulator, so it is restarted for the tests that follow.
    RestartSim();
}

// The learned groups are shown, never changed: the IGMP grids have 32 places of which
// the 28 ports are shown, the MLD grids 64.
TEST_F(SnoopingWindows, GroupTablesShowTheLearnedGroupsReadOnly)
{
    // Each case gives the window, the two key texts that select a group row, the include-port
    // grid's name, its ticked ports and the number of boxes every grid has.
    const struct {
        const char* window;
        const char* first;
        const char* second;
        const char* includePanel;
        QList<int> include;
        int places;
    } cases[] = {
        {"TIGMP_SnoopingGroupTableForm", "1", "0.0.0.0", "IncludePortPanel", {6, 16}, 32},
        {"TMLD_SnoopingGroupForm", "20", "FF3E0000000000000000000000200001", "IncludePortPanel", {9}, 64},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        EXPECT_GT(form->ListView1->ItemCount(), 1) << c.window;
        ASSERT_TRUE(SelectRow(*form, c.first, c.second)) << c.window;
        for (TPortUitForm* grid : form->findChildren<TPortUitForm*>()) {
            EXPECT_EQ(grid->portBoxes.size(), c.places) << c.window;
            EXPECT_TRUE(AllDisabled(grid)) << c.window;
            // Box 27 is port 28, the last one shown; box 28 and later are hidden in both windows,
            // even in the MLD grids of 64.
            EXPECT_FALSE(grid->portBoxes[27]->isHidden()) << c.window;
            EXPECT_TRUE(grid->portBoxes[28]->isHidden()) << c.window;
        }
        EXPECT_EQ(TickedPorts(Grid(*form, c.includePanel)), c.include) << c.window;
        // No button is labelled Set, so nothing can be written from these windows.
        for (QPushButton* b : form->findChildren<QPushButton*>())
            EXPECT_NE(b->text(), "Set") << c.window;
    }
    // The details of VLAN 20's IGMP group, with its expiry time, report count and router ports 1
    // and 2.
    auto igmp = OpenTableWindow("TIGMP_SnoopingGroupTableForm");
    ASSERT_TRUE(igmp && SelectRow(*igmp, "20"));
    EXPECT_EQ(Control<QLabel>(*igmp, "stGroupAddress")->text(), "239.20.0.1");
    EXPECT_EQ(Control<QLineEdit>(*igmp, "InputExpiryTime")->text(), "160");
    EXPECT_EQ(Control<QLineEdit>(*igmp, "txtReportCount")->text(), "9");
    EXPECT_EQ(TickedPorts(Grid(*igmp, "RouterPortPanel")), QList<int>({1, 2}));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// "clear" removes the selected data-driven group (VID and group address make the
// instance); the table is read again without it.
TEST_F(SnoopingWindows, DataDrivenGroupClearRemovesTheGroup)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TIGMPSnoopingDataDrivenLearingGroupForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    ASSERT_TRUE(SelectRow(*form, "10", "239.10.0.5"));
    EXPECT_EQ(Control<QLabel>(*form, "stVID")->text(), "10");
    EXPECT_EQ(Control<QLineEdit>(*form, "edtExpiryTime")->text(), "250");
    EXPECT_TRUE(AllDisabled(Grid(*form, "StackingPortPanel")));
    WriteRecorder sent(form->Binding());
    // Picking "clear" and pressing Set must produce one write named "[Clear Group]".
    Choose(*form, "CBoxClear", "clear");
    Click(*form, "btnSet");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(Text(sent.Writes()), "[Clear Group]");
    EXPECT_FALSE(Exists(Sim(), VendorOid("12.73.3.1.3.1.2.10.239.10.0.5")));
    EXPECT_TRUE(Exists(Sim(), VendorOid("12.73.3.1.3.1.2.1.239.255.255.250")));
    EXPECT_EQ(form->ListView1->ItemCount(), 1);
    ASSERT_FALSE(Sim().ActionLog().isEmpty());
    EXPECT_TRUE(Sim().ActionLog().last().endsWith("igmp-data-driven-clear 2 10.239.10.0.5"))
        << Sim().ActionLog().last().toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// Every refused input shows its message and leaves the status line as it was; valid input then
// writes VLAN ID, address and action together.
TEST_F(SnoopingWindows, ClearDynamicMulticastChecksThenSendsAllThreeValues)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TIGMPSnoopingClearDnyIpMultForm>("TIGMPSnoopingClearDnyIpMultForm");
    ASSERT_TRUE(form && form->Idle());
    const struct {
        const char* vid;
        const char* address;
        const char* message;
    } refusals[] = {
        {"", "", "VLAN ID can't be empty."},
        {"", "239.20.0.1", "VLAN ID can't be empty."},
        {"20", "", "Multicast IP Address can't be empty."},
        {"20", "239.20.00.1", "Please input a valid IP"},
        {"20", "239.20.0", "Please input a valid IP"},
    };
    // Taken before any attempt; a changed status would mean a request was sent.
    const QString status = form->StatusText();
    for (const auto& r : refusals) {
        dialogs.Clear();
        SetText(*form, "edtVID", r.vid);
        SetText(*form, "edtIPAddr", r.address);
        Click(*form, "btnSet");
        EXPECT_EQ(dialogs.LastText(), r.message) << r.vid << " " << r.address;
        EXPECT_EQ(form->StatusText(), status) << "something was sent";
    }
    dialogs.Clear();
    // Scalar objects 1.0, 2.0 and 3.0 under this prefix hold the VLAN ID, the group address and
    // the action.
    const QString clear = VendorOid("11.113.1.4.2.7.12.2.");
    SetText(*form, "edtVID", "20");
    SetText(*form, "edtIPAddr", "239.20.0.1");
    Choose(*form, "cbMultAction", "group");
    Click(*form, "btnSet");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(clear + "1.0"), "20");
    EXPECT_EQ(Sim().Get(clear + "2.0"), "239.20.0.1");
    // The action object no longer reads the value just chosen but "4".
    EXPECT_EQ(Sim().Get(clear + "3.0"), "4") << "the action reads back idle";
    ASSERT_FALSE(Sim().ActionLog().isEmpty());
    EXPECT_TRUE(Sim().ActionLog().last().endsWith("igmp-dynamic-clear 3"));
    // "all" empties the learned groups.
    Choose(*form, "cbMultAction", "all");
    Click(*form, "btnSet");
    EXPECT_FALSE(Exists(Sim(), VendorOid("12.73.2.1.2.1.3.1.0.0.0.0.239.1.1.1")));
    // The clears emptied the simulator's groups, so it is restarted.
    RestartSim();
}

} // namespace
