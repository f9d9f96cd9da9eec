/*
 * Edits the spanning tree settings with three scalar-group bindings. m_list is asynchronous and
 * tied to a hidden one-row list view; it carries the mstp write, which has no Hello Time. m_state
 * is synchronous and fills the hidden lbMSTPState label. m_settings is synchronous and bound to
 * the visible fields. The recorded version lives in the owning window's ST_Version label when one
 * exists, and otherwise in a hidden label of this form. That recorded version decides whether
 * Hello Time is usable and which binding Get reads. Set checks the timing rules, writes through
 * m_list for mstp or through m_settings otherwise, and shows a progress dialog when an enabled STP
 * changes version.
 */
#include "STP_Info.h"

#include "ProgressForm2.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/KvException.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "snmp/tables/SpanningTreeTables.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace StpSettings;

namespace {

constexpr int kTimeout = 300;   // hundredths of a second

// Makes a red label for the timing notes under the fields.
QLabel* RedNote(QWidget* parent, const QString& text)
{
    auto* note = new QLabel(text, parent);
    note->setStyleSheet(QStringLiteral("color: red"));
    return note;
}

} // namespace

TSTP_Info::TSTP_Info(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("STP_Info"));
    setWindowTitle(QStringLiteral("Spanning Tree Information"));
    m_list = AddBinding(StpListVars, ListKind::ScalarGroup, 0, Mode::Async);
    m_list->request.Timeout = kTimeout;
    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->hide();
    // The hidden list view holds the row that m_list writes.
    m_list->AttachListView(ListView1, true);
    m_state = AddBinding(StpStateVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    lbMSTPState = new QLabel(this);
    lbMSTPState->setObjectName(QStringLiteral("lbMSTPState"));
    lbMSTPState->hide();
    // Column 0 of the state group goes to the label, and BT_SetClick compares its text with
    // "enabled".
    m_state->BindControl(0, lbMSTPState);
    m_settings = AddBinding(StpSettingsVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    m_settings->request.Timeout = kTimeout;
    Combo_STPVersion = Selector(Version, "Combo_STPVersion", m_settings);
    ET_AgingTime = Edit(MaxAge, "ET_AgingTime", QStringLiteral("%i{n600x4000l4a}"), m_settings);
    SetCaption(ET_AgingTime, QStringLiteral("Max Age (600-4000ms)"));
    ET_HelloTime = Edit(HelloTime, "ET_HelloTime", QStringLiteral("%i{n100x200l3a}"), m_settings);
    SetCaption(ET_HelloTime, QStringLiteral("Hello Time (100-200ms)"));
    ET_ForwardDelay = Edit(ForwardDelay, "ET_ForwardDelay", QStringLiteral("%i{n400x3000l4a}"), m_settings);
    SetCaption(ET_ForwardDelay, QStringLiteral("Forward Delay (400-3000ms)"));
    ET_Priority = Edit(MaxHops, "ET_Priority", QStringLiteral("%i{n6x40l2a}"), m_settings);
    SetCaption(ET_Priority, QStringLiteral("Max Hops (6-40)"));
    ED_TxHoldCount = Edit(TxHoldCount, "ED_TxHoldCount", QStringLiteral("%i{n1x10l2a}"), m_settings);
    SetCaption(ED_TxHoldCount, QStringLiteral("TX Hold Count (1-10)"));
    Combo_BPDU = Selector(ForwardBpdu, "Combo_BPDU", m_settings);
    SetCaption(Combo_BPDU, QStringLiteral("Forwarding BPDU"));
    // activated fires only on a user's choice, not on a change made in code.
    connect(Combo_STPVersion, &QComboBox::activated, this, [this] { Combo_STPVersionChange(); });
    // Loop-back detection: on the form, in no operation.
    FreeSelector("Combo_LBD", QStringLiteral("STP LBD"), {QStringLiteral("enabled"), QStringLiteral("disabled")});
    FreeEdit("ET_LBDRecover", QStringLiteral("STP LBD Recover time(s)"));
    for (const char* name : {"Combo_LBD", "ET_LBDRecover"})
        HideField(findChild<QWidget*>(QLatin1String(name)));
    // This label is the fallback version record when the owner's window has no ST_Version label.
    m_ownVersion = new QLabel(this);
    m_ownVersion->hide();

    QPushButton* get = Button("BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    QPushButton* set = Button("BT_Set", QStringLiteral("Set"), [this] { BT_SetClick(); });
    auto* fields = new QVBoxLayout;
    fields->addLayout(FieldPanel(1));
    fields->addWidget(RedNote(this, QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age")));
    fields->addWidget(RedNote(this, QStringLiteral("Max Age>= 2*(Hello Time + 100)")));
    auto* client = new QHBoxLayout;
    client->addLayout(fields, 1);
    client->addSpacing(8);
    client->addLayout(FormLayout::ButtonColumn({get, set}, {lbMSTPState}));
    SetClientLayout(client);
    // The window is at least 378 by 287 pixels.
    resize(std::max(378, sizeHint().width()), std::max(287, sizeHint().height()));
}

QLabel* TSTP_Info::ST_Version() const
{
    QWidget* owner = parentWidget();
    // The label is searched anywhere in the owner's top-level window, so both windows share one
    // version record.
    QLabel* record = owner ? owner->window()->findChild<QLabel*>(QStringLiteral("ST_Version")) : nullptr;
    return record ? record : m_ownVersion;
}

bool TSTP_Info::Mstp() const
{
    // The mstp check uses the recorded version, not the version selector.
    return ST_Version()->text() == QLatin1String("mstp");
}

void TSTP_Info::SwitchHelloTime(bool on)
{
    ET_HelloTime->setEnabled(on);
    QPalette colours = ET_HelloTime->palette();
    // A disabled Hello Time is painted with the button colour. Turning it off also empties it.
    colours.setColor(QPalette::Base, palette().color(on ? QPalette::Base : QPalette::Button));
    ET_HelloTime->setPalette(colours);
    if (!on)
        ET_HelloTime->clear();
}

void TSTP_Info::FormShow()
{
    Read(*m_list);
    Read(*m_state);
    Read(*m_settings);
    // Opened on its own, the window starts its record from the device.
    if (ST_Version() == m_ownVersion)
        m_ownVersion->setText(Combo_STPVersion->currentText());
    // With mstp recorded, Hello Time is locked and emptied after the read has filled it.
    if (Mstp())
        SwitchHelloTime(false);
}

void TSTP_Info::ShowError(const QString& message)
{
    // While the form is closing, errors are not shown.
    if (Closing())
        return;
    m_settings->ShowStatus(message);
}

void TSTP_Info::Combo_STPVersionChange()
{
    const bool mstp = Combo_STPVersion->currentText() == QLatin1String("mstp");
    SwitchHelloTime(!mstp);
    // Leaving mstp re-enables Hello Time with 200, the top of its 100–200 range.
    if (!mstp)
        ET_HelloTime->setText(QStringLiteral("200"));
}

void TSTP_Info::BT_GetClick()
{
    if (Closing())
        return;
    // The settings are always read; the recorded version then decides whether the list is read
    // too.
    Read(*m_settings);
    if (Mstp()) {
        Read(*m_list);
        Read(*m_state);
        SwitchHelloTime(false);
    } else {
        Read(*m_state);
        SwitchHelloTime(true);
    }
}

// Always returns false.
bool TSTP_Info::Status(const QString& message)
{
    StatusBar1->SetPanelText(0, message);
    return false;
}

bool TSTP_Info::WriteWithoutHelloTime()
{
    // The one-row list carries the group without Hello Time: its row is what is written.
    if (ListView1->ItemCount() == 0)
        ListView1->AddItem(QStringList(6, QString()));
    // The texts fill columns 0 to 5 in this order, and Include marks the same six indexes, so this
    // order follows m_list's variables.
    const QStringList texts{Combo_STPVersion->currentText(), ET_AgingTime->text(),   ET_ForwardDelay->text(),
                            ET_Priority->text(),             ED_TxHoldCount->text(), Combo_BPDU->currentText()};
    ListView1->SetSelected(0);
    QTreeWidgetItem* row = ListView1->topLevelItem(0);
    for (int column = 0; column < texts.size(); ++column)
        row->setText(column, texts[column]);
    // The row's texts are the values: every variable is sent though no field is bound.
    const bool ok = Write(*m_list, [this, &texts] {
        for (int i = 0; i < int(texts.size()); ++i)
            Include(i);
    });
    // After a successful write the list is read back, unless the form is closing.
    if (ok && !Closing())
        Read(*m_list);
    return ok;
}

void TSTP_Info::BT_SetClick()
{
    if (Closing())
        return;
    // Max Age, Forward Delay and Max Hops must all be filled.
    if (ET_AgingTime->text().isEmpty() || ET_ForwardDelay->text().isEmpty() || ET_Priority->text().isEmpty())
        return void(Status(QStringLiteral("Don't Leave Empty Fileds !")));
    // toInt gives 0 for text that is not a number.
    const int maxAge = ET_AgingTime->text().toInt();
    // This enforces 2*(Forward Delay - 100) >= Max Age. With Forward Delay 1500, 2*1500-200 =
    // 2800, so Max Age 3000 is refused and 2800 passes.
    if (2 * ET_ForwardDelay->text().toInt() - 200 < maxAge)
        return void(Status(QStringLiteral("Data Error !")));
    const QString version = Combo_STPVersion->currentText();
    if (version != QLatin1String("mstp")) {
        if (ET_HelloTime->text().isEmpty())
            return void(Status(QStringLiteral("Don't Leave Empty Fileds !")));
        // Max Age must be at least 2*Hello Time+200. With Hello Time 200 the minimum is 600, so
        // 599 is refused.
        if (maxAge < 2 * ET_HelloTime->text().toInt() + 200)
            return void(Status(QStringLiteral("Data Error !")));
    }
    try {
        bool ok = false;
        if (version == QLatin1String("mstp")) {
            ok = WriteWithoutHelloTime();
        } else {
            ok = Write(*m_settings, {});
            if (ok && !Closing())
                Read(*m_settings);
        }
        // The progress dialog appears only after a successful write that changes the recorded
        // version while the state label reads "enabled".
        if (ok && !Closing() && version != ST_Version()->text() && lbMSTPState->text() == QLatin1String("enabled")) {
            // TProgressForm2 closes at its closePosition, 30 unless changed.
            TProgressForm2 progress(this);
            progress.setWindowTitle(QStringLiteral("Set STP Progress"));
            progress.LB_Prompt->setText(QStringLiteral("Change STP Version is doing..."));
            progress.exec();
        }
    } catch (const std::exception& e) {
        // Write errors go to the status line through m_settings.
        ShowError(ExceptionText(e));
    }
    // Also after an error: the record follows what the user set.
    ST_Version()->setText(version);
}
