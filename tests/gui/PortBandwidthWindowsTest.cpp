// The CoS bandwidth, port capability and protocol VLAN port windows against the simulator:
// what they list, what their checks refuse, and exactly what their writes send and leave on
// the device.
#include "DedicatedWindowHarness.h"

#include "platform/StatusBar.h"
#include "snmp/tables/PortBandwidthWindowTables.h"
#include "support/DialogRecorder.h"
#include "values/KvOptionList.h"
#include "windows/FieldDialog.h"
#include "windows/layer2/CoSBrandwidthctrlForm.h"
#include "windows/layer2/dot1vProtocolPortForm.h"

#include <QStatusBar>
#include <QTimer>
#include <functional>

namespace {

using PortBandwidthWindows = SimTest;

// Every write of a window's table binding: `started` counts those begun, `sent` holds, for
// each the device accepted, the variables it carried ("Label=raw value", in table order).
class WriteSpy {
public:
    explicit WriteSpy(TableForm& form)
    {
        KvSNMPRequest2Edits* binding = form.Binding();
        binding->SetBeforeWriteHook([this] { ++started; });
        binding->SetAfterWriteHook([this, binding] {
            const KvSNMPVarList& vars = binding->request.Vars;
            QStringList carried;
            for (int i = vars.IndexCount; i < vars.Count(); ++i) {
                const KvSNMPVar& var = vars.Entry(i);
                if (vars.IsWritable(i))
                    carried << var.Label + QLatin1Char('=') + (var.Options ? var.Options->LabelToValue(var.Value) : var.Value);
            }
            sent << carried.join(QStringLiteral(", "));
        });
    }
    int started = 0;
    QStringList sent;
};

QString Rate(int port, int cos)
{
    return VendorOid(QStringLiteral("12.61.3.9.1.4.%1.%2").arg(port).arg(cos));
}

QString PortGroup(int column, const char* instance)
{
    return QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.%1.").arg(column) + QLatin1String(instance);
}

QString Priority(const char* instance)
{
    return VendorOid(QStringLiteral("12.16.1.2.1.1.") + QLatin1String(instance));
}

std::unique_ptr<TCoSBrandwidthctrlForm> OpenCoS(int timeoutMs = 20000)
{
    return OpenWindow<TCoSBrandwidthctrlForm>("TCoSBrandwidthctrlForm", timeoutMs);
}

// Once the dialog is up: `act`; a dialog still open afterwards is closed, so that the
// window's click returns. `open` tells whether it was still open.
void WhenUp(QDialog* dialog, const std::function<void()>& act, bool* open = nullptr, int tries = 300)
{
    QTimer::singleShot(10, dialog, [=] {
        if (!dialog->isVisible()) {
            if (tries > 0)
                WhenUp(dialog, act, open, tries - 1);
            return;
        }
        if (act)
            act();
        if (open)
            *open = dialog->isVisible();
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

// 28 ports by 8 classes; a rate of 0 reads "No Limit", and selecting that row ticks
// "No Limit" and locks the rate edit, while a limited row puts its rate into the edit.
TEST_F(PortBandwidthWindows, CoSRowsShowTheirLimitAndFillTheRateEditor)
{
    DialogRecorder dialogs;
    auto form = OpenCoS();
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->windowTitle(), "CoS Brandwidth Control");
    EXPECT_EQ(form->ListView1->ItemCount(), 28 * 8);
    EXPECT_EQ(form->StaticText1->text(), "224");
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    EXPECT_FALSE(form->EditButton->isEnabled());

    const struct {
        const char* port;
        const char* cos;
        const char* listed;
        bool noLimit;
        const char* edit;
    } cases[] = {
        {"1", "0", "No Limit", true, "0"},
        {"5", "3", "102400", false, "102400"},
        {"3", "5", "4096", false, "4096"},
        {"26", "7", "No Limit", true, "0"},
        {"2", "7", "64", false, "64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.port) + "." + c.cos);
        ASSERT_TRUE(SelectRow(*form, c.port, c.cos));
        EXPECT_EQ(form->ListView1->SubItem(form->ListView1->Selected(), 1), c.listed);
        EXPECT_EQ(form->PortText->text(), c.port);
        EXPECT_EQ(form->ClassIDText->text(), c.cos);
        EXPECT_EQ(form->NOLIMITRBT->isChecked(), c.noLimit);
        EXPECT_EQ(form->rateEdit->isEnabled(), !c.noLimit);
        EXPECT_EQ(form->rateEdit->text(), c.edit);
        EXPECT_TRUE(form->EditButton->isEnabled());
    }
    // Ticking sets the edit to 0 and locks it, unticking gives it back; without a selection
    // Set is off again.
    form->NOLIMITRBT->setChecked(true);
    EXPECT_FALSE(form->rateEdit->isEnabled());
    EXPECT_EQ(form->rateEdit->text(), "0");
    form->NOLIMITRBT->setChecked(false);
    EXPECT_TRUE(form->rateEdit->isEnabled());
    form->ListView1->clearSelection();
    EXPECT_FALSE(form->EditButton->isEnabled());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// Set refuses an empty rate and any rate outside 64..1024000 (unless "No Limit") and sends
// nothing then; otherwise it writes the number, 0 for "No Limit", and lists it after the
// re-read.
TEST_F(PortBandwidthWindows, CoSSetChecksTheRateAndWritesANumber)
{
    const QString range = QStringLiteral("Please input a number between 64 and 1024000!");
    const struct {
        const char* what;
        int port;
        int cos;
        const char* rate;   // typed; nullptr: as the row filled it
        bool noLimit;
        QString message;    // empty: written
        const char* stored;
        const char* listed;
    } cases[] = {
        {"the lowest rate", 4, 2, "64", false, {}, "64", "64"},
        {"the highest rate", 4, 3, "1024000", false, {}, "1024000", "1024000"},
        {"one below", 4, 4, "63", false, range, "10240", "10240"},
        {"one above", 4, 6, "1024001", false, range, "512", "512"},
        {"not a number", 4, 7, "12k", false, range, "64", "64"},
        {"empty", 5, 2, "", false, QStringLiteral("Please input a rate number!"), "1024000", "1024000"},
        {"No Limit ticked on a limited row", 5, 3, nullptr, true, {}, "0", "No Limit"},
        {"a No Limit row written back as it is", 5, 0, nullptr, false, {}, "0", "No Limit"},
    };
    DialogRecorder dialogs;
    auto form = OpenCoS();
    ASSERT_TRUE(form && form->Idle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SelectRow(*form, QString::number(c.port), QString::number(c.cos)));
        if (c.noLimit)
            form->NOLIMITRBT->setChecked(true);
        if (c.rate)
            form->rateEdit->setText(QString::fromLatin1(c.rate));
        WriteSpy spy(*form);
        dialogs.Clear();
        form->EditButton->click();
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
            EXPECT_EQ(spy.sent, QStringList{QStringLiteral("CoS Bandwidth Maximum Rate=") + c.stored});
            EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
            EXPECT_FALSE(form->RowSelected());
        } else {
            EXPECT_EQ(dialogs.LastText(), c.message);
            EXPECT_EQ(spy.started, 0);
        }
        EXPECT_EQ(Stored(Sim(), Rate(c.port, c.cos)), c.stored);
        ASSERT_TRUE(SelectRow(*form, QString::number(c.port), QString::number(c.cos)));
        EXPECT_EQ(form->ListView1->SubItem(form->ListView1->Selected(), 1), c.listed);
    }
    RestartSim();
}

// While a walk runs on a slow agent, Set and Refresh refuse with their messages and send
// nothing; Stop ends the walk, after which both work again.
TEST_F(PortBandwidthWindows, CoSGuardsItsButtonsWhileAReadRunsAndStopEndsIt)
{
    SimProcess slow({.extraArgs = {"--delay-ms", "40"}});
    ASSERT_TRUE(slow.Start()) << slow.Error().toStdString();
    SessionDefaults.Device.Port = slow.Port();
    DialogRecorder dialogs;
    auto form = OpenCoS(1);
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitFor([&] { return form->ListView1->ItemCount() >= 2; }, 20000));
    ASSERT_FALSE(form->ready());
    form->ListView1->SetSelected(0);
    form->rateEdit->setText(QStringLiteral("128"));
    WriteSpy spy(*form);
    Click(*form, "EditButton");
    EXPECT_EQ(dialogs.LastText(), "Get data not complete");
    Click(*form, "GetButton");
    EXPECT_EQ(dialogs.LastText(), "Get data not complete!");
    EXPECT_EQ(dialogs.Count(), 2);
    EXPECT_EQ(spy.started, 0);

    Click(*form, "StopButton");
    EXPECT_TRUE(form->ready());
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 10000));
    const int listed = form->ListView1->ItemCount();
    EXPECT_LT(listed, 28 * 8);
    EXPECT_EQ(form->StaticText1->text(), QString::number(listed));

    // Set works on a stopped list: one write, then a re-read that Stop ends again.
    ASSERT_TRUE(SelectRow(*form, "1", "0"));
    form->NOLIMITRBT->setChecked(false);
    form->rateEdit->setText(QStringLiteral("128"));
    Click(*form, "EditButton");
    ASSERT_TRUE(WaitFor([&] { return !spy.sent.isEmpty(); }, 10000));
    Click(*form, "StopButton");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 10000));
    EXPECT_EQ(spy.sent, QStringList{"CoS Bandwidth Maximum Rate=128"});
    EXPECT_EQ(Stored(slow, Rate(1, 0)), "128");
    EXPECT_EQ(dialogs.Count(), 2) << dialogs.LastText().toStdString();
}

TEST_F(PortBandwidthWindows, PortCapabilitiesAreListedInHexadecimal)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TPortCapabilities8021dForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->objectName(), "LV_dot1dPortCapabilitiesEntry");
    EXPECT_EQ(form->ListView1->ItemCount(), 28);
    EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "28");
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    const std::pair<const char*, const char*> cases[] = {{"1", "E0"}, {"24", "E0"}, {"27", "80"}, {"28", "80"}};
    for (const auto& [port, shown] : cases) {
        ASSERT_TRUE(SelectRow(*form, port)) << port;
        EXPECT_EQ(form->ListView1->SubItem(form->ListView1->Selected(), 0), shown) << port;
    }
    // Refresh reads the list again.
    form->ListView1->ClearItems();
    Click(*form, "btnRefresh");
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 28; }));
    EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "28");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// Add of group 5 on port 3 (VID 20, priority "-") sends two requests for the instance 3.5:
// the row with its priority (createAndGo), then the VID with the priority. Edit sends the
// VID and the priority only; Delete the Row Status alone, and the priority row goes too.
TEST_F(PortBandwidthWindows, ProtocolPortAddedEditedAndDeleted)
{
    DialogRecorder dialogs;
    auto table = OpenTableWindow("Tdot1vProtocolPortForm");
    auto* form = qobject_cast<Tdot1vProtocolPortForm*>(table.get());
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 16);
    EXPECT_EQ(form->StaticText1->text(), "16");
    EXPECT_EQ(Control<QStatusBar>(*form, "statBar"), form->StatusBar1);
    EXPECT_FALSE(form->Btu_Edit->isEnabled());
    EXPECT_FALSE(form->Btn_Delete->isEnabled());
    const std::vector<int> flags = AccessFlags(*form);
    auto* dialog = Control<FieldDialog>(*form, "dot1vProtocolPortEdit");
    ASSERT_NE(dialog, nullptr);
    WriteSpy spy(*form);

    QString caption;
    WhenUp(dialog, [&] {
        caption = dialog->windowTitle();
        EXPECT_EQ(form->edt_grouppri->currentText(), "-");
        EXPECT_EQ(form->state->currentText(), "createAndGo");
        EXPECT_TRUE(form->edt_baseport->isEnabled() && form->edt_groupvid->isEnabled());
        EXPECT_TRUE(form->edt_baseport->text().isEmpty());
        SetText(*form, "edt_baseport", QStringLiteral("3"));
        SetText(*form, "edt_groupid", QStringLiteral("5"));
        SetText(*form, "edt_groupvid", QStringLiteral("20"));
        dialog->ActionButton()->click();
    });
    form->Btn_Add->click();
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(caption, "Protocol VLAN Port Add Table");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(spy.sent, (QStringList{"Group Priority=-1, Row Status=4", "Group VID=20, Group Priority=-1"}));
    EXPECT_EQ(Stored(Sim(), PortGroup(3, "3.5")), "1");
    EXPECT_EQ(Stored(Sim(), PortGroup(2, "3.5")), "20");
    EXPECT_EQ(Stored(Sim(), Priority("3.5")), "-1");
    EXPECT_EQ(form->ListView1->ItemCount(), 17);
    EXPECT_EQ(AccessFlags(*form), flags);

    spy.sent.clear();
    ASSERT_TRUE(SelectRow(*form, "3", "5"));
    EXPECT_FALSE(form->Btn_Add->isEnabled());
    WhenUp(dialog, [&] {
        caption = dialog->windowTitle();
        EXPECT_FALSE(form->edt_baseport->isEnabled() || form->edt_groupid->isEnabled()
                     || form->edt_groupvid->isEnabled());
        EXPECT_EQ(form->edt_groupvid->text(), "20");
        Choose(*form, "edt_grouppri", QStringLiteral("6"));
        dialog->ActionButton()->click();
    });
    form->Btu_Edit->click();
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(caption, "Protocol VLAN Port Edit Table");
    EXPECT_EQ(spy.sent, QStringList{"Group VID=20, Group Priority=6"});
    EXPECT_EQ(Stored(Sim(), Priority("3.5")), "6");
    EXPECT_EQ(AccessFlags(*form), flags);

    spy.sent.clear();
    ASSERT_TRUE(SelectRow(*form, "3", "5"));
    form->Btn_Delete->click();
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(spy.sent, QStringList{"Row Status=6"});
    EXPECT_FALSE(Exists(Sim(), PortGroup(3, "3.5")));
    EXPECT_FALSE(Exists(Sim(), Priority("3.5")));
    EXPECT_EQ(form->ListView1->ItemCount(), 16);
    EXPECT_TRUE(form->Btn_Add->isEnabled());
    EXPECT_FALSE(form->Btu_Edit->isEnabled() || form->Btn_Delete->isEnabled());
    EXPECT_EQ(AccessFlags(*form), flags);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// The dialog refuses a new row without its port, group or VID, or with one out of range,
// and sends nothing; an Add whose create the device refuses (the row is there) sends no
// second request and leaves the dialog open with the error in statBar.
TEST_F(PortBandwidthWindows, ProtocolPortAddRefusals)
{
    const struct {
        const char* what;
        const char* port;
        const char* group;
        const char* vid;
        QString message;   // empty: the device's refusal
    } cases[] = {
        {"no port", "", "5", "20", QStringLiteral("Base Port can't be empty.")},
        {"no group", "3", "", "20", QStringLiteral("Group ID can't be empty.")},
        {"no VID", "3", "5", "", QStringLiteral("Group VID can't be empty.")},
        {"VID 0", "3", "5", "0", QStringLiteral("Please input a Group VID between 1 and 4094!")},
        {"VID 4095", "3", "5", "4095", QStringLiteral("Please input a Group VID between 1 and 4094!")},
        {"group 0", "3", "0", "20", QStringLiteral("Please input a Group ID between 1 and 2147483647!")},
        {"a row that is there", "1", "1", "20", {}},
    };
    DialogRecorder dialogs;
    auto table = OpenTableWindow("Tdot1vProtocolPortForm");
    auto* form = qobject_cast<Tdot1vProtocolPortForm*>(table.get());
    ASSERT_TRUE(form && form->Idle());
    auto* dialog = Control<FieldDialog>(*form, "dot1vProtocolPortEdit");
    ASSERT_NE(dialog, nullptr);
    const std::vector<int> flags = AccessFlags(*form);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSpy spy(*form);
        dialogs.Clear();
        bool open = false;
        WhenUp(
            dialog,
            [&] {
                SetText(*form, "edt_baseport", QString::fromLatin1(c.port));
                SetText(*form, "edt_groupid", QString::fromLatin1(c.group));
                SetText(*form, "edt_groupvid", QString::fromLatin1(c.vid));
                dialog->ActionButton()->click();
            },
            &open);
        form->Btn_Add->click();
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
        EXPECT_TRUE(open);
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
            EXPECT_EQ(spy.started, 1);
            EXPECT_TRUE(spy.sent.isEmpty());
            EXPECT_TRUE(form->StatusText().startsWith("Set: ")) << form->StatusText().toStdString();
            EXPECT_FALSE(form->StatusText().startsWith("Set: Ok!")) << form->StatusText().toStdString();
            EXPECT_EQ(Stored(Sim(), PortGroup(2, "1.1")), "10");
        } else {
            EXPECT_EQ(dialogs.LastText(), c.message);
            EXPECT_EQ(spy.started, 0);
        }
        EXPECT_FALSE(Exists(Sim(), PortGroup(3, "3.5")));
        EXPECT_EQ(form->ListView1->ItemCount(), 16);
        EXPECT_EQ(AccessFlags(*form), flags);
    }
}

// The simulator keeps the priority table's rows on the protocol port rows: the view over the
// priority table lists the same instances as the window.
TEST_F(PortBandwidthWindows, PriorityRowsFollowTheProtocolPortRows)
{
    const QString ports = QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.3");
    const QString priorities = VendorOid(QStringLiteral("12.16.1.2.1.1"));
    const auto instances = [](const SimProcess& sim, const QString& column) {
        QStringList found;
        const SnmpToolResult walk = sim.Tool(QStringLiteral("snmpwalk"), {"-v2c", "-c", "public", "-On"}, {column});
        for (const QString& line : walk.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            found << line.section(QLatin1Char(' '), 0, 0).mid(column.size() + 2);   // after ".COLUMN."
        return found;
    };
    const QStringList listed = instances(Sim(), ports);
    EXPECT_EQ(listed.size(), 16);
    EXPECT_EQ(instances(Sim(), priorities), listed);
}
