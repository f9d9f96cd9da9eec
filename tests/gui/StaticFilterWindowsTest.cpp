// The static filtering and NLB windows against the simulator: what Add, Edit/Set and Delete
// send and what the device then holds, the checks that refuse a write with nothing sent,
// and the refusal of a write while the first read still runs.
#include "VlanWindowHarness.h"

#include "support/DialogRecorder.h"

namespace {

using StaticFilterWindows = SimTest;

const QString kStaticUnicast = QStringLiteral("1.3.6.1.2.1.17.7.1.3.1.1");
const QString kStaticMulticast = QStringLiteral("1.3.6.1.2.1.17.7.1.3.2.1");

// A column's OID for an instance.
QString At(const QString& entry, int column, const QString& instance)
{
    return entry + QLatin1Char('.') + QString::number(column) + QLatin1Char('.') + instance;
}

// Waits for the write and the read after it.
void Settle(TableForm& form)
{
    ASSERT_TRUE(WaitFor([&] { return form.Idle(); }));
}

// Both static windows list the device's entries with the Receive Port column hidden once
// the first read has ended, and the row count beside "Samples".
TEST_F(StaticFilterWindows, TheStaticWindowsListTheEntriesWithoutTheReceivePort)
{
    DialogRecorder dialogs;
    for (const char* window : {"TUnicastFilterInformationForm", "TMulticastFilterInformationForm"}) {
        auto form = OpenTableWindow(window);
        ASSERT_TRUE(form && form->Idle()) << window;
        EXPECT_EQ(form->ListView1->ItemCount(), 3) << window;
        EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "3") << window;
        QStringList shown;
        for (int c = 0; c < form->ListView1->ColumnCount(); ++c) {
            if (!form->ListView1->isColumnHidden(c))
                shown << form->ListView1->ColumnCaption(c);
        }
        EXPECT_FALSE(shown.contains("Receive Port")) << window << ": " << shown.join(", ").toStdString();
        EXPECT_EQ(shown.size(), 4) << window << ": " << shown.join(", ").toStdString();
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// A multicast filter entry is made for VLAN . MAC . 0 with the ticked ports as bits 0 and
// 1 and Status permanent; Edit sends the ports alone, Delete Status invalid alone, which
// removes the entry.
TEST_F(StaticFilterWindows, MulticastFilterAddEditDelete)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TMulticastFilterInformationForm");
    ASSERT_TRUE(form && form->Idle());
    const std::vector<int> flags = AccessFlags(*form);
    WriteRecorder sent(form->Binding());
    const QString instance = QStringLiteral("10.1.0.94.0.0.1.0");

    SetText(*form, "ED_MulticastVID", "10");
    SetText(*form, "ED_MACAddress", "01005E000001");
    SetPorts(Grid(*form, "StackingPortPanel"), {1, 2});
    Click(*form, "AddButton");
    Settle(*form);
    EXPECT_EQ(Text(sent.Writes()), "[Static Egress Ports, Status]");
    EXPECT_EQ(Stored(Sim(), At(kStaticMulticast, 3, instance)), PortBitmap({1, 2}));
    EXPECT_EQ(Sim().Get(At(kStaticMulticast, 5, instance)), "3");
    EXPECT_EQ(form->ListView1->ItemCount(), 4);
    EXPECT_EQ(Control<QLineEdit>(*form, "ED_MulticastVID")->text(), "");
    EXPECT_EQ(Control<QLineEdit>(*form, "ReceiveEdit")->text(), "0");
    EXPECT_EQ(Control<QComboBox>(*form, "Status")->currentIndex(), -1);

    ASSERT_TRUE(SelectRow(*form, "10", "01005E000001"));
    EXPECT_FALSE(Control<QLineEdit>(*form, "ED_MulticastVID")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(*form, "AddButton")->isEnabled());
    EXPECT_EQ(TickedPorts(Grid(*form, "StackingPortPanel")), (QList<int>{1, 2}));
    sent.Clear();
    SetPorts(Grid(*form, "StackingPortPanel"), {3, 28});
    Click(*form, "EditButton");
    Settle(*form);
    EXPECT_EQ(Text(sent.Writes()), "[Static Egress Ports]");
    EXPECT_EQ(Stored(Sim(), At(kStaticMulticast, 3, instance)), PortBitmap({3, 28}));
    EXPECT_EQ(Sim().Get(At(kStaticMulticast, 5, instance)), "3");

    ASSERT_TRUE(SelectRow(*form, "10", "01005E000001"));
    sent.Clear();
    Click(*form, "DeleteButton");
    Settle(*form);
    EXPECT_EQ(Text(sent.Writes()), "[Status]");
    EXPECT_FALSE(Exists(Sim(), At(kStaticMulticast, 5, instance)));
    EXPECT_FALSE(Exists(Sim(), At(kStaticMulticast, 3, instance)));
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    EXPECT_EQ(AccessFlags(*form), flags);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// The unicast filter takes one port or none; a second entry with a port, then Delete of
// the selected one with Status invalid alone.
TEST_F(StaticFilterWindows, UnicastFilterAddsWithOnePortOrNoneAndDeletes)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TUnicastFilterInformationForm");
    ASSERT_TRUE(form && form->Idle());
    WriteRecorder sent(form->Binding());
    const struct {
        const char* mac;
        std::initializer_list<int> ports;
        const char* instance;
    } adds[] = {
        {"00005E005399", {}, "20.0.0.94.0.83.153.0"},
        {"00005e00539A", {7}, "20.0.0.94.0.83.154.0"},
    };
    for (const auto& a : adds) {
        sent.Clear();
        SetText(*form, "ED_UnicastVID", "20");
        SetText(*form, "UnicastAddress", a.mac);
        SetPorts(Grid(*form, "StackingPortPanel"), a.ports);
        Click(*form, "AddButton");
        Settle(*form);
        EXPECT_EQ(Text(sent.Writes()), "[Allowed To Go To, Status]") << a.mac;
        EXPECT_EQ(Stored(Sim(), At(kStaticUnicast, 3, a.instance)), PortBitmap(a.ports)) << a.mac;
        EXPECT_EQ(Sim().Get(At(kStaticUnicast, 4, a.instance)), "3") << a.mac;
    }
    EXPECT_EQ(form->ListView1->ItemCount(), 5);

    ASSERT_TRUE(SelectRow(*form, "20", "00005E00539A"));
    EXPECT_EQ(Control<QLineEdit>(*form, "ED_UnicastVID")->text(), "20");
    EXPECT_FALSE(Control<QLineEdit>(*form, "UnicastAddress")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(*form, "DeleteButton")->isEnabled());
    sent.Clear();
    Click(*form, "DeleteButton");
    Settle(*form);
    EXPECT_EQ(Text(sent.Writes()), "[Status]");
    EXPECT_FALSE(Exists(Sim(), At(kStaticUnicast, 4, "20.0.0.94.0.83.154.0")));
    EXPECT_EQ(Sim().Get(At(kStaticUnicast, 4, "20.0.0.94.0.83.153.0")), "3");
    EXPECT_EQ(form->ListView1->ItemCount(), 4);
    EXPECT_TRUE(Control<QLineEdit>(*form, "UnicastAddress")->isEnabled());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// Every check of the four windows shows its message and sends nothing.
TEST_F(StaticFilterWindows, ChecksRefuseWithTheirMessageAndSendNothing)
{
    const struct {
        const char* window;
        const char* vidEdit;   // null: the window has no VLAN key
        const char* macEdit;
        const char* vid;
        const char* mac;
        std::initializer_list<int> ports;
        const char* button;
        const char* message;
    } cases[] = {
        {"TUnicastFilterInformationForm", "ED_UnicastVID", "UnicastAddress", "", "00005E005399", {1}, "AddButton",
         "Please input VID and MAC Address!"},
        {"TUnicastFilterInformationForm", "ED_UnicastVID", "UnicastAddress", "10", "", {1}, "AddButton",
         "Please input VID and MAC Address!"},
        {"TUnicastFilterInformationForm", "ED_UnicastVID", "UnicastAddress", "10", "00005E005399", {1, 2},
         "AddButton", "Allow To Go To Port just for one Port."},
        {"TUnicastFilterInformationForm", "ED_UnicastVID", "UnicastAddress", "10", "00005E00539", {}, "AddButton",
         "Invalid MAC Address"},
        {"TUnicastFilterInformationForm", "ED_UnicastVID", "UnicastAddress", "", "", {}, "DeleteButton",
         "Please select which entry you want to delete."},
        {"TMulticastFilterInformationForm", "ED_MulticastVID", "ED_MACAddress", "10", "", {1}, "AddButton",
         "Please input VID and MAC Address!"},
        {"TMulticastFilterInformationForm", "ED_MulticastVID", "ED_MACAddress", "10", "01005E0000010", {1},
         "AddButton", "Invalid MAC Address"},
        {"TNLBMulticastFDBForm", "ED_MulticastVID", "MulticastAddress", "", "03BFC0000270", {1}, "AddButton",
         "Please Input VLAN ID and MAC Address!"},
        {"TNLBMulticastFDBForm", "ED_MulticastVID", "MulticastAddress", "10", "", {1}, "AddButton",
         "Please Input VLAN ID and MAC Address!"},
        {"TNLBUnicastFDBForm", nullptr, "UnicastAddress", nullptr, "", {1}, "AddButton", "Please Input MAC Address!"},
        {"TNLBUnicastFDBForm", nullptr, "UnicastAddress", nullptr, "02BF:C0:00:02", {1}, "AddButton",
         "Invalid MAC Address"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.message);
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle());
        const int rows = form->ListView1->ItemCount();
        WriteRecorder sent(form->Binding());
        if (c.vidEdit)
            SetText(*form, c.vidEdit, c.vid);
        SetText(*form, c.macEdit, c.mac);
        SetPorts(Grid(*form, "StackingPortPanel"), c.ports);
        dialogs.Clear();
        Click(*form, c.button);
        ASSERT_EQ(dialogs.Count(), 1);
        EXPECT_EQ(dialogs.LastText(), c.message);
        // Delete without an entry warns; the checks of a write say what is wrong.
        const bool warning = QLatin1String(c.button) == QLatin1String("DeleteButton");
        EXPECT_EQ(dialogs.Seen().back().kind == DialogKind::Warning, warning);
        EXPECT_TRUE(sent.Writes().empty()) << Text(sent.Writes());
        EXPECT_TRUE(form->Idle());
        EXPECT_EQ(form->ListView1->ItemCount(), rows);
    }
}

// The NLB windows: Add creates with createAndGo and the ports, Set changes the ports of the
// selected entry, Delete destroys it with the Row Status alone. The unicast entry is keyed
// by its MAC address alone.
TEST_F(StaticFilterWindows, NlbEntriesAreCreatedSetAndDestroyed)
{
    const struct {
        const char* window;
        const char* vid;   // null: keyed by the MAC address alone
        const char* macEdit;
        const char* mac;
        const char* entry;      // under vendorArc
        const char* instance;
        int portsColumn;
        int statusColumn;
    } cases[] = {
        {"TNLBUnicastFDBForm", nullptr, "UnicastAddress", "02BFC0000270", "12.77.3.1.1", "2.191.192.0.2.112", 2, 3},
        {"TNLBMulticastFDBForm", "20", "MulticastAddress", "03BFC0000271", "12.77.3.2.1", "20.3.191.192.0.2.113", 3, 4},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle());
        EXPECT_EQ(form->ListView1->ItemCount(), 2);
        const std::vector<int> flags = AccessFlags(*form);
        WriteRecorder sent(form->Binding());
        const QString entry = VendorOid(QLatin1String(c.entry));
        if (c.vid)
            SetText(*form, "ED_MulticastVID", c.vid);
        SetText(*form, c.macEdit, c.mac);
        SetPorts(Grid(*form, "StackingPortPanel"), {5, 6});
        Click(*form, "AddButton");
        Settle(*form);
        EXPECT_EQ(Text(sent.Writes()), "[Egress Ports, Row Status]");
        EXPECT_EQ(Stored(Sim(), At(entry, c.portsColumn, c.instance)), PortBitmap({5, 6}));
        EXPECT_EQ(Sim().Get(At(entry, c.statusColumn, c.instance)), "1");
        EXPECT_EQ(form->ListView1->ItemCount(), 3);

        ASSERT_TRUE(c.vid ? SelectRow(*form, c.vid, c.mac) : SelectRow(*form, c.mac));
        EXPECT_EQ(Control<QComboBox>(*form, "UStatus")->currentText(), "active");
        sent.Clear();
        SetPorts(Grid(*form, "StackingPortPanel"), {25});
        Click(*form, "SetButton");
        Settle(*form);
        EXPECT_EQ(Text(sent.Writes()), "[Egress Ports, Row Status]");
        EXPECT_EQ(Stored(Sim(), At(entry, c.portsColumn, c.instance)), PortBitmap({25}));
        EXPECT_EQ(Sim().Get(At(entry, c.statusColumn, c.instance)), "1");

        ASSERT_TRUE(c.vid ? SelectRow(*form, c.vid, c.mac) : SelectRow(*form, c.mac));
        sent.Clear();
        Click(*form, "DeleteButton");
        Settle(*form);
        EXPECT_EQ(Text(sent.Writes()), "[Row Status]");
        EXPECT_FALSE(Exists(Sim(), At(entry, c.statusColumn, c.instance)));
        EXPECT_EQ(form->ListView1->ItemCount(), 2);
        EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "2");
        EXPECT_EQ(AccessFlags(*form), flags);
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// A write the device refuses leaves its error in the status line, what was typed, and the
// window usable: an NLB entry that is there already cannot be created again.
TEST_F(StaticFilterWindows, ARefusedWriteShowsItsErrorAndTheWindowStaysUsable)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TNLBUnicastFDBForm");
    ASSERT_TRUE(form && form->Idle());
    const std::vector<int> flags = AccessFlags(*form);
    SetText(*form, "UnicastAddress", "02BFC0000264");
    SetPorts(Grid(*form, "StackingPortPanel"), {1});
    Click(*form, "AddButton");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_TRUE(form->StatusText().startsWith("Set: ") && form->StatusText().contains("Inconsistent Value"))
        << form->StatusText().toStdString();
    EXPECT_EQ(Stored(Sim(), VendorOid("12.77.3.1.1.2.2.191.192.0.2.100")), "0030000000000000");
    EXPECT_EQ(AccessFlags(*form), flags);
    EXPECT_TRUE(form->ready());
    EXPECT_EQ(Control<QLineEdit>(*form, "UnicastAddress")->text(), "02BFC0000264");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

class StaticFilterWindowsOnASlowDevice : public SimTest {
public:
    static void SetUpTestSuite() { StartSuiteSim({.extraArgs = {"--delay-ms", "150"}}); }
};

// While the first read runs, Add is refused with "Get data not complete" and Refresh waits
// for the read under way; nothing is sent.
TEST_F(StaticFilterWindowsOnASlowDevice, AWriteWhileTheReadRunsIsRefused)
{
    DialogRecorder dialogs;
    for (const char* window : {"TUnicastFilterInformationForm", "TMulticastFilterInformationForm",
                               "TNLBUnicastFDBForm", "TNLBMulticastFDBForm"}) {
        const DedicatedWindowInfo* info = FindDedicatedWindow(QString::fromLatin1(window));
        ASSERT_NE(info, nullptr) << window;
        std::unique_ptr<TableForm> form(qobject_cast<TableForm*>(info->create(nullptr)));
        ASSERT_NE(form, nullptr) << window;
        form->show();
        ASSERT_TRUE(WaitFor([&] { return form->Binding()->busy(); })) << window;
        WriteRecorder sent(form->Binding());
        dialogs.Clear();
        Click(*form, "GetButton");
        EXPECT_EQ(dialogs.Count(), 0) << window;
        Click(*form, "AddButton");
        EXPECT_EQ(dialogs.LastText(), "Get data not complete") << window;
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 20000)) << window;
        EXPECT_TRUE(sent.Writes().empty()) << window << ": " << Text(sent.Writes());
        EXPECT_GT(form->ListView1->ItemCount(), 0) << window;
        form->close();
    }
}

} // namespace
