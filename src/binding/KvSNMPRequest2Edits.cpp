/*
 * Binds the variables of an SNMP request to window controls (labels, line edits, combo boxes,
 * radio groups and check boxes) and copies values between them in both directions. Each Bind call
 * records a Binding: a variable, a byte offset, a syntax type, an option list and its controls. It
 * also wraps the controls' user-event handlers and attaches format constraints to line edits;
 * Unbind and the destructor put the saved handlers back. LoadControls cuts each binding's part out
 * of its variable's bytes and shows it, and StoreControls lays every binding's bytes back over the
 * value at its offset. With a list view attached, each row read becomes a list row, added in timed
 * batches, and selecting a row copies it into the variables and then into the controls.
 */
#include "KvSNMPRequest2Edits.h"

#include "PartialData.h"
#include "ReadableCells.h"
#include "platform/Application.h"
#include "platform/Catalogs.h"
#include "platform/ListView.h"
#include "platform/RadioGroup.h"
#include "snmp/SnmpConvert.h"
#include "snmp/tables/ReadableColumns.h"
#include "values/KvDateTime.h"
#include "values/KvNumList.h"
#include "values/KvOptionList.h"
#include "values/PortBitmap.h"
#include "values/TextForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Codes passed to RaiseKvError, one for each way a binding or a conversion between text and
// controls can fail.
enum KvLine {
    BadPartSyntax = 17,
    BadPartValue = 18,
    BitOutOfRange = 19,
    NoOptionList = 20,
    BadControl = 21,
    TooFewControls = 22,
};

// A walk shows its new rows this often: inserted one by one, a visible list lays out and
// paints all its rows after each insertion, which costs several times the walk itself.
constexpr std::int64_t kShowRowsEveryMs = 100;
// Each batch still lays out every row of the list again; past 20,000 rows the interval
// grows with the list (5 ms per 1,000 rows), so that a long walk does not slow down
// with the square of its length.
constexpr int kRowsPerIntervalMs = 200;

// Rows shown so far decide the wait between batches: 10,000 rows give 50, so the floor of 100 ms
// holds; 40,000 rows give 200 ms.
std::int64_t ShowRowsInterval(int rowsShown)
{
    return std::max<std::int64_t>(kShowRowsEveryMs, rowsShown / kRowsPerIntervalMs);
}

// A walk lets the message loop run at most this often, so that its window repaints and
// answers clicks without paying a full turn of the loop for every row.
constexpr std::int64_t kPumpEveryMs = 10;
// Shared by every instance, so one window's walk also throttles another's; holds the TickCount of
// the last ProcessMessages in OnRowRead.
std::int64_t g_lastPump = 0;
bool g_pumpOnNextRow = true;   // the first row of a walk always lets the loop run

// Other marks any widget this code cannot read or fill; binding or loading one raises BadControl.
enum class ControlKind { Label, Edit, Combo, Radio, Check, Other };

// The first matching cast wins, so a widget is classed by the first of these types it derives
// from.
ControlKind KindOf(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return ControlKind::Label;
    if (qobject_cast<const QLineEdit*>(w))
        return ControlKind::Edit;
    if (qobject_cast<const QComboBox*>(w))
        return ControlKind::Combo;
    if (qobject_cast<const RadioGroup*>(w))
        return ControlKind::Radio;
    if (qobject_cast<const QCheckBox*>(w))
        return ControlKind::Check;
    return ControlKind::Other;
}

// The event through which the user changes a control of this kind.
bool UserEventOf(ControlKind kind, EventKind& event)
{
    // Labels and line edits have no user event here, so their handlers are never wrapped or
    // replaced; false tells callers to leave them alone.
    switch (kind) {
    case ControlKind::Combo:
        event = EventKind::Change;
        return true;
    case ControlKind::Radio:
    case ControlKind::Check:
        event = EventKind::Click;
        return true;
    default:
        return false;
    }
}

// The two marker texts SnmpConvert puts in place of a real value; the hex and port-list
// conversions pass them through untouched.
bool IsSpecial(const QString& text)
{
    return text == SnmpConvert::NullText() || text == SnmpConvert::NotDoneText();
}

// These syntaxes show on a check box as the text "true" or "false" when no option list is bound.
bool IsBooleanType(int type)
{
    return type == Syntax::TruthValue || type == Syntax::ByteBool || type == Syntax::WordBool;
}

// Two upper-case hex digits with a leading zero, e.g. 10 gives "0A".
QString Hex2(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// Used for the second control of a combo binding; widgets of any other kind give an empty string.
QString TextOf(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return QString();
}

// Reads bytes[3] down to bytes[0], so the first byte is the lowest: 01 00 00 00 gives 1. Expects
// at least four bytes.
std::uint32_t LittleEndian32(const QByteArray& bytes)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | std::uint8_t(bytes[i]);
    return v;
}

// Days since 30 December 1899, the fraction being the time of day.
QDateTime FromDayNumber(double days)
{
    // Floor keeps the fraction positive for negative days: 1.5 gives 31 Dec 1899 12:00, and -0.25
    // gives whole -1 and fraction 0.75, so 29 Dec 1899 18:00.
    const double whole = std::floor(days);
    const qint64 ms = qint64(std::llround((days - whole) * 86400000.0));
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

int Number(const QList<QLineEdit*>& edits, int k)
{
    // QString::toInt gives 0 for empty or non-numeric text, so a blank edit counts as zero.
    return edits[k]->text().trimmed().toInt();
}

void Require(const QList<QLineEdit*>& edits, int count)
{
    // Guards every fixed-count index into the edits that follows it.
    if (edits.size() < count)
        RaiseKvError(TooFewControls);
}

// The controls of a binding that still exist.
QList<QWidget*> LiveControls(const QList<QPointer<QWidget>>& controls)
{
    // A QPointer turns null once its widget is destroyed; only the widgets still alive are
    // returned, in binding order.
    QList<QWidget*> live;
    for (const auto& w : controls) {
        if (w)
            live.append(w);
    }
    return live;
}

// The controls of an edit binding, every one a line edit.
QList<QLineEdit*> LineEdits(const QList<QWidget*>& controls)
{
    QList<QLineEdit*> edits;
    for (QWidget* w : controls) {
        // A binding whose first control is an edit must have only edits; any other widget raises
        // BadControl.
        auto* e = qobject_cast<QLineEdit*>(w);
        if (!e)
            RaiseKvError(BadControl);
        edits.append(e);
    }
    return edits;
}

// The bitmap of a port list for a variable that holds none (a row being added): whole
// octets up to the highest port listed, within the 64 ports of a unit.
bool NewPortBitmap(const QString& portList, QString& outHex)
{
    // Starts from a bitmap of 64 ports, 16 hex digits of zeros, then drops trailing "00" octets
    // but keeps at least one: 0F80000000000000 becomes 0F80. A port list PortListToBitmap refuses
    // gives false.
    constexpr int kUnitPorts = 64;
    QString full;
    if (!PortListToBitmap(portList, QString(kUnitPorts / 4, QLatin1Char('0')), full))
        return false;
    qsizetype octets = full.size() / 2;
    while (octets > 1 && full.mid((octets - 1) * 2, 2) == QLatin1String("00"))
        --octets;
    outHex = full.left(octets * 2);
    return true;
}

} // namespace

// m_constraints owns the format checks of every bound line edit for this object's whole life.
KvSNMPRequest2Edits::KvSNMPRequest2Edits(QWidget* owner)
    : KvSNMPRequest2Controls(owner), m_constraints(std::make_unique<KvEditConstraint>(owner, true))
{
}

KvSNMPRequest2Edits::~KvSNMPRequest2Edits()
{
    // Pending rows go to the list, or are deleted when there is none, before the list handler is
    // handed back.
    FlushRows();
    // The list view may outlive the binding: it gets its own handler back.
    if (m_listView)
        m_listView->SetOnSelectItem(m_savedListHandler);
    // Every still-living control with a user event gets the handler it had before binding.
    for (auto& b : m_bindings) {
        for (qsizetype k = 0; k < b->controls.size(); ++k) {
            QWidget* w = b->controls[k];
            EventKind event;
            // savedHandlers has one entry per control, in the same order, so index k matches
            // control k.
            if (w && UserEventOf(KindOf(w), event) && std::size_t(k) < b->savedHandlers.size())
                SetHandler(w, event, b->savedHandlers[std::size_t(k)]);
        }
    }
}

// ---- binding -------------------------------------------------------------------------

KvSNMPRequest2Edits::Binding& KvSNMPRequest2Edits::AddBinding(int variable, int part, int type, bool partial,
                                                              const KvOptionList* options,
                                                              const QList<QWidget*>& controls, QWidget* second)
{
    // The Binding lives behind a unique_ptr, so the reference returned stays valid as m_bindings
    // grows.
    auto b = std::make_unique<Binding>();
    b->variable = variable;
    b->part = part;
    b->type = type;
    b->partial = partial;
    b->options = options;
    for (QWidget* w : controls)
        b->controls.append(w);
    b->second = second;
    HookHandlers(*b);
    m_bindings.push_back(std::move(b));
    return *m_bindings.back();
}

// Pushes exactly one savedHandlers entry per control, an empty one for controls without a user
// event, so that restoring can index by position.
void KvSNMPRequest2Edits::HookHandlers(Binding& b)
{
    for (const auto& control : b.controls) {
        QWidget* w = control;
        EventKind event;
        if (!w || !UserEventOf(KindOf(w), event)) {
            b.savedHandlers.emplace_back();
            continue;
        }
        EventHandler saved = Handler(w, event);
        b.savedHandlers.push_back(saved);
        // The window's own handler keeps working; Unbind puts it back as it was.
        SetHandler(w, event, [saved](QWidget* sender) {
            if (saved)
                saved(sender);
        });
    }
}

// Line edits were never wrapped, so they only lose their constraint; other controls get back the
// handler saved for their position.
void KvSNMPRequest2Edits::ReleaseControls(Binding& b)
{
    for (qsizetype k = 0; k < b.controls.size(); ++k) {
        QWidget* w = b.controls[k];
        if (!w)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            m_constraints->Detach(edit);
            continue;
        }
        EventKind event;
        if (UserEventOf(KindOf(w), event) && std::size_t(k) < b.savedHandlers.size())
            SetHandler(w, event, b.savedHandlers[std::size_t(k)]);
    }
}

// part is a byte offset into the variable's bytes and type the syntax those bytes are read as;
// Load cuts them out with ExtractPart and Store copies them back at that offset.
void KvSNMPRequest2Edits::BindPart(int variable, int part, int type, const KvOptionList* options, QWidget* control,
                                   QWidget* second)
{
    const KvSNMPVar& var = request.Vars.Entry(variable);
    PartWidth(type, 0);  // an unknown type fails here, not at the first read
    const ControlKind kind = KindOf(control);
    if (kind == ControlKind::Other)
        RaiseKvError(BadControl);
    // A binding is partial when it starts past byte 0 or reads the bytes as another syntax, e.g.
    // an IpAddress at part 4 of an OctetString. Only whole bindings fall back to the variable's
    // own option list.
    const bool partial = part != 0 || type != var.Type;
    if (!partial && !options)
        options = var.Options;
    // Combo boxes and radio groups are filled from the option list once, here; with an okPrefix
    // list the combo shows the prefix and the second control the rest.
    if (kind == ControlKind::Combo || kind == ControlKind::Radio) {
        if (!options)
            RaiseKvError(NoOptionList);
        if (kind == ControlKind::Combo && options->Kind() == okPrefix && !second)
            RaiseKvError(TooFewControls);
        if (kind == ControlKind::Combo)
            options->FillComboBox(static_cast<QComboBox*>(control));
        else
            options->FillRadioGroup(static_cast<RadioGroup*>(control));
    }
    AddBinding(variable, part, type, partial, options, {control}, second);
}

// Binds the whole variable with its own syntax and option list.
void KvSNMPRequest2Edits::BindControl(int variable, QWidget* control, QWidget* second)
{
    const KvSNMPVar& var = request.Vars.Entry(variable);
    BindPart(variable, 0, var.Type, var.Options, control, second);
}

// A non-editable combo lets the user pick only one of the list's labels.
void KvSNMPRequest2Edits::BindComboBox(int variable, QComboBox* comboBox, QWidget* second)
{
    if (comboBox)
        comboBox->setEditable(false);
    BindControl(variable, comboBox, second);
}

// format's conversions (%s, %h, %i, %u, %f, %n) each need one edit: "%i.%i.%i.%i" takes first plus
// three of further; further edits past that are ignored.
void KvSNMPRequest2Edits::BindEdits(int variable, const QString& format, QLineEdit* first,
                                    const QList<QLineEdit*>& further)
{
    const KvSNMPVar& var = request.Vars.Entry(variable);
    // One edit for every conversion of the format.
    int needed = 0;
    for (qsizetype i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == QLatin1Char('%') && QStringLiteral("shiufn").contains(format[i + 1]))
            ++needed;
    }
    QList<QLineEdit*> edits {first};
    for (QLineEdit* e : further) {
        if (edits.size() >= needed)
            break;
        edits.append(e);
    }
    // Too few edits, or a null among those taken, raises TooFewControls before anything is
    // attached.
    if (edits.size() < needed || edits.contains(nullptr))
        RaiseKvError(TooFewControls);
    m_constraints->AttachList(format, edits);
    QList<QWidget*> controls;
    for (QLineEdit* e : edits)
        controls.append(e);
    AddBinding(variable, 0, var.Type, false, var.Options, controls, nullptr);
}

// Binds a single edit whose text must also pass check, through the constraints.
void KvSNMPRequest2Edits::BindEditWithCheck(int variable, const QString& format, QLineEdit* edit, EditCheck check)
{
    const KvSNMPVar& var = request.Vars.Entry(variable);
    if (!edit)
        RaiseKvError(TooFewControls);
    m_constraints->AttachListWithCheck(format, {edit}, std::move(check));
    AddBinding(variable, 0, var.Type, false, var.Options, {edit}, nullptr);
}

// bitList is a comma-separated list of bit numbers; check box k shows bit k of the list. Bit 0 is
// the highest bit of the first byte: bit 9 is mask 0x40 of byte 1.
void KvSNMPRequest2Edits::BindCheckBoxes(int variable, const QString& bitList, const QList<QCheckBox*>& checkBoxes)
{
    const KvSNMPVar& var = request.Vars.Entry(variable);
    KvNumList<int> bits(QLatin1Char(','));
    bits.Parse(bitList);
    if (checkBoxes.size() < bits.Count())
        RaiseKvError(TooFewControls);
    QList<QWidget*> controls;
    for (int k = 0; k < bits.Count(); ++k) {
        if (!checkBoxes[k])
            RaiseKvError(TooFewControls);
        controls.append(checkBoxes[k]);
    }
    // No option list: the check boxes read and write bits directly rather than labels.
    Binding& b = AddBinding(variable, 0, var.Type, false, nullptr, controls, nullptr);
    b.bits = bits.Values();
    b.hasBits = true;
}

// Removes every binding of the variable, not just the first, restoring each one's controls before
// it is destroyed.
void KvSNMPRequest2Edits::Unbind(int variable)
{
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        if ((*it)->variable == variable) {
            ReleaseControls(**it);
            it = m_bindings.erase(it);
        } else {
            ++it;
        }
    }
}

// Includes the second control of combo bindings; destroyed widgets are skipped.
QList<QWidget*> KvSNMPRequest2Edits::BoundControls(int variable) const
{
    QList<QWidget*> controls;
    for (const auto& b : m_bindings) {
        if (b->variable != variable)
            continue;
        for (const auto& w : b->controls) {
            if (w)
                controls.append(w);
        }
        if (b->second)
            controls.append(b->second);
    }
    return controls;
}

// Also reaches the second controls; destroyed widgets are skipped.
void KvSNMPRequest2Edits::SetControlsEnabled(bool enabled)
{
    for (const auto& b : m_bindings) {
        for (const auto& w : b->controls) {
            if (w)
                w->setEnabled(enabled);
        }
        if (b->second)
            b->second->setEnabled(enabled);
    }
}

// ---- variables into controls ----------------------------------------------------------

void KvSNMPRequest2Edits::LoadControls(int variable)
{
    // A variable of -1 loads every binding; variables marked Excluded keep whatever their controls
    // show.
    for (const auto& b : m_bindings) {
        if (variable != -1 && b->variable != variable)
            continue;
        if (request.Vars.Entry(b->variable).Access & Access::Excluded)
            continue;
        LoadBinding(*b);
    }
}

// Turns the variable's text into what each kind of control shows. A partial binding first cuts its
// bytes out of the raw value and renders them as its own syntax.
void KvSNMPRequest2Edits::LoadBinding(const Binding& b)
{
    const KvSNMPVar& var = request.Vars.Entry(b.variable);
    const QList<QWidget*> controls = LiveControls(b.controls);
    if (controls.isEmpty())
        return;
    // A value with an option list may be stored as a label; the raw value is needed before it can
    // become bytes.
    auto rawValue = [&var] { return var.Options ? var.Options->LabelToValue(var.Value) : var.Value; };

    QString text = var.Value;
    QByteArray partBytes;
    if (b.partial) {
        partBytes = ExtractPart(TextToBytes(rawValue(), var.Type), b.part, b.type);
        text = BytesToText(partBytes, b.type);
    }
    const KvOptionList* list = b.options;
    // After this, text is the label when one matches, as combos, radios and labels show it.
    if (list)
        text = list->ValueToLabel(text);

    QWidget* first = controls.front();
    switch (KindOf(first)) {
    case ControlKind::Label:
        static_cast<QLabel*>(first)->setText(text);
        return;
    case ControlKind::Check: {
        std::vector<bool> states;
        // Bit states come from the part's bytes when partial, or else from the whole raw value; a
        // bit past the last byte raises BitOutOfRange.
        if (b.hasBits) {
            const QByteArray bytes = b.partial ? partBytes : TextToBytes(rawValue(), b.type);
            for (std::size_t k = 0; k < b.bits.size() && k < std::size_t(controls.size()); ++k) {
                const int bit = b.bits[k];
                if (bit < 0 || bit / 8 >= bytes.size())
                    RaiseKvError(BitOutOfRange);
                states.push_back((std::uint8_t(bytes[bit / 8]) & (0x80 >> (bit % 8))) != 0);
            }
        } else if (list) {
            // Option entry 0 means unchecked and any later entry checked, matching PartText, which
            // writes entry 1 for checked.
            int index = list->IndexOfLabel(text);
            if (index < 0)
                index = list->IndexOfValue(text);
            states.push_back(index > 0);
        } else if (IsBooleanType(b.type)) {
            states.push_back(text == QLatin1String("true"));
        } else {
            RaiseKvError(BadPartSyntax);
        }
        for (std::size_t k = 0; k < states.size(); ++k) {
            auto* box = static_cast<QCheckBox*>(controls[qsizetype(k)]);
            // A disabled check box takes its state all the same; enabled only meanwhile, as
            // the other platform needed.
            const bool wasEnabled = box->isEnabled();
            box->setEnabled(true);
            box->setChecked(states[k]);
            box->setEnabled(wasEnabled);
        }
        return;
    }
    case ControlKind::Combo: {
        if (!list)
            RaiseKvError(NoOptionList);
        auto* combo = static_cast<QComboBox*>(first);
        list->SelectInComboBox(combo, text);
        if (b.second) {
            const int index = combo->currentIndex();
            QString rest = text;
            if (index >= 0 && index < list->Count()) {
                const qsizetype skip = list->Entry(index).label.size() + (b.type == Syntax::ObjectId ? 1 : 0);
                rest = text.mid(skip);
            }
            if (auto* edit = qobject_cast<QLineEdit*>(b.second.data())) {
                edit->setText(rest);
                m_constraints->Remember(edit);
            } else if (auto* label = qobject_cast<QLabel*>(b.second.data())) {
                label->setText(rest);
            }
        }
        return;
    }
    case ControlKind::Radio:
        if (!list)
            RaiseKvError(NoOptionList);
        list->SelectInRadioGroup(static_cast<RadioGroup*>(first), text);
        return;
    case ControlKind::Edit:
        break;
    case ControlKind::Other:
        RaiseKvError(BadControl);
    }

    const QList<QLineEdit*> edits = LineEdits(controls);
    auto show = [this](QLineEdit* e, const QString& t) {
        e->setText(t);
        // What the device holds is the text a failed check goes back to.
        m_constraints->Remember(e);
    };
    // A single edit shows the whole text, with a HexString bitmap shown as its port list.
    if (edits.size() == 1) {
        show(edits[0], b.type == Syntax::HexString && !IsSpecial(text) ? BitmapToPortList(text, false) : text);
        return;
    }

    // A null value leaves the edits as they are.
    if (text == SnmpConvert::NullText())
        return;
    if (text == SnmpConvert::NotDoneText()) {
        // No value in this row: nothing of an earlier row may stay behind.
        for (QLineEdit* e : edits)
            show(e, QString());
        return;
    }
    QStringList parts;
    switch (b.type) {
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
    case Syntax::MacAddress:
    case Syntax::Ipv6Address: {
        // One edit per byte, as two hex digits. MAC and IPv6 addresses need exactly 6 or 16 edits
        // and at least that many bytes.
        const QByteArray bytes = TextToBytes(text, b.type);
        int count = int(bytes.size());
        if (b.type == Syntax::MacAddress || b.type == Syntax::Ipv6Address) {
            count = b.type == Syntax::MacAddress ? 6 : 16;
            Require(edits, count);
            if (bytes.size() < count)
                RaiseKvError(BadPartValue);
        }
        Require(edits, count);
        for (int k = 0; k < count; ++k)
            parts << Hex2(std::uint8_t(bytes[k]));
        break;
    }
    case Syntax::ObjectId: {
        const QByteArray bytes = TextToBytes(text, b.type);
        // Each arc is four little-endian bytes; edits past the last arc are cleared by the loop at
        // the end.
        Require(edits, int(bytes.size() / 4));
        for (int k = 0; k + 3 < bytes.size(); k += 4)
            parts << QString::number(LittleEndian32(bytes.mid(k, 4)));
        break;
    }
    case Syntax::IpAddress:
    case Syntax::NsapAddress: {
        Require(edits, 4);
        const QByteArray bytes = TextToBytes(text, b.type);
        for (int k = 0; k < 4; ++k)
            parts << QString::number(std::uint8_t(bytes[k]));
        break;
    }
    // Hundredths of a second split into days, hours, minutes, seconds and hundredths: 9,000,100
    // gives 1, 1, 0, 1, 0.
    case Syntax::TimeTicks: {
        Require(edits, 5);
        const std::uint32_t t = LittleEndian32(TextToBytes(text, b.type));
        parts << QString::number(t / 8640000) << QString::number(t % 8640000 / 360000)
              << QString::number(t % 360000 / 6000) << QString::number(t % 6000 / 100) << QString::number(t % 100);
        break;
    }
    // Ten edits, including one holding the direction character (+ or -) of the UTC offset.
    case Syntax::DateAndTime: {
        Require(edits, 10);
        const KvDateTime dt = KvDateTime::FromOctets(TextToBytes(text, b.type));
        parts << QString::number(dt.year) << QString::number(dt.month) << QString::number(dt.day)
              << QString::number(dt.hour) << QString::number(dt.minutes) << QString::number(dt.seconds)
              << QString::number(dt.deciSeconds) << QString(QLatin1Char(dt.direction)) << QString::number(dt.utcHours)
              << QString::number(dt.utcMinutes);
        break;
    }
    // Eight little-endian bytes hold an IEEE double of days; seven edits show year, month, day,
    // hour, minute, second and millisecond.
    case Syntax::DayNumber: {
        Require(edits, 7);
        const QByteArray bytes = TextToBytes(text, b.type);
        double days = 0;
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | std::uint8_t(bytes[i]);
        std::memcpy(&days, &bits, sizeof days);
        const QDateTime dt = FromDayNumber(days);
        parts << QString::number(dt.date().year()) << QString::number(dt.date().month())
              << QString::number(dt.date().day()) << QString::number(dt.time().hour())
              << QString::number(dt.time().minute()) << QString::number(dt.time().second())
              << QString::number(dt.time().msec());
        break;
    }
    // More than 15 edits means the address is shown as 16 hex bytes; otherwise four decimal bytes,
    // which must exist.
    case Syntax::InetAddress: {
        Require(edits, 4);
        const QByteArray bytes = TextToBytes(text, b.type);
        if (edits.size() > 15) {
            for (const char c : bytes.left(16))
                parts << Hex2(std::uint8_t(c));
        } else {
            if (bytes.size() < 4)
                RaiseKvError(BadPartValue);
            for (int k = 0; k < 4; ++k)
                parts << QString::number(std::uint8_t(bytes[k]));
        }
        break;
    }
    default:
        // Any other syntax puts the whole text into the first edit and clears the rest.
        parts << text;
        break;
    }
    // Edits past the last part are cleared so that a shorter value leaves nothing of a longer one
    // behind.
    for (qsizetype k = 0; k < edits.size(); ++k)
        show(edits[k], k < parts.size() ? parts[k] : QString());
}

// ---- controls into variables ----------------------------------------------------------

QString KvSNMPRequest2Edits::PartText(const Binding& b, const QString& currentValue) const
{
    const QList<QWidget*> controls = LiveControls(b.controls);
    if (controls.isEmpty())
        return QString();
    QWidget* first = controls.front();
    const KvOptionList* list = b.options;
    switch (KindOf(first)) {
    // A label gives back its text unchanged, so a label bound to a writable variable writes what
    // it shows.
    case ControlKind::Label:
        return static_cast<QLabel*>(first)->text();
    case ControlKind::Check: {
        // Only the first check box is read; bit-list bindings are rebuilt in StoreControls and
        // never reach here.
        const bool checked = static_cast<QCheckBox*>(first)->isChecked();
        if (list) {
            // Entry 0 is the unchecked label and entry 1 the checked one, so the list needs at
            // least two.
            if (list->Count() < 2)
                RaiseKvError(BadPartSyntax);
            return list->Entry(checked ? 1 : 0).label;
        }
        if (IsBooleanType(b.type))
            return checked ? QStringLiteral("true") : QStringLiteral("false");
        RaiseKvError(BadPartSyntax);
    }
    case ControlKind::Combo: {
        QString text = static_cast<QComboBox*>(first)->currentText();
        // Joins the combo's label with the second control's text, with a dot between them for
        // ObjectId.
        if (b.second) {
            if (b.type == Syntax::ObjectId)
                text += QLatin1Char('.');
            text += TextOf(b.second);
        }
        return text;
    }
    case ControlKind::Radio: {
        auto* group = static_cast<RadioGroup*>(first);
        return group->ItemText(group->ItemIndex());
    }
    case ControlKind::Edit:
        break;
    case ControlKind::Other:
        RaiseKvError(BadControl);
    }

    const QList<QLineEdit*> edits = LineEdits(controls);
    if (edits.size() == 1) {
        const QString text = edits[0]->text();
        if (b.type != Syntax::HexString || IsSpecial(text))
            return text;
        // The port list against the bitmap the variable holds; a list it refuses leaves
        // that bitmap as it is. A new row's variable holds none yet.
        QString bitmap;
        if (currentValue.isEmpty())
            return NewPortBitmap(text, bitmap) ? bitmap : currentValue;
        return PortListToBitmap(text, currentValue, bitmap) ? bitmap : currentValue;
    }

    // Joins the first count edits as two hex digits each: "A" becomes "0A" and empty "00"; longer
    // text is taken as typed.
    auto hexOf = [&edits](int count) {
        QString hex;
        for (int k = 0; k < count; ++k) {
            const QString t = edits[k]->text().trimmed();
            hex += t.isEmpty() ? QStringLiteral("00") : t.size() == 1 ? QLatin1Char('0') + t : t;
        }
        return hex;
    };
    switch (b.type) {
    case Syntax::Bits:
    case Syntax::OctetString:
    case Syntax::Opaque:
        return hexOf(int(edits.size()));
    case Syntax::MacAddress:
        Require(edits, 6);
        return hexOf(6);
    case Syntax::Ipv6Address:
        Require(edits, 16);
        return hexOf(16);
    case Syntax::ObjectId: {
        QStringList numbers;
        for (QLineEdit* e : edits)
            numbers << e->text().trimmed();
        // Only trailing empty edits are dropped, so "1","3","6","","" gives "1.3.6"; an empty edit
        // in the middle stays as an empty arc.
        while (!numbers.isEmpty() && numbers.back().isEmpty())
            numbers.removeLast();  // edits beyond the OID's length stay empty
        return numbers.join(QLatin1Char('.'));
    }
    case Syntax::IpAddress:
    case Syntax::NsapAddress: {
        Require(edits, 4);
        QStringList numbers;
        for (int k = 0; k < 4; ++k)
            numbers << edits[k]->text().trimmed();
        return numbers.join(QLatin1Char('.'));
    }
    // Reverses the split in LoadBinding: 1, 1, 0, 1, 0 gives 9,000,100; a total outside
    // 0..0xFFFFFFFF raises BadPartValue.
    case Syntax::TimeTicks: {
        Require(edits, 5);
        const qint64 t = qint64(Number(edits, 0)) * 8640000 + qint64(Number(edits, 1)) * 360000
                         + qint64(Number(edits, 2)) * 6000 + qint64(Number(edits, 3)) * 100 + Number(edits, 4);
        if (t < 0 || t > 0xFFFFFFFFLL)
            RaiseKvError(BadPartValue);
        return TimeTicksToText(std::uint32_t(t));
    }
    case Syntax::DateAndTime: {
        Require(edits, 10);
        KvDateTime dt(QString {});
        dt.year = std::uint16_t(Number(edits, 0));
        dt.month = std::uint8_t(Number(edits, 1));
        dt.day = std::uint8_t(Number(edits, 2));
        dt.hour = std::uint8_t(Number(edits, 3));
        dt.minutes = std::uint8_t(Number(edits, 4));
        dt.seconds = std::uint8_t(Number(edits, 5));
        dt.deciSeconds = std::uint8_t(Number(edits, 6));
        const QString direction = edits[7]->text();
        // An empty direction edit counts as '+'; otherwise only its first character is used.
        dt.direction = direction.isEmpty() ? '+' : direction[0].toLatin1();
        dt.utcHours = std::uint8_t(Number(edits, 8));
        dt.utcMinutes = std::uint8_t(Number(edits, 9));
        return dt.ToText();
    }
    case Syntax::DayNumber: {
        Require(edits, 7);
        // An impossible date or time, such as month 13 or hour 25, makes the QDateTime invalid and
        // raises BadPartValue.
        const QDateTime dt(QDate(Number(edits, 0), Number(edits, 1), Number(edits, 2)),
                           QTime(Number(edits, 3), Number(edits, 4), Number(edits, 5), Number(edits, 6)));
        if (!dt.isValid())
            RaiseKvError(BadPartValue);
        return dt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    }
    case Syntax::InetAddress: {
        Require(edits, 4);
        // Matches LoadBinding's choice: 16 hex bytes with more than 15 edits, four dotted decimals
        // otherwise.
        if (edits.size() > 15)
            return hexOf(16);
        QStringList numbers;
        for (int k = 0; k < 4; ++k)
            numbers << edits[k]->text().trimmed();
        return numbers.join(QLatin1Char('.'));
    }
    default:
        return edits[0]->text();
    }
}

// A negative variable stores every variable; otherwise only that one. Read-only variables and
// those with no binding keep their value.
void KvSNMPRequest2Edits::StoreControls(int variable)
{
    KvSNMPVarList& vars = request.Vars;
    const int from = variable < 0 ? 0 : variable;
    const int to = variable < 0 ? vars.Count() : std::min(variable + 1, vars.Count());
    for (int i = from; i < to; ++i) {
        if (!vars.IsWritable(i))
            continue;
        std::vector<const Binding*> bindings;
        for (const auto& b : m_bindings) {
            if (b->variable == i)
                bindings.push_back(b.get());
        }
        if (bindings.empty())
            continue;
        KvSNMPVar& var = vars.Entry(i);
        // The raw value, not its label, is the base the bindings' bytes are laid over.
        const QString current = var.Options ? var.Options->LabelToValue(var.Value) : var.Value;
        // A port list needs the size of the bitmap, which PrepareWrite has just emptied.
        QString currentBitmap = current;
        if (currentBitmap.isEmpty() && i < m_valuesBeforePrepare.size())
            currentBitmap = m_valuesBeforePrepare[i];
        // Starting from the current bytes keeps the bytes no partial binding covers.
        QByteArray value = TextToBytes(current, var.Type);
        bool first = true;
        bool notDone = false;
        for (const Binding* b : bindings) {
            QByteArray bytes;
            if (b->hasBits) {
                // The bytes the check boxes cover are rebuilt from them alone.
                const int highest = b->bits.empty() ? -1 : *std::max_element(b->bits.begin(), b->bits.end());
                // Sized to the byte holding the highest bit: bits {0, 9} give two bytes, 0x80 in
                // byte 0 and 0x40 in byte 1, with every other bit of those bytes cleared.
                bytes = QByteArray(highest < 0 ? 0 : highest / 8 + 1, '\0');
                for (std::size_t k = 0; k < b->bits.size() && k < std::size_t(b->controls.size()); ++k) {
                    const int bit = b->bits[k];
                    auto* box = qobject_cast<QCheckBox*>(b->controls[qsizetype(k)].data());
                    if (bit >= 0 && box && box->isChecked())
                        bytes[bit / 8] = char(std::uint8_t(bytes[bit / 8]) | (0x80 >> (bit % 8)));
                }
            } else {
                QString text = PartText(*b, currentBitmap);
                // Only whole bindings are checked for the not-done text; a partial binding's text
                // is always converted.
                if (!b->partial && text == SnmpConvert::NotDoneText()) {
                    notDone = true;  // shown as having no value: stays so, and is not sent
                    continue;
                }
                if (b->options)
                    text = b->options->LabelToValue(text);
                bytes = TextToBytes(text, b->type);
            }
            // A whole value replaces the old one instead of being laid over it.
            if (first && (var.Type == Syntax::DisplayString || (!b->partial && !b->hasBits)))
                value.clear();
            first = false;
            // The value grows with zero bytes to reach the binding's end: a 4-byte value and 2
            // bytes at part 6 give 8 bytes, bytes 4 and 5 zero.
            const qsizetype end = b->part + bytes.size();
            if (value.size() < end)
                value.append(QByteArray(end - value.size(), '\0'));
            std::copy(bytes.begin(), bytes.end(), value.begin() + b->part);
        }
        // first still true means every binding was skipped as not done, so the variable keeps the
        // not-done text.
        if (notDone && first) {
            var.Value = SnmpConvert::NotDoneText();
            continue;
        }
        // The bytes go back to text in the variable's syntax, and to a label when its option list
        // has one.
        QString text = BytesToText(value, var.Type);
        if (var.Options)
            text = var.Options->ValueToLabel(text);
        var.Value = text;
    }
}

// ---- list view ------------------------------------------------------------------------

void KvSNMPRequest2Edits::AttachListView(ListView* listView, bool enableOnSelect)
{
    // Switching lists gives the old list back its own handler; a null listView just detaches.
    if (m_listView && m_listView != listView)
        m_listView->SetOnSelectItem(m_savedListHandler);
    m_enableOnSelect = enableOnSelect;
    if (!listView) {
        m_listView = nullptr;
        return;
    }
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list's handler is saved only when the list is new, so attaching the same list again
    // never saves this object's own wrapper as the list's handler.
    if (m_listView != listView)
        m_savedListHandler = listView->OnSelectItem();
    m_listView = listView;
    // Both callbacks hold only a weak pointer to m_alive, so they do nothing once it has expired
    // or holds false.
    listView->SetOnSelectItem([this, alive = std::weak_ptr<bool>(m_alive)](ListView* view, int row, bool selected) {
        const auto a = alive.lock();
        if (a && *a)
            OnListSelect(view, row, selected);
    });
    BuildColumns();
    AttachReadableCells(listView, [this, alive = std::weak_ptr<bool>(m_alive)](int column) {
        const auto a = alive.lock();
        const int v = a && *a ? ColumnVariable(column) : -1;
        return v < 0 ? ReadableForm::None : ReadableFormOf(request.Vars.Entry(v).Oid, request.Vars.Entry(v).Type);
    });
}

// Not-shown variables come first with width 0, then shown ones with width -1; m_columnVariables
// maps each column to its variable index in that order.
void KvSNMPRequest2Edits::BuildColumns()
{
    m_columnVariables.clear();
    if (!m_listView)
        return;
    m_listView->ClearColumns();
    const KvSNMPVarList& vars = request.Vars;
    for (int i = 0; i < vars.Count(); ++i) {
        if (vars.IsNotShown(i)) {
            m_listView->AddColumn(vars.Entry(i).Label, 0);
            m_columnVariables.push_back(i);
        }
    }
    for (int i = 0; i < vars.Count(); ++i) {
        if (vars.IsShown(i)) {
            m_listView->AddColumn(vars.Entry(i).Label, -1);
            m_columnVariables.push_back(i);
        }
    }
}

// Any column outside the map gives -1.
int KvSNMPRequest2Edits::ColumnVariable(int column) const
{
    return column >= 0 && std::size_t(column) < m_columnVariables.size() ? m_columnVariables[std::size_t(column)] : -1;
}

// One text per column, in column order; HexString bitmaps are shown as port lists, marker texts as
// they are.
QStringList KvSNMPRequest2Edits::RowTexts() const
{
    QStringList texts;
    for (const int i : m_columnVariables) {
        const KvSNMPVar& var = request.Vars.Entry(i);
        if (var.Type == Syntax::HexString && !IsSpecial(var.Value))
            texts << BitmapToPortList(var.Value, true);
        else
            texts << var.Value;
    }
    return texts;
}

// Flushing first makes the row index count rows still pending.
void KvSNMPRequest2Edits::RowToVariables(int row)
{
    FlushRows();
    if (!m_listView || row < 0 || row >= m_listView->ItemCount())
        return;
    const QStringList texts = m_listView->RowTexts(row);
    for (std::size_t c = 0; c < m_columnVariables.size() && qsizetype(c) < texts.size(); ++c) {
        KvSNMPVar& var = request.Vars.Entry(m_columnVariables[c]);
        const QString& text = texts[qsizetype(c)];
        // Port-list text, recognised by a '[', goes back to hex; any other text is taken as it
        // stands.
        var.Value = var.Type == Syntax::HexString && text.contains(QLatin1Char('[')) ? HexOfPortListText(text) : text;
    }
}

// Rows wait in m_pendingRows and are added together. With an interval of 100 ms and the last flush
// 30 ms ago, a timer is started for the remaining 70 ms, and later rows do not restart it while it
// runs.
void KvSNMPRequest2Edits::AddRow(const QStringList& texts)
{
    m_pendingRows.append(new QTreeWidgetItem(texts));
    const std::int64_t since = TickCount() - m_lastFlush;
    const std::int64_t interval = ShowRowsInterval(m_listView ? m_listView->ItemCount() : 0);
    if (since >= interval) {
        FlushRows();
        return;
    }
    // A slow agent's rows still show within the interval.
    if (!m_flushTimer) {
        m_flushTimer = std::make_unique<QTimer>();
        m_flushTimer->setSingleShot(true);
        m_flushTimer->callOnTimeout(m_flushTimer.get(), [this] { FlushRows(); });
    }
    if (!m_flushTimer->isActive())
        m_flushTimer->start(int(interval - since));
}

// Records the flush time even with nothing pending, so that the next interval is measured from
// here.
void KvSNMPRequest2Edits::FlushRows()
{
    if (m_flushTimer)
        m_flushTimer->stop();
    m_lastFlush = TickCount();
    if (m_pendingRows.isEmpty())
        return;
    // Items given to the list belong to it; without a list they are deleted here.
    if (m_listView)
        m_listView->addTopLevelItems(m_pendingRows);
    else
        qDeleteAll(m_pendingRows);
    m_pendingRows.clear();
}

// ---- hooks ----------------------------------------------------------------------------

void KvSNMPRequest2Edits::BeforeRead()
{
    // Columns are rebuilt only when the list has fewer of them than the request has variables.
    if (m_listView) {
        const KvSNMPVarList& vars = request.Vars;
        if (m_listView->ColumnCount() < vars.CountShown() + vars.CountNotShown())
            BuildColumns();
        // Rows pending from an earlier read are deleted, not shown, before the list is emptied.
        qDeleteAll(m_pendingRows);
        m_pendingRows.clear();
        m_listView->ClearItems();
        // The first row of every walk lets the loop run, so that a click waiting since
        // the walk began is never held back by another window's walk.
        g_pumpOnNextRow = true;
    }
    if (m_beforeReadHook)
        m_beforeReadHook();
}

void KvSNMPRequest2Edits::BeforeWrite()
{
    if (m_beforeWriteHook)
        m_beforeWriteHook();
}

void KvSNMPRequest2Edits::OnRowRead()
{
    // Without a list each row read goes straight into the controls, so they end showing the last
    // row.
    if (!m_listView) {
        LoadControls(-1);
        return;
    }
    AddRow(RowTexts());
    const std::int64_t now = TickCount();
    // Apart from a walk's first row, the loop runs at most once every 10 ms.
    if (!g_pumpOnNextRow && now - g_lastPump < kPumpEveryMs)
        return;
    g_pumpOnNextRow = false;
    g_lastPump = now;
    // May run a click that destroys this binding: nothing may follow it here.
    ProcessMessages();
}

// Must run before a write. Saves and empties every value, then refills them from the selected row
// and then from the controls, so controls override the row and unbound variables with no list stay
// empty.
void KvSNMPRequest2Edits::PrepareWrite()
{
    KvSNMPVarList& vars = request.Vars;
    m_valuesBeforePrepare.clear();
    for (int i = 0; i < vars.Count(); ++i) {
        m_valuesBeforePrepare << vars.Entry(i).Value;
        vars.Entry(i).Value.clear();
    }
    // The guard clears the saved values on every way out of this method, including an exception
    // from StoreControls.
    struct Forget {
        QStringList& values;
        ~Forget() { values.clear(); }
    } forget{m_valuesBeforePrepare};
    if (m_listView)
        RowToVariables(m_listView->Selected());
    StoreControls(-1);
}

void KvSNMPRequest2Edits::OnReadError(const KvSNMPError& error)
{
    // Keeps the rows read before the error before the base class handles it.
    FlushRows();  // the rows that did arrive
    KvSNMPRequest2Controls::OnReadError(error);
}

void KvSNMPRequest2Edits::AfterRead()
{
    if (m_listView) {
        FlushRows();
        // Column widths once per read: fitting them per row would slow a long walk down.
        m_listView->FitAutoColumns();
        // For a table with enableOnSelect, the controls stay disabled until a row is selected.
        if (m_enableOnSelect && request.Vars.Kind == ListKind::Table)
            SetControlsEnabled(false);
    }
    if (m_afterReadHook)
        m_afterReadHook();
}

void KvSNMPRequest2Edits::AfterWrite()
{
    if (m_afterWriteHook)
        m_afterWriteHook();
}

// The list's own handler always runs first; a selection then enables the controls, copies the row
// into the variables and loads every binding.
void KvSNMPRequest2Edits::OnListSelect(ListView* listView, int row, bool selected)
{
    if (m_savedListHandler)
        m_savedListHandler(listView, row, selected);
    if (!selected)
        return;
    if (m_enableOnSelect)
        SetControlsEnabled(true);
    RowToVariables(row);
    LoadControls(-1);
}
