// Names that other managers set in UTF-8 show as they were written, and a typed name the
// device cannot take is refused with its reason before anything is sent.
#include "VlanWindowHarness.h"

#include "platform/ListView.h"
#include "support/DialogRecorder.h"

namespace {

// Column prefixes of the static VLAN table's name and status; the VLAN id completes each OID.
const QString kStaticName = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.");
const QString kStaticStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.5.");

class DeviceTextWindows : public SimTest {};

TEST_F(DeviceTextWindows, VlanNamesShowAsUtf8AndUnsendableNamesAreRefused)
{
    const struct {
        const char* hex;   // what another manager stored
        QString shown;
    } names[] = {
        {"5AC3BC726963682D4F7374", QString::fromUtf8("Z\xC3\xBCrich-Ost")},
        {"E69DB1E4BAAC", QString::fromUtf8("\xE6\x9D\xB1\xE4\xBA\xAC")},
        {"4DFC6E6368656E", QString::fromLatin1("M\xFCnchen")},   // no UTF-8: one character per octet
    };
    DialogRecorder dialogs;
    for (const auto& n : names) {
        SCOPED_TRACE(n.hex);
        // Each hex octet string is stored as VLAN 1's name, as another manager would store it. The
        // window must then show the paired text: valid UTF-8 is decoded, and other octets map one
        // character each.
        ASSERT_TRUE(Sim().Set(kStaticName + "1", "x", QString::fromLatin1(n.hex)).Ok());
        // A new window for each name, so its first read picks up the value just stored.
        auto form = OpenTableWindow("TVlanStaticForm");
        ASSERT_TRUE(form && form->Idle());
        bool found = false;
        for (int row = 0; row < form->ListView1->ItemCount(); ++row) {
            if (form->ListView1->Caption(row) == "1") {
                found = true;
                EXPECT_TRUE(form->ListView1->RowTexts(row).contains(n.shown))
                    << form->ListView1->RowTexts(row).join('|').toStdString();
            }
        }
        EXPECT_TRUE(found);
        form->close();
    }

    const struct {
        const char* name;
        QString text;
        const char* status;
    } typed[] = {
        {"Tab", QStringLiteral("lab\tnet"), "the text holds a tab (at position 4)"},
        {"LineFeed", QStringLiteral("lab\n"), "the text holds a line break (at position 4)"},
        {"Escape", QStringLiteral("\x1B[2J"), "the text holds the control character U+001B (at position 1)"},
        {"TooLong", QString(256, QLatin1Char('v')), "the text is 256 octets long; the device takes at most 255."},
    };
    auto form = OpenTableWindow("TVlanStaticForm");
    ASSERT_TRUE(form && form->Idle());
    // Each typed case adds a fresh VLAN id starting at 41, so no row left by an earlier case can
    // interfere.
    int vlan = 40;
    for (const auto& t : typed) {
        SCOPED_TRACE(t.name);
        const QString id = QString::number(++vlan);
        SetText(*form, "ED_VLANID", id);
        SetText(*form, "ED_VLANName", t.text);
        dialogs.Clear();
        Click(*form, "AddBtn");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
        // The refusal reason, including the position or length of the problem, shows in the status
        // text.
        EXPECT_TRUE(form->StatusText().contains(QString::fromLatin1(t.status))) << form->StatusText().toStdString();
        // The status object is still missing, so nothing was created on the device.
        EXPECT_FALSE(Exists(Sim(), kStaticStatus + id));
    }
}

} // namespace
