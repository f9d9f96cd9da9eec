// The behaviour every table window shares, shown on the ACL windows: the states, the
// read of an empty table, Delete, the access flags around writes, Stop and `ready`, and a
// close while a long walk runs.
#include "DedicatedWindowHarness.h"

#include "platform/StatusBar.h"
#include "snmp/tables/AclMaskTables.h"
#include "snmp/tables/AclRuleTables.h"
#include "snmp/tables/RmonTables.h"
#include "support/DialogRecorder.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QTimer>
#include <functional>

namespace {

const char* const kWindows[] = {"TEthernetMaskInformationForm", "TIPMaskInformationForm", "TIPv6MaskInfoForm",
                                "TIPRuleForm",                  "TIpv6RuleForm",          "TPacketContentRuleForm",
                                "TEthernetInformationRuleForm", "TCPUEthernetInformationForm",
                                "TCPUIPMaskInformationForm",    "TCPUUserMaskInfoForm",
                                "TCPUEthernetInformationRuleForm", "TCPUIPRuleForm",
                                "TCPUUserMaskRuleForm",         "TCPUFilterIPV6RuleForm"};

using TableWindows = SimTest;

QString TempFile(const QTemporaryDir& dir, const char* name, const QByteArray& content)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

TEST_F(TableWindows, AnEmptyTableGivesAnEmptyListZeroRowsAndTheNewRowState)
{
    QTemporaryDir dir;
    SimProcess empty({.dataFiles = {TempFile(dir, "empty.snmprec", "1.3.6.1.2.1.1.5.0|4|empty\n")}});
    ASSERT_TRUE(empty.Start()) << empty.Error().toStdString();
    SessionDefaults.Device.Port = empty.Port();
    DialogRecorder dialogs;
    for (const char* name : kWindows) {
        auto form = OpenTableWindow(name);
        ASSERT_TRUE(form && form->Idle()) << name;
        EXPECT_EQ(form->ListView1->ItemCount(), 0) << name;
        EXPECT_EQ(form->StaticText1->text(), "0") << name;
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << name << ": " << form->StatusText().toStdString();
        EXPECT_TRUE(form->RoleButton(TableForm::Role::Add)->isEnabled()) << name;
        EXPECT_FALSE(form->RoleButton(TableForm::Role::Delete)->isEnabled()) << name;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

TEST_F(TableWindows, AClickOnARowShowsItAndLocksTheKeyUntilTheSelectionGoes)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TIPRuleForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->StaticText1->text(), "3");
    auto* profile = Control<QLineEdit>(*form, "IPRuleEdit");
    auto* access = Control<QLineEdit>(*form, "AccessIDEdit");
    ASSERT_TRUE(SelectRow(*form, "10", "2"));
    EXPECT_EQ(profile->text(), "10");
    EXPECT_EQ(access->text(), "2");
    EXPECT_FALSE(profile->isEnabled());
    EXPECT_FALSE(access->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(*form, "SourceIPEdit")->text(), "192.0.2.20");
    EXPECT_EQ(Control<QComboBox>(*form, "PermitComboBox")->currentText(), "deny");
    // Ports 5 and 6 (0C in the first octet).
    QList<bool> ticked;
    for (int k = 0; k < 8; ++k)
        ticked << form->PortGrid()->portBoxes[k]->isChecked();
    EXPECT_EQ(ticked, (QList<bool>{false, false, false, false, true, true, false, false}));
    EXPECT_FALSE(form->RoleButton(TableForm::Role::Add)->isEnabled());
    EXPECT_TRUE(form->RoleButton(TableForm::Role::Edit)->isEnabled());
    EXPECT_TRUE(form->RoleButton(TableForm::Role::Delete)->isEnabled());

    form->ListView1->clearSelection();
    EXPECT_TRUE(profile->isEnabled());
    EXPECT_TRUE(profile->text().isEmpty());
    EXPECT_TRUE(Control<QLineEdit>(*form, "SourceIPEdit")->text().isEmpty());
    EXPECT_FALSE(form->PortGrid()->portBoxes[4]->isChecked());
    EXPECT_TRUE(form->RoleButton(TableForm::Role::Add)->isEnabled());
    EXPECT_FALSE(form->RoleButton(TableForm::Role::Edit)->isEnabled());
    EXPECT_EQ(dialogs.Count(), 0);
}

// Delete writes the Row Status alone, "destroy", for the selected row: the simulator
// refuses a destroy that comes with other columns, so a row that is gone proves it.
TEST_F(TableWindows, DeleteSendsTheRowStatusAloneForTheSelectedRow)
{
    const struct {
        const char* window;
        const char* first;
        const char* second;
        const char* statusColumn;   // under vendorArc
        const char* kept;           // the instance of another row, still there afterwards
    } cases[] = {
        // The device keeps a profile while it has rules: the profiles deleted here have
        // none (IPv6 profile 21 once its one rule is gone).
        {"TEthernetMaskInformationForm", "6", nullptr, "12.9.2.1.1.8.6", "12.9.2.1.1.8.5"},
        {"TIPMaskInformationForm", "12", nullptr, "12.9.2.2.1.19.12", "12.9.2.2.1.19.11"},
        {"TIPRuleForm", "10", "2", "12.9.3.2.1.22.10.2", "12.9.3.2.1.22.10.1"},
        {"TIpv6RuleForm", "21", "1", "12.9.3.4.1.12.21.1", "12.9.3.4.1.12.20.1"},
        {"TIPv6MaskInfoForm", "21", nullptr, "12.9.2.4.1.7.21", "12.9.2.4.1.7.20"},
        {"TPacketContentRuleForm", "2", "1", "12.9.3.10.1.1.21.2.1", "12.9.3.10.1.1.21.1.1"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        const int rows = form->ListView1->ItemCount();
        ASSERT_TRUE(SelectRow(*form, c.first, c.second ? QString::fromLatin1(c.second) : QString())) << c.window;
        form->RoleButton(TableForm::Role::Delete)->click();
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window;
        EXPECT_FALSE(Exists(Sim(), VendorOid(c.statusColumn))) << c.window << ": the row is still there";
        EXPECT_EQ(Sim().Get(VendorOid(c.kept)), "1") << c.window;
        EXPECT_EQ(form->ListView1->ItemCount(), rows - 1) << c.window;
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << c.window << ": " << form->StatusText().toStdString();
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// Writes that succeed, that the device refuses, and that fail before anything is sent
// all leave every variable's access flags as they were.
TEST_F(TableWindows, EveryWriteLeavesTheAccessFlagsAsTheyWere)
{
    // The Use DSCP column refuses every write that carries it.
    ReadOnlyColumns refusing(IpMaskVars, {IpMask::UseVlan, IpMask::MaskState, IpMask::SourceMask,
                                          IpMask::DestinationMask, IpMask::ProtocolType, IpMask::IcmpOption,
                                          IpMask::IgmpOption, IpMask::TcpOption, IpMask::UdpOption,
                                          IpMask::SourcePortMask, IpMask::DestinationPortMask, IpMask::TcpFlagBit,
                                          IpMask::TcpFlagBitMask, IpMask::ProtocolIdOption, IpMask::ProtocolId,
                                          IpMask::VlanMask, IpMask::RowStatus});
    SimProcess sim({.dataFiles = refusing.DataFiles()});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TIPMaskInformationForm");
    ASSERT_TRUE(form && form->Idle());
    const std::vector<int> before = AccessFlags(*form);

    const struct {
        const char* what;
        std::function<void(TableForm&)> act;
        const char* status;   // how the status line begins afterwards
    } cases[] = {
        {"Add that the device refuses",
         [](TableForm& f) {
             // Use DSCP goes with it: not writable. The window reads the list again, and
             // the refusal stays in the status line.
             SetText(f, "IPIDEdit", "200");
             Choose(f, "UseDSCPComBo", "disabled");
             Choose(f, "RowStatusComBo", "createAndGo");
             Click(f, "BT_Add");
         },
         "Set: "},
        {"Add without Use DSCP",
         [](TableForm& f) {
             SetText(f, "IPIDEdit", "201");
             Control<QComboBox>(f, "UseDSCPComBo")->setCurrentIndex(-1);
             Choose(f, "RowStatusComBo", "createAndGo");
             Click(f, "BT_Add");
         },
         "Get: Ok!"},
        {"Set of a row",
         [](TableForm& f) {
             SelectRow(f, "201");
             Control<QComboBox>(f, "UseDSCPComBo")->setCurrentIndex(-1);
             Choose(f, "UseVLANComboBox", "disabled");
             Click(f, "SetBtn");
         },
         "Get: Ok!"},
        {"Delete",
         [](TableForm& f) {
             SelectRow(f, "201");
             Click(f, "BT_Delete");
         },
         "Get: Ok!"},
        {"a protocol ID that is no number",
         [](TableForm& f) {
             SetText(f, "IPIDEdit", "202");
             Control<QComboBox>(f, "UseDSCPComBo")->setCurrentIndex(-1);
             Choose(f, "UseProTypeComBo", "protocolId");
             Choose(f, "ProOptionComBo", "enable");
             SetText(f, "ProIDMaskEdit", "1F");
             Choose(f, "RowStatusComBo", "createAndGo");
             Click(f, "BT_Add");
         },
         "Set: "},
    };
    for (const auto& c : cases) {
        c.act(*form);
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.what;
        EXPECT_TRUE(form->StatusText().startsWith(c.status)) << c.what << ": " << form->StatusText().toStdString();
        EXPECT_EQ(AccessFlags(*form), before) << c.what;
        EXPECT_TRUE(form->isVisible()) << c.what;
    }
    EXPECT_FALSE(Exists(sim, VendorOid("12.9.2.2.1.19.200"))) << "the refused row exists";
    EXPECT_FALSE(Exists(sim, VendorOid("12.9.2.2.1.19.202"))) << "the failed row exists";
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// A window of scalars with a Set button, as small as the skeleton lets it be; the state in a
// selector, or as a number in an edit.
class RmonStateWindow : public DedicatedForm {
public:
    explicit RmonStateWindow(Mode mode, bool asNumber = false)
    {
        KvSNMPRequest2Edits* binding = AddBinding(RmonControlVars, 0, 0, mode);
        if (asNumber)
            Edit(0, "edtState");
        else
            Selector(0, "cbxState");
        QPushButton* refresh = Button("btnGet", QStringLiteral("Refresh"), [this] { Refresh(); });
        QPushButton* set = Button("btnSet", QStringLiteral("Set"), [this, binding] {
            if (Write(*binding, {}))
                Read(*binding);
        });
        auto* client = new QHBoxLayout;
        client->addLayout(FieldPanel(1));
        client->addLayout(FormLayout::ButtonColumn({refresh, set}));
        SetClientLayout(client);
    }
};

TEST_F(TableWindows, AWindowOfScalarsReadsAndSetsInEitherMode)
{
    DialogRecorder dialogs;
    const QString oid = QStringLiteral(TRX_VENDOR_ARC ".11.113.1.4.2.1.2.16.0");
    for (const auto mode : {DedicatedForm::Mode::Synchronous, DedicatedForm::Mode::AsyncReady}) {
        RmonStateWindow form(mode);
        form.show();
        ASSERT_TRUE(WaitFor([&] { return form.Idle(); }));
        auto* state = Control<QComboBox>(form, "cbxState");
        EXPECT_EQ(state->currentText(), "enabled");
        for (const char* label : {"disabled", "enabled"}) {
            Choose(form, "cbxState", label);
            Click(form, "btnSet");
            ASSERT_TRUE(WaitFor([&] { return form.Idle(); }));
            EXPECT_EQ(Sim().Get(oid), label == QLatin1String("disabled") ? "2" : "3");
            EXPECT_EQ(state->currentText(), label);
            EXPECT_TRUE(form.StatusText().startsWith("Get: Ok!")) << form.StatusText().toStdString();
        }
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// A write whose value does not convert fails before anything goes out: its error is in the
// status line and an asynchronous window is ready again.
TEST_F(TableWindows, AWriteThatCannotConvertLeavesTheWindowReady)
{
    DialogRecorder dialogs;
    const QString oid = QStringLiteral(TRX_VENDOR_ARC ".11.113.1.4.2.1.2.16.0");
    RmonStateWindow form(DedicatedForm::Mode::AsyncReady, true);
    form.show();
    ASSERT_TRUE(WaitFor([&] { return form.Idle(); }));
    SetText(form, "edtState", QStringLiteral("on"));
    Click(form, "btnSet");
    EXPECT_TRUE(form.ready());
    ASSERT_TRUE(WaitFor([&] { return form.Idle(); }));
    EXPECT_FALSE(form.StatusText().isEmpty());
    EXPECT_FALSE(form.StatusText().contains("Ok!")) << form.StatusText().toStdString();
    EXPECT_EQ(Sim().Get(oid), "3");
    // And it writes once the value is one.
    SetText(form, "edtState", QStringLiteral("disabled"));
    Click(form, "btnSet");
    ASSERT_TRUE(WaitFor([&] { return form.Idle(); }));
    EXPECT_EQ(Sim().Get(oid), "2");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// A long table on a slow agent: `ready` holds the buttons while the walk runs, Stop ends
// it after the answer it waits for, Refresh reads it whole.
class LongTables : public SimTest {
protected:
    static constexpr int kRows = 300;

    // Rows of a rule table with every column of its descriptor table.
    static QByteArray RuleRows(const UISnmpVar* table)
    {
        QByteArray data;
        for (int r = 1; r <= kRows; ++r) {
            for (int i = 0; table[i].Oid; ++i) {
                QByteArray value;
                switch (i < 2 ? Syntax::Integer : table[i].Type) {
                case Syntax::Integer: value = "2|" + QByteArray::number(i == 0 ? 7 : i == 1 ? r : 1); break;
                case Syntax::IpAddress: value = "64|192.0.2.1"; break;
                case Syntax::DisplayString: value = "4|v" + QByteArray::number(r); break;
                case Syntax::MacAddress: value = "4x|00005E005301"; break;
                case Syntax::Ipv6Address: value = "4x|" + QByteArray(32, '0'); break;
                case Syntax::Bits: value = "4x|" + QByteArray(16, '0'); break;
                default: value = "4x|0000"; break;
                }
                data += QByteArray(table[i].Oid) + ".7." + QByteArray::number(r) + "|" + value + "\n";
            }
        }
        return data;
    }

    void StartLong(const UISnmpVar* table)
    {
        ASSERT_TRUE(m_dir.isValid());
        m_long = std::make_unique<SimProcess>(SimProcess::Options{
            .dataFiles = {TempFile(m_dir, "long.snmprec", RuleRows(table))}, .extraArgs = {"--delay-ms", "3"}});
        ASSERT_TRUE(m_long->Start()) << m_long->Error().toStdString();
        SessionDefaults.Device.Port = m_long->Port();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SimProcess> m_long;
};

TEST_F(LongTables, ReadyHoldsTheButtonsWhileAWalkRunsAndStopEndsIt)
{
    StartLong(Ipv6RuleVars);
    DialogRecorder dialogs;
    std::unique_ptr<TableForm> form(qobject_cast<TableForm*>(FindDedicatedWindow("TIpv6RuleForm")->create(nullptr)));
    form->show();
    ASSERT_TRUE(WaitFor([&] { return form->ListView1->ItemCount() >= 10; }, 20000));
    ASSERT_FALSE(form->ready());
    SetText(*form, "edtRuleID", "7");
    SetText(*form, "edtRuleAccessID", "999");
    for (const char* button : {"AddButton", "GetButton"}) {
        Click(*form, button);
        EXPECT_EQ(dialogs.LastText(), "Get data not complete!") << button;
        dialogs.Clear();
    }
    Click(*form, "StopButton");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 10000));
    EXPECT_LT(form->ListView1->ItemCount(), kRows);
    EXPECT_TRUE(form->StatusText().contains("Stop, SNMP Request is not active.")) << form->StatusText().toStdString();
    EXPECT_FALSE(Exists(*m_long, Ipv6RuleVars[10].Oid + QStringLiteral(".7.999"))) << "something was written";

    Click(*form, "GetButton");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 30000));
    EXPECT_EQ(form->ListView1->ItemCount(), kRows);
    EXPECT_EQ(form->StaticText1->text(), QString::number(kRows));
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// Close while the first walk runs: the walk stops, the bindings go, the window can be
// destroyed; synchronous (the close comes from inside the walk) and asynchronous.
TEST_F(LongTables, CloseDuringALongRefreshEndsTheWalkAndFreesTheWindow)
{
    const struct {
        const char* window;
        const UISnmpVar* table;
    } cases[] = {
        {"TIPRuleForm", IpRuleVars},
        {"TIpv6RuleForm", Ipv6RuleVars},
        {"TPacketContentRuleForm", PacketContentRuleVars},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        StartLong(c.table);
        QPointer<TableForm> form(qobject_cast<TableForm*>(FindDedicatedWindow(c.window)->create(nullptr)));
        // The user's click arrives through the event loop, in the synchronous window
        // while the walk lets the loop run between rows.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (form && form->ListView1->ItemCount() >= 10) {
                closer.stop();
                form->RoleButton(TableForm::Role::Close)->click();
            }
        });
        closer.start();
        form->show();
        ASSERT_TRUE(WaitFor([&] { return !form->isVisible(); }, 20000)) << c.window;
        ASSERT_TRUE(WaitFor([&] { return form->BindingCount() == 0; }, 10000)) << c.window << ": bindings kept";
        const int rows = form->ListView1->ItemCount();
        EXPECT_LT(rows, kRows) << c.window;
        WaitFor([] { return false; }, 200);
        EXPECT_EQ(form->ListView1->ItemCount(), rows) << c.window << ": the walk went on";
        delete form.data();
        EXPECT_TRUE(form.isNull());
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

} // namespace
