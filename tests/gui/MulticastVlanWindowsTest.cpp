// The multicast VLAN windows: the checks of the multicast VLAN table and of the group
// dialog, and exactly what their writes carry.
#include "VlanWindowHarness.h"

#include "support/DialogRecorder.h"
#include "windows/layer2/IGMPMulticastVLANGroupAddForm.h"
#include "windows/layer2/IGMPMulticastVlanForm.h"

namespace {

using MulticastVlanWindows = SimTest;

// Builds a multicast VLAN column OID, with the column number first and the VLAN ID as the
// instance.
QString IsmVlan(int column, int vlan)
{
    return VendorOid(QStringLiteral("11.113.1.4.2.7.8.1.%1.%2").arg(column).arg(vlan));
}

TEST_F(MulticastVlanWindows, MulticastVlanChecksRefuseAndSendNothing)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TISMVLANForm");
    ASSERT_TRUE(form && form->Idle());
    // Records each write made through the window's binding from this point on.
    WriteRecorder sent(form->Binding());
    const struct {
        const char* vid;
        const char* name;
        const char* message;
    } cases[] = {
        {"", "news", "Please specify VLAN ID"},
        {"100", "", "Please specify VLAN Name"},
    };
    for (const auto& c : cases) {
        // Cleared so that LastText belongs to this case only.
        dialogs.Clear();
        SetText(*form, "ED_VLANID", c.vid);
        SetText(*form, "ED_VLANName", c.name);
        Click(*form, "AddBtn");
        EXPECT_EQ(dialogs.LastText(), c.message) << c.vid << " " << c.name;
    }
    // A listed multicast VLAN with a replacement address that is none.
    ASSERT_TRUE(SelectRow(*form, "300"));
    dialogs.Clear();
    SetText(*form, "edtSourceIP", "192.0.2.256");
    Click(*form, "SetBtn");
    EXPECT_EQ(dialogs.LastText(), "Please input a valid ip");
    // None of the refusals above may reach the device.
    EXPECT_TRUE(sent.Writes().empty()) << Text(sent.Writes());
}

// A multicast VLAN made without ports, then given ports, then deleted.
TEST_F(MulticastVlanWindows, MulticastVlanAddSetDelete)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TISMVLANForm");
    ASSERT_TRUE(form && form->Idle());
    // Before any row is selected, these editors are disabled.
    EXPECT_FALSE(Control<QLineEdit>(*form, "edtSourceIP")->isEnabled());
    EXPECT_FALSE(Control<QComboBox>(*form, "cbxVLANState")->isEnabled());
    EXPECT_FALSE(Grid(*form, "ScrollBox2")->portBoxes[0]->isEnabled());
    EXPECT_EQ(Control<QComboBox>(*form, "cbxStatus")->currentText(), "createAndGo");
    // Taken before the writes, so it can be checked afterwards that the access flags come back
    // unchanged.
    const std::vector<int> flags = AccessFlags(*form);
    WriteRecorder sent(form->Binding());

    SetText(*form, "ED_VLANID", "100");
    SetText(*form, "ED_VLANName", "news");
    Click(*form, "AddBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Text(sent.Writes()), "[VLAN Name, Row Status, Replace Priority]");
    EXPECT_EQ(Sim().Get(IsmVlan(2, 100)), "news");
    EXPECT_EQ(Sim().Get(IsmVlan(8, 100)), "1");
    EXPECT_EQ(Sim().Get(IsmVlan(11, 100)), "2");
    EXPECT_EQ(Stored(Sim(), IsmVlan(4, 100)), PortBitmap({}));
    EXPECT_EQ(AccessFlags(*form), flags);
    // Two rows after the add, so one row was listed before it; the delete below brings the count
    // back to 1.
    EXPECT_EQ(form->ListView1->ItemCount(), 2);

    ASSERT_TRUE(SelectRow(*form, "100"));
    // Selecting a row enables the source IP editor, but the state combo box stays disabled.
    EXPECT_TRUE(Control<QLineEdit>(*form, "edtSourceIP")->isEnabled());
    EXPECT_FALSE(Control<QComboBox>(*form, "cbxVLANState")->isEnabled());
    sent.Clear();
    SetPorts(Grid(*form, "ScrollBox1"), {1, 2});
    SetPorts(Grid(*form, "ScrollBox2"), {6, 16});
    SetText(*form, "edtSourceIP", "192.0.2.1");
    SetText(*form, "Edit_RemapPriority", "");
    Click(*form, "SetBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Text(sent.Writes()),
              "[VLAN Name, Source Port, Member Port, Tag Member Port, State, Replace Source IP, Row Status, "
              "Untag Source Port, Replace Priority]");
    EXPECT_EQ(Stored(Sim(), IsmVlan(3, 100)), PortBitmap({1, 2}));
    EXPECT_EQ(Stored(Sim(), IsmVlan(4, 100)), PortBitmap({6, 16}));
    EXPECT_EQ(Sim().Get(IsmVlan(7, 100)), "192.0.2.1");
    EXPECT_EQ(Sim().Get(IsmVlan(6, 100)), "1") << "Set enables the multicast VLAN";
    // The remap priority left out of the write is read again.
    EXPECT_EQ(AccessFlags(*form), flags);
    ASSERT_TRUE(SelectRow(*form, "100"));
    EXPECT_EQ(Control<QLineEdit>(*form, "Edit_RemapPriority")->text(), "-1");

    sent.Clear();
    Click(*form, "DeleteBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(Text(sent.Writes()), "[Row Status]");
    EXPECT_FALSE(Exists(Sim(), IsmVlan(8, 100)));
    EXPECT_EQ(form->ListView1->ItemCount(), 1);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // The simulator is restarted so that later tests start from its initial data.
    RestartSim();
}

// The group dialog refuses empty and malformed fields; a range is created with Status
// createAndGo alone for the instance VLAN . from . to, and deleted again.
TEST_F(MulticastVlanWindows, GroupDialogCreatesARangeAndDeleteDestroysIt)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TIGMPMulticastVlanForm>("TIGMPMulticastVlanForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    EXPECT_FALSE(Control<QPushButton>(*form, "btnDelete")->isEnabled());
    WriteRecorder sent(form->Binding());
    const struct {
        const char *vid, *from, *to, *message;
    } refusals[] = {
        {"", "239.1.1.1", "239.1.1.10", "VLAN ID can't be empty."},
        {"100", "", "239.1.1.10", "Form IP can't be empty."},
        {"100", "239.1.1", "239.1.1.10", "Please input a valid IP"},
        {"100", "239.1.1.1", "", "To IP can't be empty."},
        {"100", "239.1.1.1", "239.1.1.1000", "Please input a valid IP"},
    };
    // Kept so that the callback can tell the group dialog apart from any other dialog.
    TIGMPMulticastVLANGroupAddForm* dialog = form->GroupAddForm;
    bool stateLocked = true;
    int step = 0;
    ModalStepper driver([&](QDialog* window) {
        // Any other dialog is closed at once.
        if (window != dialog)
            return true;
        // Checked on every call: the state combo box must stay disabled and read createAndGo.
        stateLocked = stateLocked && !dialog->cbxState->isEnabled() && dialog->cbxState->currentText() == "createAndGo";
        // Each refusal uses one callback call and returns false, so the dialog stays up for the
        // next one.
        if (step < int(std::size(refusals))) {
            const auto& r = refusals[step];
            dialog->edtVID->setText(r.vid);
            dialog->edtFormIP->setText(r.from);
            dialog->edtToIP->setText(r.to);
            dialogs.Clear();
            dialog->btnAdd->click();
            EXPECT_EQ(dialogs.LastText(), r.message) << step;
            ++step;
            return false;
        }
        // Once all refusals are done, a valid range is entered, and returning true lets the dialog
        // close.
        dialog->edtVID->setText("100");
        dialog->edtFormIP->setText("239.1.1.1");
        dialog->edtToIP->setText("239.1.1.10");
        dialog->btnAdd->click();
        return true;
    });
    form->btnAdd->click();   // the dialog has a button of that name too
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(stateLocked);
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(Text(sent.Writes()), "[Status]");
    // The instance is the VLAN ID, then the from address, then the to address.
    const QString status = VendorOid("11.113.1.4.2.7.9.1.4.100.239.1.1.1.239.1.1.10");
    EXPECT_EQ(Sim().Get(status), "1");
    EXPECT_EQ(form->ListView1->ItemCount(), 3);

    sent.Clear();
    // The group row is selected by both its VLAN and its from address.
    ASSERT_TRUE(SelectRow(*form, "100", "239.1.1.1"));
    Click(*form, "btnDelete");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(Text(sent.Writes()), "[Status]");
    EXPECT_FALSE(Exists(Sim(), status));
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    RestartSim();
}

} // namespace
