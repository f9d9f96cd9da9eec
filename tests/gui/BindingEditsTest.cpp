/*
 * Tests KvSNMPRequest2Edits, the binding between an SNMP variable list and Qt controls, against a
 * simulated agent. Each test picks the scalar group or the three-row table below and binds
 * controls to variables by their position. It then drives ReadVariables or WriteVariables, which
 * finish asynchronously and clear busy(), or moves values by hand with LoadControls and
 * StoreControls. Checks cover the controls, the bound variable's Value, the status bar line and
 * what the simulator stores. Tests that write put the read value back afterwards, because other
 * tests read the same objects.
 */
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Application.h"
#include "platform/ControlEvents.h"
#include "platform/KvException.h"
#include "platform/ListView.h"
#include "platform/RadioGroup.h"
#include "platform/StatusBar.h"
#include "support/DialogRecorder.h"
#include "support/SimFixture.h"
#include "support/TestSession.h"
#include "support/WaitFor.h"
#include "values/KvOptionList.h"
#include "support/RaisedCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Option list of the State scalar and the table's hidden State column: device value 2 shows as
// "disabled" and 3 as "enabled", so a control showing "disabled" is written as 2.
const KvOptionList kState{{2, "disabled"}, {3, "enabled"}};
// Label prefixes for a DisplayString; the null pair ends the rows. "cd42" shows as label "Y-" with
// "42" left over.
const OptionTextRow kPrefixRows[] = {{"ab", "X-"}, {"cd", "Y-"}, {nullptr, nullptr}};
const KvOptionList kPrefix(kPrefixRows, okPrefix);

// Expanded by literal concatenation, so BASE ".1.1" is one string literal.
#define BASE "1.3.6.1.4.1.32473.98"

// Positions in kScalars.
enum { Ip, Bitmap, Bits, State, Mac, Level, Name };
const UISnmpVar kScalars[] = {
    {BASE ".1.1", "Address", Syntax::IpAddress, Access::ReadWrite},
    {BASE ".1.2", "Ports", Syntax::HexString, Access::ReadWrite},
    {BASE ".1.3", "Flags", Syntax::OctetString, Access::ReadWrite},
    {BASE ".1.4", "State", Syntax::Integer, Access::ReadWrite, &kState},
    {BASE ".1.5", "MAC", Syntax::MacAddress, Access::ReadWrite},
    {BASE ".1.6", "Level", Syntax::Integer, Access::ReadWrite},
    {BASE ".1.7", "Name", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// The three-row table; State is read but kept in a hidden column.
enum { Index, RowName, RowPorts, RowState };
// Simulated rows 1 to 3 hold names port-1 to port-3, port bitmaps E8, C0 and 01, and states 3, 2
// and 3.
const UISnmpVar kTable[] = {
    {BASE ".2.1.1", "Index", Syntax::Integer, Access::Index},
    {BASE ".2.1.2", "Name", Syntax::DisplayString, Access::ReadWrite},
    {BASE ".2.1.3", "Ports", Syntax::HexString, Access::ReadWrite},
    {BASE ".2.1.4", "State", Syntax::Integer, Access::ReadWrite | Access::Hidden, &kState},
    {nullptr, nullptr, 0, 0},
};

// Four integer fields, one for each of the four edits an IP address is split over.
const QString kIpFormat = QStringLiteral("%i{n0x255l3a}%i{n0x255l3a}%i{n0x255l3a}%i{n0x255l3a}");

// A window with the controls the tests bind, and a status bar.
struct Form {
    // Owns every control the tests add, so they are deleted with the Form.
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    // Kept as the layout's last item; Add inserts above it.
    StatusBar* status = new StatusBar(&window);

    Form() { layout->addWidget(status); }

    // Creates a W parented to the window and inserts it just before the status bar, so controls
    // keep the order they were added in.
    template <typename W>
    W* Add()
    {
        auto* w = new W(&window);
        layout->insertWidget(layout->count() - 1, w);
        return w;
    }
    // n new line edits in layout order; the first becomes the primary control of a multi-edit
    // binding and the rest its followers.
    QList<QLineEdit*> Edits(int n)
    {
        QList<QLineEdit*> edits;
        for (int i = 0; i < n; ++i)
            edits << Add<QLineEdit>();
        return edits;
    }
    QList<QCheckBox*> CheckBoxes(int n)
    {
        QList<QCheckBox*> boxes;
        for (int i = 0; i < n; ++i)
            boxes << Add<QCheckBox>();
        return boxes;
    }
};

// Texts in the edits' order, for comparison with one expected list.
QStringList Texts(const QList<QLineEdit*>& edits)
{
    QStringList texts;
    for (auto* e : edits)
        texts << e->text();
    return texts;
}

class BindingEditsTest : public BindingSimTest {
protected:
    // When the base fixture already failed fatally, no binding is made and the test body's own
    // assertions report it.
    void SetUp() override
    {
        BindingSimTest::SetUp();
        if (HasFatalFailure())
            return;
        binding = std::make_unique<KvSNMPRequest2Edits>(&form.window);
        // Results of reads and writes go to this status bar, which Status() reads back.
        binding->SetStatusTarget(static_cast<QStatusBar*>(form.status));
    }
    // The binding is destroyed before the base fixture tears down, while the form and its controls
    // still exist.
    void TearDown() override
    {
        binding.reset();
        BindingSimTest::TearDown();
    }

    // The Name appears in status lines as "Request:Scalars".
    void UseScalars()
    {
        binding->request.Vars.Assign(KvSNMPVarList(kScalars, ListKind::ScalarGroup, 0));
        binding->request.Vars.Name = QStringLiteral("Scalars");
    }
    // Tests pass ListKind::EditableTable to check which bound controls are enabled right after a
    // read.
    void UseTable(int kind = ListKind::Table)
    {
        binding->request.Vars.Assign(KvSNMPVarList(kTable, kind, 1));
        binding->request.Vars.Name = QStringLiteral("Ports");
    }
    // Reads and waits for the end; false when the read did not finish in time.
    bool Read()
    {
        binding->ReadVariables();
        return WaitFor([&] { return !binding->busy(); }, 10000);
    }
    bool Write()
    {
        binding->WriteVariables();
        return WaitFor([&] { return !binding->busy(); }, 10000);
    }
    QString Status() const { return form.status->SimpleText(); }
    static QString Oid(const char* suffix) { return QStringLiteral(BASE) + QLatin1String(suffix); }

    Form form;
    std::unique_ptr<KvSNMPRequest2Edits> binding;
};

// Matches a whole line such as "Get: Ok! Request:Ports. Receive at 14:05:09."; the time varies, so
// only its shape is checked.
QRegularExpression OkLine(const QString& op, const QString& name)
{
    return QRegularExpression(QStringLiteral("^%1: Ok! Request:%2\\. Receive at \\d\\d:\\d\\d:\\d\\d\\.$").arg(op, name));
}

TEST_F(BindingEditsTest, TableOfThreeRowsFillsTheListView)
{
    UseTable();
    auto* list = form.Add<ListView>();
    binding->AttachListView(list);
    ASSERT_TRUE(Read());

    // Three shown columns plus the hidden State column.
    ASSERT_EQ(list->ColumnCount(), 4);
    // Hidden columns first, then the shown ones with the descriptors' labels.
    EXPECT_EQ(list->ColumnCaption(0), QStringLiteral("State"));
    EXPECT_TRUE(list->isColumnHidden(0));
    EXPECT_EQ(list->ColumnCaption(1), QStringLiteral("Index"));
    EXPECT_FALSE(list->isColumnHidden(1));
    ASSERT_EQ(list->ItemCount(), 3);
    // Ports shows as a port list with the bitmap in brackets: E8 is 1110 1000, so ports 1, 2, 3
    // and 5, written "1-3,5".
    EXPECT_EQ(list->RowTexts(0), QStringList({"enabled", "1", "port-1", "1-3,5[E8]"}));
    EXPECT_EQ(list->RowTexts(1), QStringList({"disabled", "2", "port-2", "1-2[C0]"}));
    EXPECT_EQ(list->RowTexts(2), QStringList({"enabled", "3", "port-3", "8[01]"}));
    EXPECT_EQ(binding->rowCount(), 3);
    EXPECT_TRUE(OkLine(QStringLiteral("Get"), QStringLiteral("Ports")).match(Status()).hasMatch()) << Status().toStdString();

    // A second read replaces the rows instead of adding to them.
    ASSERT_TRUE(Read());
    EXPECT_EQ(list->ItemCount(), 3);
}

TEST_F(BindingEditsTest, SelectingARowShowsItInTheEnabledControlsUntilTheNextRead)
{
    // Each kind gets its own Form and binding, so controls bound in the first pass do not carry
    // over into the second.
    for (const int kind : {int(ListKind::Table), int(ListKind::EditableTable)}) {
        SCOPED_TRACE(kind);
        Form f;
        binding = std::make_unique<KvSNMPRequest2Edits>(&f.window);
        UseTable(kind);
        auto* list = f.Add<ListView>();
        int saved = 0;
        // The list's own select handler, installed before the binding attaches; it must keep
        // running after AttachListView.
        list->SetOnSelectItem([&](ListView*, int, bool selected) { saved += selected ? 1 : 0; });
        binding->AttachListView(list);
        auto* name = f.Add<QLineEdit>();
        auto* ports = f.Add<QLineEdit>();
        auto* state = f.Add<QComboBox>();
        binding->BindEdits(RowName, QStringLiteral("%s{l32}"), name);
        binding->BindControl(RowPorts, ports);
        binding->BindComboBox(RowState, state);
        ASSERT_TRUE(Read());
        // After a read, a plain table leaves bound controls disabled until a row is selected; an
        // editable table enables them at once.
        const bool enabledAfterRead = kind == ListKind::EditableTable;
        EXPECT_EQ(name->isEnabled(), enabledAfterRead);
        EXPECT_EQ(state->isEnabled(), enabledAfterRead);

        // Row 1 is the second row: name port-2, bitmap C0 (1100 0000, ports 1-2), state 2 shown as
        // "disabled".
        list->SetSelected(1);
        EXPECT_EQ(saved, 1);  // the window's own handler still runs
        EXPECT_TRUE(name->isEnabled());
        EXPECT_TRUE(ports->isEnabled());
        EXPECT_TRUE(state->isEnabled());
        EXPECT_EQ(name->text(), QStringLiteral("port-2"));
        EXPECT_EQ(ports->text(), QStringLiteral("1-2"));
        EXPECT_EQ(state->currentText(), QStringLiteral("disabled"));

        // A new read returns the controls to the state they had after the first read.
        ASSERT_TRUE(Read());
        EXPECT_EQ(name->isEnabled(), enabledAfterRead);
    }
}

TEST_F(BindingEditsTest, WritingASelectedRowSendsItsControlsAndReadsTheTableAgain)
{
    UseTable();
    auto* list = form.Add<ListView>();
    binding->AttachListView(list);
    auto* name = form.Add<QLineEdit>();
    auto* ports = form.Add<QLineEdit>();
    binding->BindEdits(RowName, QStringLiteral("%s{l32}"), name);
    binding->BindControl(RowPorts, ports);
    ASSERT_TRUE(Read());
    list->SetSelected(1);
    name->setText(QStringLiteral("uplink"));
    ports->setText(QStringLiteral("1,4"));

    // After the set the binding reads the table again, so the wait also covers the three rows
    // coming back.
    ASSERT_TRUE(Write());
    ASSERT_TRUE(WaitFor([&] { return list->ItemCount() == 3 && !binding->busy(); }));

    EXPECT_EQ(Sim().Get(Oid(".2.1.2.2")), QStringLiteral("uplink"));
    // "1,4" as a bitmap is 1001 0000, hex 90.
    EXPECT_EQ(Sim().Get(Oid(".2.1.3.2"), {QStringLiteral("-Ox")}).trimmed().toUpper(), QStringLiteral("90"));
    EXPECT_EQ(list->RowTexts(1), QStringList({"disabled", "2", "uplink", "1,4[90]"}));
    // The state column was sent as it was read.
    EXPECT_EQ(Sim().Get(Oid(".2.1.4.2")), QStringLiteral("2"));
    // Restores row 2's name and bitmap for the other table tests.
    ASSERT_TRUE(Sim().Set(Oid(".2.1.2.2"), QStringLiteral("s"), QStringLiteral("port-2")).Ok());
    ASSERT_TRUE(Sim().Set(Oid(".2.1.3.2"), QStringLiteral("x"), QStringLiteral("c0")).Ok());
}

TEST_F(BindingEditsTest, IpAddressInFourEditsLoadsAndStores)
{
    UseScalars();
    const QList<QLineEdit*> edits = form.Edits(4);
    // edits[0] is the primary control and the other three follow it, one octet each.
    binding->BindEdits(Ip, kIpFormat, edits[0], edits.mid(1));
    ASSERT_TRUE(Read());
    EXPECT_EQ(Texts(edits), QStringList({"10", "1", "2", "3"}));

    const QStringList typed {"192", "168", "0", "1"};
    for (int k = 0; k < 4; ++k)
        edits[k]->setText(typed[k]);
    // Joins the four edits into the dotted address in the variable's Value without sending
    // anything.
    binding->StoreControls(Ip);
    EXPECT_EQ(binding->request.Vars.Entry(Ip).Value, QStringLiteral("192.168.0.1"));

    // The third argument names the variable to write by its position in kScalars, as text.
    ASSERT_TRUE(binding->WriteVariables(false, true, QString::number(Ip)));
    ASSERT_TRUE(WaitFor([&] { return !binding->busy(); }));
    EXPECT_EQ(Sim().Get(Oid(".1.1.0")), QStringLiteral("192.168.0.1"));
    EXPECT_TRUE(OkLine(QStringLiteral("Set"), QStringLiteral("Scalars")).match(Status()).hasMatch()) << Status().toStdString();
    // Restores the address the other tests read as 10.1.2.3.
    ASSERT_TRUE(Sim().Set(Oid(".1.1.0"), QStringLiteral("a"), QStringLiteral("10.1.2.3")).Ok());
}

TEST_F(BindingEditsTest, CheckBoxesBoundToBitsRebuildTheirBytes)
{
    UseScalars();
    const QList<QCheckBox*> boxes = form.CheckBoxes(3);
    // Box k shows bit k of the list "0,1,9", counting bit 0 as the top bit of the first byte; E840
    // sets bits 0, 1, 2, 4 and 9.
    binding->BindCheckBoxes(Bits, QStringLiteral("0,1,9"), boxes);
    ASSERT_TRUE(Read());
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[1]->isChecked());
    EXPECT_TRUE(boxes[2]->isChecked());

    boxes[0]->setChecked(false);
    // Bytes 0 and 1 are rebuilt from the boxes alone: byte 0 keeps only bit 1 (0x40), byte 1 only
    // bit 9 (0x40), so "4040", and bits 2 and 4 of E8 are lost.
    binding->StoreControls(Bits);
    // The covered bytes come from the check boxes alone: E8 loses bits 2 and 4 too.
    EXPECT_EQ(binding->request.Vars.Entry(Bits).Value, QStringLiteral("4040"));

    ASSERT_TRUE(binding->WriteVariables(false, true, QString::number(Bits)));
    ASSERT_TRUE(WaitFor([&] { return !binding->busy(); }));
    EXPECT_EQ(Sim().Get(Oid(".1.3.0"), {QStringLiteral("-Ox")}).remove(QLatin1Char(' ')).trimmed().toUpper(),
              QStringLiteral("4040"));
    ASSERT_TRUE(Sim().Set(Oid(".1.3.0"), QStringLiteral("x"), QStringLiteral("e840")).Ok());
}

TEST_F(BindingEditsTest, PortBitmapEditShowsAPortListAndStoresABitmap)
{
    UseScalars();
    auto* edit = form.Add<QLineEdit>();
    binding->BindEdits(Bitmap, QStringLiteral("%s"), edit);
    ASSERT_TRUE(Read());
    EXPECT_EQ(edit->text(), QStringLiteral("1-3,5"));

    struct Case {
        const char* typed;
        const char* stored;
    };
    // A list the bitmap cannot hold (port 9 of 8) leaves the bitmap as it was.
    for (const Case c : {Case {"1,2", "C0"}, Case {"9", "E8"}, Case {"all", "FF"}, Case {"5-3", "E8"}}) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the same bitmap, so a refused case shows E8 again.
        binding->request.Vars.Entry(Bitmap).Value = QStringLiteral("E8");
        edit->setText(QString::fromLatin1(c.typed));
        binding->StoreControls(Bitmap);
        EXPECT_EQ(binding->request.Vars.Entry(Bitmap).Value, QString::fromLatin1(c.stored));
    }

    // PrepareWrite empties the values first; the bitmap keeps its size all the same.
    edit->setText(QStringLiteral("2,4"));
    ASSERT_TRUE(binding->WriteVariables(false, true, QString::number(Bitmap)));
    ASSERT_TRUE(WaitFor([&] { return !binding->busy(); }));
    // "2,4" is 0101 0000, hex 50: still one byte though the values were emptied.
    EXPECT_EQ(Sim().Get(Oid(".1.2.0"), {QStringLiteral("-Ox")}).trimmed().toUpper(), QStringLiteral("50"));
    ASSERT_TRUE(Sim().Set(Oid(".1.2.0"), QStringLiteral("x"), QStringLiteral("e8")).Ok());
}

TEST_F(BindingEditsTest, OptionControlsShowLabelsAndStoreValues)
{
    UseScalars();
    auto* check = form.Add<QCheckBox>();
    auto* combo = form.Add<QComboBox>();
    auto* radio = form.Add<RadioGroup>();
    auto* label = form.Add<QLabel>();
    binding->BindControl(State, check);
    binding->BindComboBox(State, combo);
    binding->BindControl(State, radio);
    binding->BindControl(State, label);
    // Binding a combo box fills it from the option list at once, before any read.
    EXPECT_EQ(combo->count(), 2);  // filled at once
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(radio->Items(), QStringList({"disabled", "enabled"}));

    ASSERT_TRUE(Read());
    // Value 3, "enabled", checks the box.
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(combo->currentText(), QStringLiteral("enabled"));
    EXPECT_EQ(radio->ItemIndex(), 1);
    EXPECT_EQ(label->text(), QStringLiteral("enabled"));

    // Each binding of the variable stores in turn; the last one (the label) decides.
    binding->Unbind(State);
    binding->BindControl(State, check);
    struct Case {
        bool checked;
        const char* value;
    };
    for (const Case c : {Case {true, "enabled"}, Case {false, "disabled"}}) {
        check->setChecked(c.checked);
        binding->StoreControls(State);
        EXPECT_EQ(binding->request.Vars.Entry(State).Value, QString::fromLatin1(c.value));
    }
    binding->Unbind(State);
    binding->BindComboBox(State, combo);
    combo->setCurrentIndex(0);
    binding->StoreControls(State);
    EXPECT_EQ(binding->request.Vars.Entry(State).Value, QStringLiteral("disabled"));
    binding->Unbind(State);
    binding->BindControl(State, radio);
    radio->SetItemIndex(1);
    binding->StoreControls(State);
    EXPECT_EQ(binding->request.Vars.Entry(State).Value, QStringLiteral("enabled"));

    // Written as the value behind the label.
    radio->SetItemIndex(0);
    ASSERT_TRUE(binding->WriteVariables(false, true, QString::number(State)));
    ASSERT_TRUE(WaitFor([&] { return !binding->busy(); }));
    // Radio index 0 is "disabled", stored on the device as its value 2.
    EXPECT_EQ(Sim().Get(Oid(".1.4.0")), QStringLiteral("2"));
    ASSERT_TRUE(Sim().Set(Oid(".1.4.0"), QStringLiteral("i"), QStringLiteral("3")).Ok());
}

TEST_F(BindingEditsTest, MacAddressInSixEditsPadsShortBytes)
{
    UseScalars();
    const QList<QLineEdit*> edits = form.Edits(6);
    // Six two-digit hex fields, one byte per edit.
    binding->BindEdits(Mac, QStringLiteral("%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}"), edits[0], edits.mid(1));
    ASSERT_TRUE(Read());
    EXPECT_EQ(Texts(edits), QStringList({"00", "01", "02", "03", "04", "05"}));

    edits[0]->setText(QStringLiteral("A"));
    edits[1]->setText(QStringLiteral("0B"));
    edits[2]->clear();
    binding->StoreControls(Mac);
    // "A" is padded to "0A" and the empty third edit gives "00"; untouched edits keep 03, 04 and
    // 05.
    EXPECT_EQ(binding->request.Vars.Entry(Mac).Value, QStringLiteral("0A0B00030405"));
}

TEST_F(BindingEditsTest, PartsAndPrefixListsTakeTheirShareOfTheValue)
{
    UseScalars();
    // Byte 1 of the MAC as a number, bytes 2-3 as a two-byte number.
    auto* byte1 = form.Add<QLabel>();
    auto* word = form.Add<QLineEdit>();
    // Byte offset 1 read as one unsigned byte, so 01 shows as "1".
    binding->BindPart(Mac, 1, Syntax::ByteUInt, nullptr, byte1);
    // Offsets 2 and 3 read as one unsigned 16-bit number: 0x0203 = 2*256 + 3 = 515.
    binding->BindPart(Mac, 2, Syntax::WordUInt, nullptr, word);
    ASSERT_TRUE(Read());
    EXPECT_EQ(byte1->text(), QStringLiteral("1"));
    EXPECT_EQ(word->text(), QStringLiteral("515"));  // 02 03

    // Rebinding only the word keeps the byte1 label from storing over the value.
    binding->Unbind(Mac);
    binding->BindPart(Mac, 2, Syntax::WordUInt, nullptr, word);
    word->setText(QStringLiteral("65535"));
    binding->StoreControls(Mac);
    // 65535 is FFFF, written over bytes 2 and 3 and leaving the others as read.
    EXPECT_EQ(binding->request.Vars.Entry(Mac).Value, QStringLiteral("0001FFFF0405"));

    // A prefix list shows its label in the combo box and the rest in the second control.
    binding->request.Vars.AddEntry(QStringLiteral(BASE ".1.7"), QStringLiteral("Coded"), Syntax::DisplayString,
                                   Access::ReadWrite, &kPrefix);
    // AddEntry appends, so the new variable is the last one.
    const int coded = binding->request.Vars.Count() - 1;
    auto* combo = form.Add<QComboBox>();
    auto* rest = form.Add<QLineEdit>();
    // A prefix list needs a second control for the text after the prefix; without one the bind
    // raises -522.
    EXPECT_EQ(RaisedCode([&] { binding->BindComboBox(coded, combo); }), -522);
    binding->BindComboBox(coded, combo, rest);
    // The entry's Value holds the label form of "cd42", which LoadControls splits into combo text
    // and remainder.
    binding->request.Vars.Entry(coded).Value = kPrefix.ValueToLabel(QStringLiteral("cd42"));
    binding->LoadControls(coded);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Y-"));
    EXPECT_EQ(rest->text(), QStringLiteral("42"));
    combo->setCurrentIndex(0);
    rest->setText(QStringLiteral("7"));
    binding->StoreControls(coded);
    // Index 0 is "X-", so the label form "X-7" maps back to the value "ab7".
    EXPECT_EQ(kPrefix.LabelToValue(binding->request.Vars.Entry(coded).Value), QStringLiteral("ab7"));
}

TEST_F(BindingEditsTest, MalformedValuesFromTheDeviceGiveCatalogErrorsInTheStatusLine)
{
    struct Case {
        const char* what;
        UISnmpVar var;
        std::function<void(KvSNMPRequest2Edits&, Form&)> bind;
        const char* message;
        // An absent object reads as absent; a "(NULL)" value (an agent's NULL) in the
        // same controls fails with this text.
        int nullCode = 0;
    };
    const Case cases[] = {
        {"a bitmap shorter than the bound bits",
         {BASE ".3.2", "Short", Syntax::OctetString, Access::ReadWrite},
         [](KvSNMPRequest2Edits& b, Form& f) { b.BindCheckBoxes(0, QStringLiteral("0,9"), f.CheckBoxes(2)); },
         "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!"},
        {"an IP text that is not four numbers",
         {BASE ".3.1", "Inet", Syntax::InetAddress, Access::ReadWrite},
         [](KvSNMPRequest2Edits& b, Form& f) {
             const QList<QLineEdit*> e = f.Edits(4);
             b.BindEdits(0, kIpFormat, e[0], e.mid(1));
         },
         "Bad value of the associated SNMP variable's (partial) data!"},
        {"(NULL) under a part",
         {BASE ".9.9", "Missing", Syntax::Integer, Access::ReadWrite},
         [](KvSNMPRequest2Edits& b, Form& f) { b.BindPart(0, 1, Syntax::ByteUInt, nullptr, f.Add<QLabel>()); },
         "(SNMP) Variable does not exist!", -519},
        {"(NULL) in a check box of a number",
         {BASE ".9.9", "Missing", Syntax::Integer, Access::ReadWrite},
         [](KvSNMPRequest2Edits& b, Form& f) { b.BindControl(0, f.Add<QCheckBox>()); },
         "(SNMP) Variable does not exist!", -517},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs in asynchronous and synchronous mode, each with a new Form and a binding
        // holding just this one variable at position 0.
        for (const bool synchronous : {false, true}) {
            Form f;
            binding = std::make_unique<KvSNMPRequest2Edits>(&f.window);
            binding->SetStatusTarget(static_cast<QStatusBar*>(f.status));
            binding->synchronous = synchronous;
            binding->request.Vars.AddEntry(QString::fromLatin1(c.var.Oid), QString::fromLatin1(c.var.Label), c.var.Type,
                                           c.var.Access);
            binding->request.Vars.Name = QStringLiteral("Odd");
            c.bind(*binding, f);
            DialogRecorder dialogs;
            binding->ReadVariables();
            ASSERT_TRUE(WaitFor([&] { return !binding->busy(); }));
            // Only the part before " Request:" is compared, so the line's variable name and time
            // do not matter.
            EXPECT_EQ(f.status->SimpleText().section(QStringLiteral(" Request:"), 0, 0),
                      QStringLiteral("Get: ") + QString::fromLatin1(c.message));
            // The error goes to the status line and not to a dialog.
            EXPECT_EQ(dialogs.Count(), 0);
            // Only the two "(NULL)" cases set nullCode; they load the value directly and expect
            // the raised code.
            if (c.nullCode) {
                binding->request.Vars.Entry(0).Value = QStringLiteral("(NULL)");
                EXPECT_EQ(RaisedCode([&] { binding->LoadControls(0); }), c.nullCode);
            }
        }
    }
}

TEST_F(BindingEditsTest, BindingMistakesRaiseTheCatalogErrors)
{
    UseScalars();
    auto* combo = form.Add<QComboBox>();
    auto* radio = form.Add<RadioGroup>();
    auto* button = form.Add<QPushButton>();
    const QList<QLineEdit*> edits = form.Edits(3);
    struct Case {
        const char* what;
        std::function<void()> call;
        int code;
    };
    // Each call must raise its code and bind nothing; the last two checks confirm that for Ip and
    // Level.
    const Case cases[] = {
        {"combo box without option list", [&] { binding->BindComboBox(Level, combo); }, -520},
        {"radio group without option list", [&] { binding->BindControl(Level, radio); }, -520},
        {"a button", [&] { binding->BindControl(Level, button); }, -521},
        {"three edits for an IP address", [&] { binding->BindEdits(Ip, kIpFormat, edits[0], edits.mid(1)); }, -522},
        {"check boxes for more bits", [&] { binding->BindCheckBoxes(Bits, QStringLiteral("0,1,2"), {}); }, -522},
        {"a bad format", [&] { binding->BindEdits(Name, QStringLiteral("%q"), edits[0]); }, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaisedCode(c.call), c.code) << c.what;
    EXPECT_TRUE(binding->BoundControls(Ip).isEmpty());
    EXPECT_TRUE(binding->BoundControls(Level).isEmpty());
}

TEST_F(BindingEditsTest, UnbindGivesTheControlsTheirHandlersBack)
{
    UseScalars();
    const QList<QLineEdit*> edits = form.Edits(2);
    // Binding sets Change and Exit handlers on both edits.
    binding->BindEdits(Level, QStringLiteral("%i{n0x100}%i{n0x100}"), edits[0], {edits[1]});
    EXPECT_TRUE(Handler(edits[0], EventKind::Change));
    EXPECT_TRUE(Handler(edits[1], EventKind::Exit));
    auto* combo = form.Add<QComboBox>();
    int clicks = 0;
    // A handler set before the bind; the binding must pass the event on to it while it is bound.
    SetHandler(combo, EventKind::Change, [&](QWidget*) { ++clicks; });
    binding->BindComboBox(State, combo);
    FireEvent(combo, EventKind::Change);
    EXPECT_EQ(clicks, 1);  // passed on while bound

    // Unbind removes the binding's handlers and constraints and gives the combo box back its own
    // handler, so the next event still counts a click.
    binding->Unbind(Level);
    binding->Unbind(State);
    for (auto* e : edits) {
        EXPECT_FALSE(Handler(e, EventKind::Change));
        EXPECT_FALSE(Handler(e, EventKind::Exit));
    }
    EXPECT_EQ(binding->Constraints().Count(), 0);
    EXPECT_TRUE(binding->BoundControls(Level).isEmpty());
    FireEvent(combo, EventKind::Change);
    EXPECT_EQ(clicks, 2);
}

TEST_F(BindingEditsTest, EditWithCheckRunsTheCheckOnExit)
{
    UseScalars();
    auto* edit = form.Add<QLineEdit>();
    int checks = 0;
    // The check runs when focus leaves the edit, not when it is loaded by a read.
    binding->BindEditWithCheck(Name, QStringLiteral("%s{Z}"), edit, [&](QLineEdit*) {
        ++checks;
        return true;
    });
    ASSERT_TRUE(Read());
    EXPECT_EQ(edit->text(), QStringLiteral("sw1"));
    FireEvent(edit, EventKind::Exit);
    EXPECT_EQ(checks, 1);
}

TEST_F(BindingEditsTest, HooksRunInTheirPlaces)
{
    UseScalars();
    QStringList calls;
    binding->SetBeforeReadHook([&] { calls << QStringLiteral("before-read"); });
    binding->SetAfterReadHook([&] { calls << QStringLiteral("after-read"); });
    binding->SetBeforeWriteHook([&] { calls << QStringLiteral("before-write"); });
    binding->SetAfterWriteHook([&] { calls << QStringLiteral("after-write"); });
    auto* label = form.Add<QLabel>();
    binding->BindControl(Name, label);
    ASSERT_TRUE(Read());
    EXPECT_EQ(label->text(), QStringLiteral("sw1"));
    ASSERT_TRUE(binding->WriteVariables(false, true, QString::number(Name)));
    ASSERT_TRUE(WaitFor([&] { return !binding->busy(); }));
    // One read and one write give four calls, each hook around its own operation.
    EXPECT_EQ(calls, QStringList({"before-read", "after-read", "before-write", "after-write"}));
}

TEST_F(BindingEditsTest, RowsOfASlowWalkShowWhileItRuns)
{
    // A second simulator with the same data that delays each answer by 300 ms, so a walk spans
    // several event-loop turns.
    SimProcess::Options options;
    options.dataFiles = {QStringLiteral(TRX_SOURCE_DIR "/tests/data/binding.snmprec")};
    options.extraArgs = {QStringLiteral("--delay-ms"), QStringLiteral("300")};
    SimProcess slow(options);
    ASSERT_TRUE(slow.Start()) << slow.Error().toStdString();
    // The port is set before the binding is made, so the new binding talks to the slow simulator.
    SessionDefaults.Device.Port = slow.Port();
    binding = std::make_unique<KvSNMPRequest2Edits>(&form.window);
    UseTable();
    auto* list = form.Add<ListView>();
    binding->AttachListView(list);
    binding->ReadVariables();
    ASSERT_TRUE(WaitFor([&] { return list->ItemCount() >= 1; }));
    // Rows appear as the walk receives them: one row is listed while the binding is still busy.
    EXPECT_TRUE(binding->busy());  // the first row is there before the walk ends
    EXPECT_TRUE(WaitFor([&] { return !binding->busy(); }));
    EXPECT_EQ(list->ItemCount(), 3);
}

TEST_F(BindingEditsTest, ClickDuringAWalkThatDestroysTheBindingIsSafe)
{
    UseTable();
    auto* list = form.Add<ListView>();
    binding->AttachListView(list);
    // In synchronous mode ReadVariables processes events while it walks, so the posted reset below
    // runs inside that call.
    binding->synchronous = true;
    // A posted event stands for the click that closes the window during the walk.
    QTimer::singleShot(0, &form.window, [&] { binding.reset(); });
    binding->ReadVariables();
    // The binding was destroyed during the read, yet at least one row was listed.
    EXPECT_FALSE(binding);
    EXPECT_GE(list->ItemCount(), 1);
    EXPECT_FALSE(list->OnSelectItem());  // the list view got its own handler back
    // Selecting must reach neither the destroyed binding nor any handler of it.
    list->SetSelected(0);
}

} // namespace
