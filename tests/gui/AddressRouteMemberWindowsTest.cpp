// The address, route and member windows and their dialogs: what each dialog refuses, and
// exactly what Add, Edit and Delete leave on the device.
#include "DedicatedWindowHarness.h"

#include "support/DialogRecorder.h"
#include "windows/FieldDialog.h"

#include <QTimer>
#include <functional>

namespace {

using AddressWindows = SimTest;

const QString kArp = QStringLiteral("1.3.6.1.2.1.4.35.1.");

// Once the dialog is up: `act` (fill it, click its button); a dialog still open afterwards
// (a check refused, or nothing clicked) is closed, so that the window's click returns.
void WhenUp(QDialog* dialog, const std::function<void()>& act, int tries = 300)
{
    // The timer is parented to the dialog, so it is dropped if the dialog goes away. Each try
    // waits 10 ms, so the default 300 tries allow about 3 s for the dialog to show. When the tries
    // run out, `act` is never run and nothing is reported; the caller's own wait then fails
    // instead.
    QTimer::singleShot(10, dialog, [=] {
        if (!dialog->isVisible()) {
            // Not shown yet: a new single shot is queued with one try fewer, rather than blocking
            // here.
            if (tries > 0)
                WhenUp(dialog, act, tries - 1);
            return;
        }
        if (act)
            act();
        // Closing whatever is still open lets the window's click return. Without this, a refused
        // check would leave the modal dialog up and hang the test.
        if (dialog->isVisible())
            dialog->reject();
    });
}

FieldDialog* DialogOf(QWidget& form, const char* name)
{
    return Control<FieldDialog>(form, name);
}

// Clicks the window's button; in the dialog it opens, `fill` and then its action button.
void ThroughDialog(TableForm& form, const char* button, const char* dialogName, const std::function<void()>& fill)
{
    // The dialog is looked up before the click so that the timer can be armed first. Once it is
    // clicked, the window does not return while its dialog is open.
    FieldDialog* dialog = DialogOf(form, dialogName);
    ASSERT_NE(dialog, nullptr);
    WhenUp(dialog, [=] {
        fill();
        dialog->ActionButton()->click();
    });
    Click(form, button);
    // Closing the dialog is not enough: the form must also report Idle, so that any request the
    // action started has finished before the caller reads the device. The limit is 10 s, and the
    // button's name is given on failure.
    ASSERT_TRUE(WaitFor([&] { return !dialog->isVisible() && form.Idle(); }, 10000)) << button;
}

// Sub-identifiers of an address typed as hexadecimal text, one per octet.
QString OctetIds(const QString& hex)
{
    QStringList ids;
    for (int i = 0; i + 1 < hex.size(); i += 2)
        ids << QString::number(hex.mid(i, 2).toUInt(nullptr, 16));
    return ids.join(QLatin1Char('.'));
}

// The IPv6 route instance: destination, prefix, interface name (length first), next hop.
QString RouteInstance(const QString& destination, int prefix, const QString& interface, const QString& nextHop)
{
    // The interface name is written as its length, then one id per character code. For example,
    // "System" gives "6.83.121.115.116.101.109". The full key is destination, then prefix, then
    // that name, then next hop.
    QStringList name{QString::number(interface.size())};
    for (QChar c : interface)
        name << QString::number(c.unicode());
    return OctetIds(destination) + QLatin1Char('.') + QString::number(prefix) + QLatin1Char('.')
        + name.join(QLatin1Char('.')) + QLatin1Char('.') + OctetIds(nextHop);
}

// Both addresses are 32 hex digits with no colons, the form the route dialog accepts.
const QString kDst = QStringLiteral("20010DB8003000000000000000000000");
const QString kHop = QStringLiteral("20010DB80000000000000000000000FE");

} // namespace

// Each refusal of the route dialog, in its order; nothing is created.
TEST_F(AddressWindows, RouteDialogRefusals)
{
    // The cases are ordered by the dialog's checks. Each case fills valid values except for the
    // field under test, so only that check can refuse.
    const struct {
        const char* what;
        const char* button;
        QString destination, prefix, nextHop, metric;
        const char* message;
    } cases[] = {
        {"no destination", "btnAdd", "", "48", kHop, "", "Please Set Destination Address"},
        {"31 digits", "btnAdd", kDst.left(31), "48", kHop, "", "Please input a valid IPv6 address"},
        {"colons", "btnAdd", "2001:db8:30::", "48", kHop, "", "Please input a valid IPv6 address"},
        {"no prefix", "btnAdd", kDst, "", kHop, "", "Please Set Prefix length"},
        {"prefix 129", "btnAdd", kDst, "129", kHop, "", "Prefix should between 0-128"},
        {"no next hop", "btnAdd", kDst, "48", "", "", "Please Set Next Hop Address"},
        {"next hop of 33 digits", "btnAdd", kDst, "48", kHop + "0", "", "Please input a valid IPv6 address"},
        {"next hop is the destination", "btnAdd", kDst, "48", kDst.toLower(), "",
         "Duplicate IP address, Please input a valid Next Hop"},
        {"metric 0", "btnAdd", kDst, "48", kHop, "0", "Metric should between 1-65535"},
        {"metric 65536", "btnAddDefault", "", "", kHop, "65536", "Metric should between 1-65535"},
        {"default route without next hop", "btnAddDefault", "", "", "", "", "Please Set Next Hop Address"},
    };
    // `rows` is taken once. Every refusal must leave the list at this count.
    auto form = OpenTableWindow("TIpv6StaticRouteForm");
    ASSERT_TRUE(form && form->Idle());
    const int rows = form->ListView1->ItemCount();
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        dialogs.Clear();
        // Add Default prefills the destination and prefix and disables them, so those two fields
        // are typed only for Add.
        const bool byDefault = QLatin1String(c.button) == "btnAddDefault";
        ThroughDialog(*form, c.button, "Ipv6StaticRouteEditForm", [&] {
            if (!byDefault) {
                SetText(*form, "edtDst", c.destination);
                SetText(*form, "edtPrefix", c.prefix);
            }
            // The interface is always filled, so no case is refused on it.
            SetText(*form, "edtInterface", QStringLiteral("System"));
            SetText(*form, "edtNextHop", c.nextHop);
            SetText(*form, "edtMetric", c.metric);
        });
        // Exactly one message box is expected per case, so a check that refuses must stop the ones
        // after it.
        EXPECT_EQ(dialogs.Count(), 1) << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.what;
        EXPECT_EQ(form->ListView1->ItemCount(), rows) << c.what;
    }
}

// Add and Add Default create the route for its four-part key with Metric when given;
// Delete destroys the selected route, and asks for one first.
TEST_F(AddressWindows, RoutesAddedAndDeleted)
{
    // This is the next hop for the default route that carries an interface. The last case has no
    // interface and uses kHop.
    const QString defaultHop = QStringLiteral("FE800000000000000000000000000002");
    const struct {
        const char* what;
        const char* button;
        QString instance;
        QString metric;
        const char* stored;
        // This default value applies to the first three cases, where the interface is not given
        // explicitly. The last case overrides it with an empty string.
        QString interface = QStringLiteral("vlan2");   // the default route's
    } cases[] = {
        {"a route with metric", "btnAdd", RouteInstance(kDst, 48, "System", kHop), "30", "30"},
        {"a route without metric", "btnAdd", RouteInstance(kDst, 56, "System", kHop), "", "1"},
        {"the default route", "btnAddDefault", RouteInstance(QString(32, QLatin1Char('0')), 0, "vlan2", defaultHop), "7", "7"},
        {"the default route with only a next hop", "btnAddDefault",
         RouteInstance(QString(32, QLatin1Char('0')), 0, "", kHop), "", "1", QString()},
    };
    auto form = OpenTableWindow("TIpv6StaticRouteForm");
    ASSERT_TRUE(form && form->Idle());
    DialogRecorder dialogs;
    int rows = form->ListView1->ItemCount();
    for (const auto& c : cases) {
        const bool byDefault = QLatin1String(c.button) == "btnAddDefault";
        ThroughDialog(*form, c.button, "Ipv6StaticRouteEditForm", [&] {
            EXPECT_EQ(Control<QComboBox>(*form, "cbxStatus")->currentText(), "createAndGo");
            EXPECT_EQ(Control<QLineEdit>(*form, "edtDst")->isEnabled(), !byDefault) << c.what;
            if (byDefault) {
                // Add Default prefills an all-zero destination and prefix 0. The expected instance
                // uses the same values: 32 zeros, then 0.
                EXPECT_EQ(Control<QLineEdit>(*form, "edtDst")->text(), QString(32, QLatin1Char('0')));
                EXPECT_EQ(Control<QLineEdit>(*form, "edtPrefix")->text(), "0");
                SetText(*form, "edtInterface", c.interface);
                // With no interface the next hop is kHop. This gives the last default route a
                // different key from the one before it.
                SetText(*form, "edtNextHop", c.interface.isEmpty() ? kHop : defaultHop);
            } else {
                SetText(*form, "edtDst", kDst);
                // The two Add cases differ only in prefix, 48 or 56, so their four-part keys are
                // distinct.
                SetText(*form, "edtPrefix", c.what == QLatin1String("a route with metric") ? "48" : "56");
                SetText(*form, "edtInterface", QStringLiteral("System"));
                SetText(*form, "edtNextHop", kHop);
            }
            SetText(*form, "edtMetric", c.metric);
        });
        EXPECT_EQ(dialogs.Count(), 0) << c.what << ": " << dialogs.LastText().toStdString();
        // Column 5 holds the metric. When it is left empty, "1" is stored, as the second and
        // fourth cases expect.
        EXPECT_EQ(Stored(Sim(), VendorOid("12.26.3.1.1.5." + c.instance)), c.stored) << c.what;
        EXPECT_EQ(Stored(Sim(), VendorOid("12.26.3.1.1.8." + c.instance)), "1") << c.what;
        // Each successful Add adds exactly one row to the list.
        EXPECT_EQ(form->ListView1->ItemCount(), ++rows) << c.what;
    }

    // Delete is off without a selected row; its handler still refuses on its own.
    form->ListView1->clearSelection();
    // The row click handler is called directly so that the button state follows the cleared
    // selection.
    form->ListView1Click();
    EXPECT_FALSE(Control<QPushButton>(*form, "btnDelete")->isEnabled());
    // The disabled button cannot be clicked, so the handler is called directly to prove it refuses
    // by itself.
    form->DeleteClick();
    EXPECT_EQ(dialogs.LastText(), "Choose the item first.");
    dialogs.Clear();
    // Destination plus prefix 56 picks out the route of cases[1]. Its column 8 is then expected to
    // be gone.
    ASSERT_TRUE(SelectRow(*form, kDst, QStringLiteral("56")));
    Click(*form, "btnDelete");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_FALSE(Exists(Sim(), VendorOid("12.26.3.1.1.8." + cases[1].instance)));
    // `rows` already counts all four additions, so one deletion leaves rows - 1.
    EXPECT_EQ(form->ListView1->ItemCount(), rows - 1);
    EXPECT_FALSE(Control<QPushButton>(*form, "btnDelete")->isEnabled());
    RestartSim();
}

// An ARP entry added for interface 1 and 10.0.0.5 is created for the instance 1.1.4.10.0.0.5
// with its MAC, Type static and Row Status; Edit changes the MAC; Delete destroys it.
TEST_F(AddressWindows, ArpEntryAddedChangedAndDeleted)
{
    const QString instance = QStringLiteral("1.1.4.10.0.0.5");
    auto form = OpenTableWindow("TARPConfigForm");
    ASSERT_TRUE(form && form->Idle());
    const int rows = form->ListView1->ItemCount();
    DialogRecorder dialogs;
    ThroughDialog(*form, "btnAdd", "ARPAddEdit", [&] {
        EXPECT_EQ(Control<QComboBox>(*form, "TypeComb")->currentText(), "static");
        EXPECT_TRUE(Control<QLineEdit>(*form, "IPEdit")->text().isEmpty());
        SetText(*form, "IndexEdit", QStringLiteral("1"));
        // The address is typed as hexadecimal: 0A000005 is 10.0.0.5.
        SetText(*form, "IPEdit", QStringLiteral("0A000005"));
        SetText(*form, "MACEdit", QStringLiteral("001122334455"));
    });
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Stored(Sim(), kArp + "4." + instance), "001122334455");
    // Column 6 holds the type, where 4 is static. Column 8 holds the row status, where 1 is
    // active.
    EXPECT_EQ(Stored(Sim(), kArp + "6." + instance), "4");
    EXPECT_EQ(Stored(Sim(), kArp + "8." + instance), "1");
    EXPECT_EQ(form->ListView1->ItemCount(), rows + 1);

    // This first selects some row of interface 1 through the harness. The loop below then moves
    // the selection to the new entry, which is matched by interface and address.
    ASSERT_TRUE(SelectRow(*form, QStringLiteral("1"), QStringLiteral("ipv4")));
    // Select the new entry among interface 1's.
    for (int row = 0; row < form->ListView1->ItemCount(); ++row) {
        if (form->ListView1->Caption(row) == "1" && form->ListView1->SubItem(row, 1) == "0A000005")
            form->ListView1->SetSelected(row);
    }
    ThroughDialog(*form, "btnEdit", "ARPAddEdit", [&] {
        // The address is part of the key, so Edit shows it but keeps it locked. Only the MAC
        // changes.
        EXPECT_FALSE(Control<QLineEdit>(*form, "IPEdit")->isEnabled());
        EXPECT_EQ(Control<QLineEdit>(*form, "IPEdit")->text(), "0A000005");
        SetText(*form, "MACEdit", QStringLiteral("00005E0053FF"));
    });
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Stored(Sim(), kArp + "4." + instance), "00005E0053FF");

    // The entry is looked up and selected again before Delete, and RowSelected confirms it.
    for (int row = 0; row < form->ListView1->ItemCount(); ++row) {
        if (form->ListView1->Caption(row) == "1" && form->ListView1->SubItem(row, 1) == "0A000005")
            form->ListView1->SetSelected(row);
    }
    ASSERT_TRUE(form->RowSelected());
    Click(*form, "btnDelete");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // The row status column is gone, so the whole row was destroyed. The list is back to its
    // starting count.
    EXPECT_FALSE(Exists(Sim(), kArp + "8." + instance));
    EXPECT_EQ(form->ListView1->ItemCount(), rows);
    RestartSim();
}

// An Add left without adding empties the dialog; an Edit that follows without a new row
// click puts the selected entry back into it.
TEST_F(AddressWindows, ArpEditAfterAnAbandonedAddShowsTheSelectedEntry)
{
    auto form = OpenTableWindow("TARPConfigForm");
    ASSERT_TRUE(form && form->Idle());
    form->ListView1->SetSelected(0);
    // The first row's address and MAC are taken from the list, to compare with what Edit shows.
    const QString ip = form->ListView1->SubItem(0, 1);
    const QString mac = form->ListView1->SubItem(0, 2);
    FieldDialog* dialog = DialogOf(*form, "ARPAddEdit");
    // An empty action only closes the dialog: this is the abandoned Add.
    WhenUp(dialog, {});
    Click(*form, "btnAdd");
    // The dialog's edits belong to the form and can still be read after it closes. Add has left
    // the address empty.
    EXPECT_TRUE(Control<QLineEdit>(*form, "IPEdit")->text().isEmpty());
    QString shownIp, shownMac;
    // The fields are read while the Edit dialog is up, before WhenUp closes it.
    WhenUp(dialog, [&] {
        shownIp = Control<QLineEdit>(*form, "IPEdit")->text();
        shownMac = Control<QLineEdit>(*form, "MACEdit")->text();
    });
    // There is no row click between Add and Edit. Edit itself must reload the selected row.
    Click(*form, "btnEdit");
    EXPECT_EQ(shownIp, ip);
    EXPECT_EQ(shownMac, mac);
    EXPECT_EQ(dialog->windowTitle(), "ARP Edit:" + SessionDefaults.Device.Address);
}

// The member switch dialog's checks in their order, then a new member and its deletion;
// the password is neither listed nor echoed.
TEST_F(AddressWindows, MemberSwitchAddedAndDeleted)
{
    auto form = OpenTableWindow("TMSInformationForm");
    ASSERT_TRUE(form && form->Idle());
    const int rows = form->ListView1->ItemCount();
    ASSERT_GT(rows, 0);
    // The password field hides its text.
    EXPECT_EQ(Control<QLineEdit>(*form, "MS_Password")->echoMode(), QLineEdit::Password);
    // These cases are ordered by the dialog's checks. Every case uses the same password, and ID 7
    // is unused until the successful Add.
    const struct {
        const char* what;
        const char* id;
        const char* candidate;
        const char* status;   // null: as the dialog leaves it (empty)
        const char* message;
    } refusals[] = {
        {"a listed ID", "1", "9", "createAndGo",
         "There is already a record with the same Member Switch ID. Please modified it."},
        {"no ID", "", "9", "createAndGo", "Member Siwitch ID is needed."},
        {"no candidate", "7", "", "createAndGo", "Member Candidate ID is needed."},
        {"no row status", "7", "9", nullptr, "Member Row State must be createAndGo."},
        {"row status active", "7", "9", "active", "Member Row State must be createAndGo."},
    };
    DialogRecorder dialogs;
    // It returns a fresh action per case. The three strings are literals and are captured by
    // value. `form` is captured by reference and outlives every dialog, because ThroughDialog
    // copies the action into its timer.
    const auto fill = [&](const char* id, const char* candidate, const char* status) {
        return [&form, id, candidate, status] {
            SetText(*form, "MSIDEdit", QString::fromLatin1(id));
            SetText(*form, "KeyIDEdit", QString::fromLatin1(candidate));
            SetText(*form, "MS_Password", QStringLiteral("cluster7"));
            if (status)
                Choose(*form, "Row_Status", QString::fromLatin1(status));
        };
    };
    for (const auto& c : refusals) {
        dialogs.Clear();
        ThroughDialog(*form, "btnAdd", "MSEditForm", fill(c.id, c.candidate, c.status));
        EXPECT_EQ(dialogs.Count(), 1) << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.what;
        // Column 10 of instance 7 is the row the successful Add makes. None of the refusals may
        // create it.
        EXPECT_FALSE(Exists(Sim(), VendorOid("12.8.1.3.1.10.7"))) << c.what;
    }

    dialogs.Clear();
    ThroughDialog(*form, "btnAdd", "MSEditForm", fill("7", "9", "createAndGo"));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Stored(Sim(), VendorOid("12.8.1.3.1.8.7")), "9");
    EXPECT_EQ(Sim().Get(VendorOid("12.8.1.3.1.9.7")), "cluster7");
    EXPECT_EQ(Stored(Sim(), VendorOid("12.8.1.3.1.10.7")), "1");
    ASSERT_EQ(form->ListView1->ItemCount(), rows + 1);
    // No list row may contain the password text.
    for (int row = 0; row < form->ListView1->ItemCount(); ++row)
        EXPECT_FALSE(form->ListView1->RowTexts(row).contains(QStringLiteral("cluster7"))) << "the password is listed";

    // Delete is off without a selected row; its handler still refuses on its own.
    form->ListView1->clearSelection();
    // As with the routes, the button state is refreshed and the handler is then called directly.
    form->ListView1Click();
    EXPECT_FALSE(Control<QPushButton>(*form, "btnDelete")->isEnabled());
    form->DeleteClick();
    EXPECT_EQ(dialogs.LastText(), "Choose the item first.");
    dialogs.Clear();
    ASSERT_TRUE(SelectRow(*form, QStringLiteral("7")));
    Click(*form, "btnDelete");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_FALSE(Exists(Sim(), VendorOid("12.8.1.3.1.10.7")));
    EXPECT_EQ(form->ListView1->ItemCount(), rows);
    RestartSim();
}

// The EAPOL counters of every station, keyed by station address and port.
TEST_F(AddressWindows, MacStatisticListsEveryStation)
{
    auto form = OpenTableWindow("TMacStatisticTableForm");
    ASSERT_TRUE(form && form->Idle());
    ASSERT_EQ(form->ListView1->ItemCount(), 3);
    // The row is picked by station address and port 5.
    ASSERT_TRUE(SelectRow(*form, QStringLiteral("00005E0053C2"), QStringLiteral("5")));
    const QStringList row = form->ListView1->RowTexts(form->ListView1->Selected());
    // The instance is the station address as decimal octets, then the port. 00005E0053C2 gives
    // 0.0.94.0.83.194, then 5.
    EXPECT_EQ(row.value(2), Stored(Sim(), VendorOid("12.3.6.2.1.1.0.0.94.0.83.194.5")));
    // Column 13 repeats the station address. If a column is missing, value() returns an empty
    // string and the check fails.
    EXPECT_EQ(row.value(13), "00005E0053C2");
}
