/*
 * Tests KvEditConstraint, which attaches a format such as "%i{n1x65535l5}" to line edits.
 * ParseFormat turns the format into an _EditConstraint_s. A Change handler filters every text the
 * edit receives, and an Exit handler checks the text when the focus leaves. On failure the Exit
 * handler shows a message, restores the remembered text and takes the focus back. Handlers
 * installed before attaching are chained and may veto by setting the tag to -1. The fixture
 * provides four edits in an active window, records dialogs, and counts beeps for refused keys.
 */
#include "platform/Application.h"
#include "platform/ControlEvents.h"
#include "platform/KvException.h"
#include "platform/Tag.h"
#include "support/DialogRecorder.h"
#include "support/WaitFor.h"
#include "validation/KvEditConstraint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Types like a user: one key press per character at the cursor.
void Type(QLineEdit* edit, const QString& text)
{
    for (QChar c : text) {
        // Key code 0 with a text makes the edit insert the character at the cursor, as typing
        // does; setText would bypass the cursor path.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// Fails the test if f accepts the format. A refusal must be a KvException with this exact message
// and help context -2.
void ExpectBadFormat(const std::function<void()>& f, const QString& what)
{
    try {
        f();
        ADD_FAILURE() << "accepted " << what.toStdString();
    } catch (const KvException& e) {
        EXPECT_EQ(e.Message(), " Bad format specifier of edit's constraint!") << what.toStdString();
        EXPECT_EQ(e.HelpContext(), -2) << what.toStdString();
    }
}

// A window of four edits in tab order, shown and active, with its constraint manager.
class EditConstraint : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAppTitle(QStringLiteral("TRX-5504L"));
        window = std::make_unique<QWidget>();
        auto layout = new QVBoxLayout(window.get());
        for (int i = 0; i < 4; ++i) {
            auto edit = new QLineEdit(window.get());
            edit->setObjectName(QStringLiteral("edit%1").arg(i));
            layout->addWidget(edit);
            edits << edit;
        }
        window->show();
        // Focus changes, and so Exit checks, only happen in an active window.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
        constraint = std::make_unique<KvEditConstraint>(window.get(), true);
    }

    void TearDown() override
    {
        // The constraint is destroyed before the window, and then queued events are delivered, so
        // none of them reaches the next test.
        constraint.reset();
        window.reset();
        ProcessMessages();
    }

    bool Focus(QLineEdit* edit)
    {
        edit->setFocus(Qt::TabFocusReason);
        return WaitFor([edit] { return edit->hasFocus(); }, 2000);
    }

    // Puts the text into a focused edit and leaves it for the next one.
    void Leave(QLineEdit* edit, const QString& text, QLineEdit* next)
    {
        ASSERT_TRUE(Focus(edit));
        edit->setText(text);
        // Moving the focus fires the Exit check. Processing events lets the check and any message
        // box run before the caller inspects the results.
        next->setFocus(Qt::TabFocusReason);
        ProcessMessages();
    }

    DialogRecorder dialogs;
    std::unique_ptr<QWidget> window;
    QList<QLineEdit*> edits;
    std::unique_ptr<KvEditConstraint> constraint;
};

TEST_F(EditConstraint, ParsesFormats)
{
    // The columns hold what ParseFormat should produce. For example, "%i{n1x65535l5}" yields
    // minimum 1, maximum 65535 and length 5. The defaults follow the conversion: %i spans the
    // 32-bit signed range, %u goes from 0 to 4294967295, and %n goes from 0 to 2147483648.
    struct {
        const char* format;
        char conversion;
        int length;
        int flags;
        double minimum, maximum;
        AddressKind kind;
        char exitChar;
        bool useCheck;
    } const cases[] = {
        {"%s", 's', 0, 0, 0, 0, akNone, 0, false},
        {"%s{l32}", 's', 32, 0, 0, 0, akNone, 0, false},
        {"%s{l4f}", 's', 4, lfFixed, 0, 0, akNone, 0, false},
        {"%h{l32f}", 'h', 32, lfFixed, 0, 0, akNone, 0, false},
        {"%i{n1x65535l5}", 'i', 5, 0, 1, 65535, akNone, 0, false},
        {"%i{n0x65535l5a}", 'i', 5, lfAutoAdvance, 0, 65535, akNone, 0, false},
        {"%i{n-1x255l3}", 'i', 3, 0, -1, 255, akNone, 0, false},
        {"%i{n1x4094}", 'i', 0, 0, 1, 4094, akNone, 0, false},
        {"%i{}", 'i', 0, 0, -2147483648.0, 2147483647.0, akNone, 0, false},
        {"%u", 'u', 0, 0, 0, 4294967295.0, akNone, 0, false},
        {"%n,", 'n', 0, 0, 0, 2147483648.0, akNone, 0, false},
        {"%n.{l4fn1x9}", 'n', 4, lfFixed, 1, 9, akNone, 0, false},
        {"%s{l32n}", 's', 32, lfNotEmpty, 0, 0, akNone, 0, false},
        {"%s{l8anf}", 's', 8, lfAutoAdvance | lfNotEmpty | lfFixed, 0, 0, akNone, 0, false},
        {"%s{l3l5}", 's', 5, 0, 0, 0, akNone, 0, false},  // a later modifier wins
        {"%f{n-0.5x1.5}", 'f', 0, 0, -0.5, 1.5, akNone, 0, false},
        {"%i{n0x255l3ae.}", 'i', 3, lfAutoAdvance, 0, 255, akNone, '.', false},
        {"%s{I}", 's', 0, 0, 0, 0, akIPv4, 0, false},
        {"%s{Im}", 's', 0, 0, 0, 0, akIPv4Multicast, 0, false},
        {"%h{I6}", 'h', 0, 0, 0, 0, akIPv6, 0, false},
        {"%h{I6m}", 'h', 0, 0, 0, 0, akIPv6Multicast, 0, false},
        {"%s{l17M}", 's', 17, 0, 0, 0, akMac, 0, false},
        {"%s{Mm}", 's', 0, 0, 0, 0, akMacMulticast, 0, false},
        {"%s{Mu}", 's', 0, 0, 0, 0, akMacUnicast, 0, false},
        {"%i{Z}", 'i', 0, 0, -2147483648.0, 2147483647.0, akNone, 0, true},
    };
    for (const auto& c : cases) {
        // A fresh struct for each case, so no field carries over from the previous format.
        _EditConstraint_s e;
        KvEditConstraint::ParseFormat(QString::fromLatin1(c.format), e);
        SCOPED_TRACE(c.format);
        EXPECT_EQ(e.conversion, QLatin1Char(c.conversion));
        EXPECT_EQ(e.length, c.length);
        EXPECT_EQ(e.lengthFlags, c.flags);
        EXPECT_DOUBLE_EQ(e.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(e.maximum, c.maximum);
        EXPECT_EQ(e.addressKind, c.kind);
        EXPECT_EQ(e.exitChar, c.exitChar ? QChar(QLatin1Char(c.exitChar)) : QChar());
        EXPECT_EQ(e.useCheck, c.useCheck);
    }
    _EditConstraint_s wide;
    // The character after %n becomes the delimiter, and w sets the width.
    KvEditConstraint::ParseFormat("%n;{w120}", wide);
    EXPECT_EQ(wide.delimiter, QLatin1Char(';'));
    EXPECT_EQ(wide.width, 120);
}

TEST_F(EditConstraint, RefusesMalformedFormatsAndAttachesNothing)
{
    // The refused formats include an unknown conversion, a missing "%", unbalanced braces,
    // modifiers without their numbers, a blank inside the braces, and a %n without a delimiter.
    const char* const formats[] = {"%q",  "s{l3}",  "%s{l3",  "%s{k3}", "%s{l}",  "",       "%",     "%n",
                                   "%sx", "%s{",    "%s}",    "%s{w}",  "%i{n}",  "%i{x}",  "%s{e}", "%s{Il3}",
                                   "%s{M6}", "%n,l3", "%i{n1x}", "%s{ l3}"};
    for (const char* f : formats) {
        ExpectBadFormat([&] { constraint->Attach(QString::fromLatin1(f), edits[0]); }, QString::fromLatin1(f));
        // A refused format leaves no entry and installs no Change handler.
        EXPECT_EQ(constraint->Count(), 0) << f;
        EXPECT_FALSE(Handler(edits[0], EventKind::Change)) << f;
    }
    // A compound format is refused whole, also when only its last piece is bad or the
    // number of pieces and edits differ.
    ExpectBadFormat([&] { constraint->AttachList("%i{l3}%i{l3}%q", edits.mid(0, 3)); }, "bad last piece");
    ExpectBadFormat([&] { constraint->AttachList("%i{l3}%i{l3}", edits); }, "two pieces, four edits");
    EXPECT_EQ(constraint->Count(), 0);
}

TEST_F(EditConstraint, AttachSetsWidthAndKeepsOneEntryPerEdit)
{
    constraint->Attach("%s{w120}", edits[0]);
    // The w modifier sets the widget's width directly.
    EXPECT_EQ(edits[0]->width(), 120);
    EXPECT_EQ(KvEditConstraint::SplitCompound("%i{n0x255l3a}%i{n0x255l3a}%s"),
              QStringList({"%i{n0x255l3a}", "%i{n0x255l3a}", "%s"}));

    int ownChanges = 0;
    // The edit's own handler is installed before attaching; the constraint saves it and chains to
    // it.
    SetHandler(edits[1], EventKind::Change, [&](QWidget*) { ++ownChanges; });
    constraint->Attach("%s", edits[1]);
    constraint->Attach("%i{l3}", edits[1]);
    // Attaching to edits[1] again replaces its entry, so the count is 2 (edits[0] and edits[1]).
    // The later format "%i{l3}" is the one used.
    EXPECT_EQ(constraint->Count(), 2);
    ASSERT_NE(constraint->FindEntry(edits[1]), nullptr);
    EXPECT_EQ(constraint->FindEntry(edits[1])->conversion, QLatin1Char('i'));
    EXPECT_EQ(constraint->FindEntry(edits[2]), nullptr);

    edits[1]->setText("1a");
    EXPECT_EQ(edits[1]->text(), "1");
    EXPECT_EQ(ownChanges, 1);  // the handler saved at the first attachment, with the clean text

    // Detaching removes both the filter and the entry; the edit's own handler keeps running.
    constraint->Detach(edits[1]);
    EXPECT_EQ(constraint->Count(), 1);
    edits[1]->setText("1a");
    EXPECT_EQ(edits[1]->text(), "1a");
    EXPECT_EQ(ownChanges, 2);
}

TEST_F(EditConstraint, FiltersEveryChange)
{
    struct {
        const char* format;
        const char* typed;
        const char* result;
        bool beeps;
    } const cases[] = {
        {"%i{n1x65535l5}", "-5", "-5", false},
        {"%i", "1-2a3", "123", true},
        {"%i", "x-1", "-1", true},  // once x is gone, "-" is first
        {"%u", "-12", "12", true},
        {"%f", "-1.2.3-", "-1.23", true},
        {"%h", "0aG9fz", "0a9f", true},
        {"%n,", ",1,,2,", "1,2,", true},
        {"%n.{l4}", "10.0.0.1.5", "10.0.0.1.5", false},  // l counts numbers here
        {"%s", "any text!", "any text!", false},
        {"%s{l4}", "abcdef", "abcd", false},  // the length limit refuses silently
        {"%i{l3}", "12a345", "123", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.typed);
        edits[0]->clear();
        constraint->Attach(QString::fromLatin1(c.format), edits[0]);
        // Beeps are counted before typing; a beep means at least one character was refused.
        const int beeps = BeepCount();
        Type(edits[0], QString::fromLatin1(c.typed));
        EXPECT_EQ(edits[0]->text(), QString::fromLatin1(c.result));
        EXPECT_EQ(BeepCount() > beeps, c.beeps);
    }
}

TEST_F(EditConstraint, ProgramTextsAreFilteredButNotCut)
{
    // Text set by the program is filtered, but not cut to the length limit. The placeholders
    // "(NOTDONE)" and "(NULL)" are left as they are.
    constraint->Attach("%i{n0x255l3a}", edits[0]);
    edits[0]->setText("12ab3");
    EXPECT_EQ(edits[0]->text(), "123");
    edits[0]->setText("(NOTDONE)");
    EXPECT_EQ(edits[0]->text(), "(NOTDONE)");
    edits[0]->setText("(NULL)");
    EXPECT_EQ(edits[0]->text(), "(NULL)");

    // Typing into a placeholder: a number field keeps the digit, a text field longer
    // than its limit takes nothing more.
    edits[0]->end(false);
    Type(edits[0], "7");
    EXPECT_EQ(edits[0]->text(), "7");
    edits[0]->selectAll();
    Type(edits[0], "250");
    EXPECT_EQ(edits[0]->text(), "250");
    // A text field already past its 3-character limit refuses more characters, but backspace still
    // shortens it.
    constraint->Attach("%s{l3}", edits[2]);
    edits[2]->setText("(NULL)");
    edits[2]->end(false);
    Type(edits[2], "x");
    EXPECT_EQ(edits[2]->text(), "(NULL)");
    edits[2]->backspace();
    EXPECT_EQ(edits[2]->text(), "(NULL");  // deleting is always possible

    // A long text (near QLineEdit's own limit) is cleaned in one go, without deep recursion.
    constraint->Attach("%i", edits[1]);
    // 30000 letters followed by "42" must end as "42".
    edits[1]->setText(QString(30000, QLatin1Char('x')) + "42");
    EXPECT_EQ(edits[1]->text(), "42");
}

TEST_F(EditConstraint, CursorStaysWhereTheUserTypes)
{
    constraint->Attach("%i{l5}", edits[0]);
    Type(edits[0], "1234");
    // A character is refused where it was typed and the cursor stays put; an accepted digit moves
    // the cursor one place.
    edits[0]->setCursorPosition(2);
    Type(edits[0], "x");
    EXPECT_EQ(edits[0]->text(), "1234");
    EXPECT_EQ(edits[0]->cursorPosition(), 2);
    Type(edits[0], "9");
    EXPECT_EQ(edits[0]->text(), "12934");
    EXPECT_EQ(edits[0]->cursorPosition(), 3);
    Type(edits[0], "5");  // over the limit: refused where it was typed
    EXPECT_EQ(edits[0]->text(), "12934");
    EXPECT_EQ(edits[0]->cursorPosition(), 3);
}

TEST_F(EditConstraint, SavedChangeHandlerSeesOnlyCleanTexts)
{
    QStringList seen;
    // The handler is installed before attaching, so it only ever receives filtered texts. The list
    // pins down what it sees while "1a2" is typed and the edit is then cleared.
    SetHandler(edits[0], EventKind::Change, [&](QWidget* w) { seen << static_cast<QLineEdit*>(w)->text(); });
    constraint->Attach("%u", edits[0]);
    Type(edits[0], "1a2");
    edits[0]->clear();
    EXPECT_EQ(seen, QStringList({"1", "1", "12"}));
}

TEST_F(EditConstraint, AutoAdvanceAndTheTagVeto)
{
    // Four fields, each 0 to 255 with three characters and auto-advance, like the four numbers of
    // an IPv4 address.
    constraint->AttachList("%i{n0x255l3a}%i{n0x255l3a}%i{n0x255l3a}%i{n0x255l3a}", edits);
    ASSERT_TRUE(Focus(edits[0]));
    // Two digits keep the focus; the third digit fills the length and moves on.
    Type(edits[0], "19");
    ProcessMessages();
    EXPECT_TRUE(edits[0]->hasFocus());
    Type(edits[0], "2");
    EXPECT_TRUE(WaitFor([&] { return edits[1]->hasFocus(); }));

    // A chained change handler that sets the tag to -1 keeps the focus where it is.
    constraint->Detach(edits[1]);
    SetHandler(edits[1], EventKind::Change, [](QWidget* w) { SetTag(w, -1); });
    constraint->Attach("%i{n0x255l3a}", edits[1]);
    Type(edits[1], "168");
    // The focus must stay for the whole 200 ms.
    EXPECT_FALSE(WaitFor([&] { return !edits[1]->hasFocus(); }, 200));
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(EditConstraint, ExitCharacterMovesOn)
{
    // e. makes "." the exit character: typing it moves the focus on and the "." itself is not
    // kept.
    constraint->AttachList("%i{n0x255e.}%i{n0x255e.}%i{n0x255e.}%i{n0x255e.}", edits);
    ASSERT_TRUE(Focus(edits[0]));
    const int beeps = BeepCount();
    Type(edits[0], "192.");
    EXPECT_EQ(edits[0]->text(), "192");
    EXPECT_TRUE(WaitFor([&] { return edits[1]->hasFocus(); }));
    EXPECT_EQ(BeepCount(), beeps);  // the exit character is no mistake
    Type(edits[1], "168.");
    EXPECT_TRUE(WaitFor([&] { return edits[2]->hasFocus(); }));
    EXPECT_EQ(edits[1]->text(), "168");
}

TEST_F(EditConstraint, ExitChecksShowTheMessageAndRestore)
{
    struct {
        const char* format;
        const char* text;
        const char* message;  // nullptr: accepted
    } const cases[] = {
        // The remembered text that a failure puts back is "7", or "77" for a text field.
        {"%i{n1x65535l5}", "-5", " Please enter a number between 1 and 65535!"},
        {"%i{n1x65535l5}", "65535", nullptr},
        {"%i", "-2147483648", nullptr},
        {"%u", "4294967296", " Please enter a number between 0 and 4294967295!"},
        {"%f{n0.5x1.5}", "2", " Please enter a number between 0.5 and 1.5!"},
        {"%f", "-1.5", nullptr},
        {"%s{l4f}", "abc", " Please enter a string whose length is 4!"},
        {"%s{l4f}", "", nullptr},
        {"%s{l32n}", "", " Empty value is not allowed!"},
        {"%h{l4f}", "abc", " Please enter a hex string whose length is 4!"},
        {"%s{l3}", "abcdef", " Please enter a string whose length is less than 3!"},  // set by the program
        {"%h{l2}", "abcdef", " Please enter a hex string whose length is less than 2!"},
        {"%s{I}", "10.1.2.300", " Please enter a valid IP address!"},
        {"%s{I}", "10.1.2", " Please enter a valid IP address!"},
        {"%s{I}", "10.1.2.3", nullptr},
        {"%s{Im}", "239.1.1.1", nullptr},
        {"%s{Im}", "240.1.1.1", " Please enter a valid multicast IP address!"},
        {"%h{I6}", "0123456789abcdef0123456789ABCDEF", nullptr},
        {"%h{I6}", "0123", " Please enter a valid IPV6 address!"},
        {"%h{I6m}", "00000000000000000000000000000001", " Please enter a valid multicast IPV6 address!"},
        {"%s{M}", "00-01-02-03-04", " Please enter a valid MAC address!"},
        {"%s{Mm}", "00-01-02-03-04-05", " Please enter a valid multicast MAC address!"},
        {"%s{Mu}", "01-00-5E-00-00-01", " Please enter a valid unicast MAC address!"},
        {"%n,{l3}", "1,2,3,4",
         " Please enter a delimited number string with delimiter ','.\nHere,the count of the number is less than 3!"},
        {"%n,{l2f}", "1", " Please enter a delimited number string with delimiter ','.\nHere,the count of the number is equal to 2!"},
        {"%n,{x10}", "5,11", " Please enter a delimited number string with delimiter ','.\nHere,each number is between 0 and 10!"},
        {"%n,{n-5x10}", "0,10", nullptr},
        {"%n,", "99999999999", " Please enter a delimited number string with delimiter ','.\nHere,each number is between 0 and 2147483648!"},
        {"%n.{l4f}", "10.0.0.1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        dialogs.Clear();
        edits[0]->clear();
        constraint->Attach(QString::fromLatin1(c.format), edits[0]);
        // The remembered text is set directly, so each failure case can show that exactly this
        // text comes back.
        const QString old = QString::fromLatin1(c.format).startsWith("%s") ? "77" : "7";
        constraint->FindEntry(edits[0])->rememberedText = old;
        Leave(edits[0], QString::fromLatin1(c.text), edits[1]);
        // A failure shows one OK box titled with the application title and owned by the window. It
        // then restores the remembered text and takes the focus back. For example, "4294967296"
        // under %u is one more than the maximum.
        if (c.message) {
            ASSERT_EQ(dialogs.Count(), 1);
            EXPECT_EQ(dialogs.LastText(), QString::fromLatin1(c.message));
            EXPECT_EQ(dialogs.LastTitle(), "TRX-5504L");
            EXPECT_EQ(dialogs.Seen().back().owner, window.get());
            EXPECT_EQ(dialogs.Seen().back().buttons, DialogButtons::Ok);
            EXPECT_EQ(edits[0]->text(), old);
            EXPECT_TRUE(WaitFor([&] { return edits[0]->hasFocus(); }));
        } else {
            EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
            EXPECT_EQ(edits[0]->text(), QString::fromLatin1(c.text));
            // Accepted texts are remembered; an empty one is not.
            EXPECT_EQ(constraint->FindEntry(edits[0])->rememberedText, *c.text ? QString::fromLatin1(c.text) : old);
            EXPECT_TRUE(edits[1]->hasFocus());
        }
    }
}

TEST_F(EditConstraint, AddressChecks)
{
    struct {
        AddressKind kind;
        const char* text;
        bool valid;
    } const cases[] = {
        {akIPv4, "0.0.0.0", true},           {akIPv4, "255.255.255.255", true}, {akIPv4, "256.1.1.1", false},
        {akIPv4, "1.2.3.4.5", false},        {akIPv4, "1..3.4", false},         {akIPv4, "a.b.c.d", false},
        {akIPv4, "1.2.3.-4", false},         {akIPv4, "001.002.003.004", true}, {akIPv4, "0001.002.003.0004", false},
        {akIPv4, "99999999999.1.1.1", false},
        {akIPv4Multicast, "224.0.0.1", true}, {akIPv4Multicast, "223.255.255.255", false},
        {akIPv6, "0123456789abcdef0123456789abcdef", true}, {akIPv6, "0123456789abcdef0123456789abcde", false},
        {akIPv6, "0123:4567:89ab:cdef:0123:4567:89ab", false},
        {akIPv6Multicast, "FF020000000000000000000000000001", true},
        {akMac, "00-01-02-03-04-05", true},  {akMac, "000102030405", true},     {akMac, "00.01.02.03.04.05", true},
        {akMac, "00-01.02-03-04-05", false}, {akMac, "00-01-02-03-04-0G", false}, {akMac, "0-01-02-03-04-055", false},
        {akMac, "00:01:02:03:04:05", true},  {akMac, "0001.0203.0405", true},     {akMac, "0001-0203-0405", false},
        {akMac, "00:01:02:03:04:05:", false},
        {akMacMulticast, "01-00-5E-00-00-01", true}, {akMacMulticast, "01-00-00-00-00-00", false},
        {akMacMulticast, "FF-FF-FF-FF-FF-FF", false}, {akMacMulticast, "ff-ff-ff-ff-ff-fe", true},
        {akMacMulticast, "03000000000F", true},
        {akMacUnicast, "00-01-02-03-04-05", true}, {akMacUnicast, "00-00-00-00-00-00", false},
        {akMacUnicast, "0A0000000001", true},        {akMacUnicast, "0B0000000001", false},
    };
    // The address checks are called directly here, without an edit. IPv4 parts may have up to
    // three digits with leading zeros. IPv6 is 32 hex digits without colons. A MAC address must
    // use the same separator throughout.
    for (const auto& c : cases)
        EXPECT_EQ(KvEditConstraint::IsValidAddress(c.kind, QString::fromLatin1(c.text)), c.valid)
            << int(c.kind) << " " << c.text;
}

// A MAC address typed with separators is shown, and later sent, as its twelve digits once
// the field is left; a text that is no MAC address keeps the field's message.
TEST_F(EditConstraint, SeparatedMacAddressesBecomeTheirTwelveDigits)
{
    const struct {
        const char* format;
        const char* typed;
        const char* shown;   // null: refused with a message, the old text back
    } cases[] = {
        {"%s{M}", "00-11-22-33-44-55", "001122334455"},
        {"%s{M}", "00:11:22:33:44:55", "001122334455"},
        {"%s{M}", "00.11.22.33.44.55", "001122334455"},
        {"%s{M}", "0011.2233.4455", "001122334455"},
        {"%s{M}", "001122334455", "001122334455"},
        {"%s{Mu}", "00:11:22:33:44:55", "001122334455"},
        {"%s{Mm}", "01:00:5e:00:00:01", "01005e000001"},
        {"%s{M}", "00-11:22-33-44-55", nullptr},
        {"%s{M}", "00_11_22_33_44_55", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.typed);
        dialogs.Clear();
        edits[0]->clear();
        constraint->Attach(QString::fromLatin1(c.format), edits[0]);
        // A remembered text unlike every case, so a refusal can be recognised when it comes back.
        constraint->FindEntry(edits[0])->rememberedText = QStringLiteral("AAAAAAAAAAAA");
        Leave(edits[0], QString::fromLatin1(c.typed), edits[1]);
        if (c.shown) {
            EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
            EXPECT_EQ(edits[0]->text(), QLatin1String(c.shown));
            EXPECT_EQ(constraint->FindEntry(edits[0])->rememberedText, QLatin1String(c.shown));
        } else {
            EXPECT_EQ(dialogs.Count(), 1);
            EXPECT_EQ(edits[0]->text(), "AAAAAAAAAAAA");
        }
    }
}

TEST_F(EditConstraint, FailedFieldTakesTheFocusBackAlone)
{
    // Both fields refuse an empty text: the one the focus went to must not complain in
    // turn when the focus is taken back from it.
    constraint->Attach("%s{l8n}", edits[0]);
    // Both fields refuse an empty text.
    constraint->Attach("%s{l8n}", edits[1]);
    ASSERT_TRUE(Focus(edits[0]));
    edits[1]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(WaitFor([&] { return edits[0]->hasFocus(); }));
    // The 100 ms pause lets any late second message box appear.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_TRUE(edits[0]->hasFocus());
}

TEST_F(EditConstraint, FieldNeverAcceptedIsEmptied)
{
    constraint->Attach("%i{n1x9}", edits[2]);
    // The field has never accepted a text, so its remembered text is empty and a failure leaves
    // the field empty.
    Leave(edits[2], "77", edits[3]);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(edits[2]->text(), "");
    EXPECT_TRUE(WaitFor([&] { return edits[2]->hasFocus(); }));
}

TEST_F(EditConstraint, RemembersAcceptedTexts)
{
    constraint->Attach("%i{n1x9}", edits[0]);
    Leave(edits[0], "5", edits[1]);
    EXPECT_EQ(dialogs.Count(), 0);
    // The refused "77" brings back the last accepted "5".
    Leave(edits[0], "77", edits[1]);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(edits[0]->text(), "5");
    EXPECT_TRUE(WaitFor([&] { return edits[0]->hasFocus(); }));

    edits[1]->setText("3");
    constraint->Attach("%i", edits[1]);
    // Remember stores the edit's current text, "3", as the text to restore.
    constraint->Remember(edits[1]);
    EXPECT_EQ(constraint->FindEntry(edits[1])->rememberedText, "3");

    // Without rememberAccepted only Remember sets the text that comes back.
    KvEditConstraint forgetful(window.get(), false);
    forgetful.Attach("%i{n1x9}", edits[2]);
    Leave(edits[2], "4", edits[3]);
    EXPECT_EQ(forgetful.FindEntry(edits[2])->rememberedText, "");
}

TEST_F(EditConstraint, ExitHandlerChainAndVeto)
{
    int exits = 0;
    SetHandler(edits[0], EventKind::Exit, [&](QWidget*) { ++exits; });
    constraint->Attach("%i{n1x9}", edits[0]);
    // An accepted text runs the chained Exit handler. An empty text is skipped entirely, and a
    // refused text does not reach the handler.
    Leave(edits[0], "4", edits[1]);
    EXPECT_EQ(exits, 1);
    Leave(edits[0], "", edits[1]);  // empty and allowed: nothing runs
    Leave(edits[0], "12", edits[1]);  // refused: the handler is not called
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dialogs.Count(), 1);
    ASSERT_TRUE(WaitFor([&] { return edits[0]->hasFocus(); }));

    // A handler that vetoes with tag -1: the remembered text comes back silently.
    dialogs.Clear();
    // A vetoing Exit handler restores the remembered text without any message and leaves the
    // remembered text unchanged.
    SetHandler(edits[2], EventKind::Exit, [](QWidget* w) { SetTag(w, -1); });
    constraint->Attach("%i", edits[2]);
    constraint->FindEntry(edits[2])->rememberedText = "8";
    Leave(edits[2], "6", edits[3]);
    EXPECT_EQ(edits[2]->text(), "8");
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_EQ(constraint->FindEntry(edits[2])->rememberedText, "8");
}

TEST_F(EditConstraint, CustomCheckReplacesTheBuiltInChecks)
{
    QStringList checked;
    bool verdict = false;
    // The Z flag lets this function replace the built-in checks. It shows its own message, so no
    // dialog is recorded, but a false verdict still restores the text and takes the focus back.
    constraint->AttachWithCheck("%i{n1x5Z}", edits[0], [&](QLineEdit* e) {
        checked << e->text();
        return verdict;
    });
    constraint->FindEntry(edits[0])->rememberedText = "1";
    Leave(edits[0], "9", edits[1]);
    EXPECT_EQ(checked, QStringList({"9"}));
    EXPECT_EQ(dialogs.Count(), 0);  // the check shows its own message
    EXPECT_EQ(edits[0]->text(), "1");
    EXPECT_TRUE(WaitFor([&] { return edits[0]->hasFocus(); }));

    verdict = true;
    // 9 is outside n1x5, yet it is accepted and remembered because the function returns true.
    Leave(edits[0], "9", edits[1]);  // out of n1x5, but the check decides
    EXPECT_EQ(edits[0]->text(), "9");
    EXPECT_EQ(constraint->FindEntry(edits[0])->rememberedText, "9");

    // Z without a check function falls back to the built-in checks.
    constraint->Attach("%i{n1x5Z}", edits[2]);
    // Without a function, Z falls back to the built-in range check, which refuses 9.
    Leave(edits[2], "9", edits[3]);
    EXPECT_EQ(dialogs.Count(), 1);
}

TEST_F(EditConstraint, PlaceholdersAreNeverChecked)
{
    constraint->Attach("%i{n1x9l1n}", edits[0]);
    // Placeholders pass even a not-empty field with a 1-character limit, without any message.
    Leave(edits[0], "(NOTDONE)", edits[1]);
    Leave(edits[0], "(NULL)", edits[1]);
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_EQ(edits[0]->text(), "(NULL)");
}

TEST_F(EditConstraint, EditsOutliveTheirConstraint)
{
    constraint->Attach("%i", edits[0]);
    // After the constraint is destroyed, the handlers it installed stay on the edits but do
    // nothing.
    constraint.reset();
    edits[0]->setText("1a");  // the installed handler is inert now
    EXPECT_EQ(edits[0]->text(), "1a");
    Leave(edits[0], "x", edits[1]);
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(EditConstraint, HandlerMayDetachWhileRunning)
{
    constraint->Attach("%i{n1x9}", edits[0]);
    // An Exit handler that detaches its own edit while running must end the check cleanly: the
    // entry is gone and no message is shown.
    SetHandler(edits[1], EventKind::Exit, [&](QWidget*) { constraint->Detach(edits[1]); });
    constraint->Attach("%i{n1x9}", edits[1]);
    Leave(edits[1], "3", edits[2]);
    EXPECT_EQ(constraint->FindEntry(edits[1]), nullptr);
    EXPECT_EQ(dialogs.Count(), 0);
}

} // namespace
