/*
 * Attaches format-driven input rules to line edits. Each format is parsed into an entry, and the
 * edit's change and exit handlers are replaced by FilterKeystrokes and ValidateOnExit; the former
 * handlers are kept in the entry and run only after filtering or checking passes. FilterKeystrokes
 * drops characters the conversion refuses while typing. ValidateOnExit runs the custom check or
 * CheckText, and on failure Fail shows a message, restores rememberedText and hands the focus back
 * on a zero-delay timer. After any call out to a saved handler, a message box or a check, the
 * object and edit may be gone, so the code tests the weak self pointer and the QPointer and looks
 * the entry up again.
 */
#include "KvEditConstraint.h"

#include "platform/Application.h"
#include "platform/Catalogs.h"
#include "platform/Dialogs.h"
#include "platform/Tag.h"
#include "values/KvNumList.h"
#include "values/MacText.h"
#include "values/TextForms.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

// QLineEdit's own default: no practical limit.
constexpr int kUnlimitedLength = 32767;

// These two texts bypass both the keystroke filter and the exit check entirely.
bool IsPlaceholder(const QString& text)
{
    return text == QLatin1String("(NOTDONE)") || text == QLatin1String("(NULL)");
}

// Only ASCII '0' to '9'; other Unicode digits are refused.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// Characters allowed in the numbers of the n and x modifiers; a malformed run such as "1.2.3"
// passes here and is left to TextToReal.
bool IsNumberChar(QChar c)
{
    return IsDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('.');
}

bool AllHex(QStringView s)
{
    for (QChar c : s) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}

[[noreturn]] void BadFormat()
{
    RaiseCommonError(2, -2);
}

// Reads decimal digits at i, saturating; false when there are none.
bool ReadDigits(const QString& s, qsizetype& i, int& value)
{
    // Example: "300" gives 300 and moves i past three digits; for "99999999999" accumulation stops
    // once v exceeds INT_MAX, value clamps to INT_MAX, but i still moves past every digit.
    const qsizetype start = i;
    long long v = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        if (v <= std::numeric_limits<int>::max())
            v = v * 10 + (s[i].unicode() - '0');
    }
    value = v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(v);
    return i > start;
}

// The integer part of a bound for the unsigned comparison of number lists.
unsigned ToUnsignedBound(double d)
{
    // The negated test also maps NaN to 0. Example: a minimum of -5 becomes 0; the n default
    // maximum 2147483648.0 stays 2147483648.
    if (!(d > 0))
        return 0;
    if (d >= double(std::numeric_limits<unsigned>::max()))
        return std::numeric_limits<unsigned>::max();
    return unsigned(d);
}

bool IsIPv4(const QString& text)
{
    if (text.size() > 16)
        return false;
    // Each of the four parts must be digits only and at most 255, so "1.2.3" (three parts) and
    // "1..2.3" (an empty part) fail, while leading zeros such as "010" pass.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        int v = 0;
        qsizetype i = 0;
        if (!ReadDigits(p, i, v) || i != p.size() || v > 255)
            return false;
    }
    return true;
}

bool IsMac(const QString& text)
{
    return !MacToDigits(text).isNull();
}

int OddDigit(QChar c)
{
    // 1 for an odd hex digit, 0 for an even one, -1 otherwise; applied to a MAC's second digit it
    // gives the low bit of the first octet, e.g. "01..." yields 1.
    return IsHexDigit(c) ? (QString(c).toInt(nullptr, 16) & 1) : -1;
}

QString Replaced(QString text, std::initializer_list<std::pair<const char*, QString>> values)
{
    for (const auto& [placeholder, value] : values)
        text = ReplacePlaceholder(text, QLatin1String(placeholder), value);
    return text;
}

// While a failed field takes the focus back, other fields' exit checks stay quiet: the
// field that was about to get the focus loses it again and must not complain in turn.
QPointer<QWidget>& FocusReturningTo()
{
    // One target shared by every KvEditConstraint instance, so a failing field in one group also
    // silences the exit checks of other groups.
    static QPointer<QWidget> target;
    return target;
}

} // namespace

// m_self points at this; handlers keep weak copies, so once the object is destroyed the shared
// pointer dies and their lock() fails.
KvEditConstraint::KvEditConstraint(QWidget* owner, bool rememberAccepted)
    : m_owner(owner), m_rememberAccepted(rememberAccepted), m_self(std::make_shared<KvEditConstraint*>(this))
{
}

KvEditConstraint::~KvEditConstraint() = default;

void KvEditConstraint::ParseFormat(const QString& f, _EditConstraint_s& e)
{
    // The first checks raise before e is touched; later errors leave e partly filled. Example
    // "%i{n1x65535l5}": conversion i, then minimum 1, maximum 65535, length 5 with no flags.
    if (f.size() < 2 || f[0] != QLatin1Char('%'))
        BadFormat();
    const QChar conversion = f[1];
    if (!QStringLiteral("fhinsu").contains(conversion))
        BadFormat();
    qsizetype pos = 2;
    QChar delimiter;
    if (conversion == QLatin1Char('n')) {
        if (f.size() < 3)
            BadFormat();
        delimiter = f[2];
        pos = 3;
    }

    e.conversion = conversion;
    e.delimiter = delimiter;
    e.length = 0;
    e.lengthFlags = 0;
    e.exitChar = QChar();
    e.width = 0;
    e.addressKind = akNone;
    e.useCheck = false;
    // Defaults by conversion: i and u get the 32-bit signed and unsigned ranges, h and s get none;
    // n's maximum is later cut to an unsigned bound by ToUnsignedBound.
    switch (conversion.unicode()) {
    case 'f':
        e.minimum = std::numeric_limits<double>::lowest();
        e.maximum = std::numeric_limits<double>::max();
        break;
    case 'i':
        e.minimum = -2147483648.0;
        e.maximum = 2147483647.0;
        break;
    case 'u':
        e.minimum = 0;
        e.maximum = 4294967295.0;
        break;
    case 'n':
        e.minimum = 0;
        e.maximum = 2147483648.0;
        break;
    default:
        e.minimum = e.maximum = 0;
        break;
    }

    // A bare "%u" or "%n," ends here with the defaults.
    if (pos == f.size())
        return;
    // Anything after the letter (and delimiter) must be one brace group.
    if (f.size() - pos < 2 || f[pos] != QLatin1Char('{') || f.back() != QLatin1Char('}'))
        BadFormat();
    const QString m = f.mid(pos + 1, f.size() - pos - 2);
    qsizetype i = 0;
    while (i < m.size()) {
        const QChar c = m[i++];
        switch (c.unicode()) {
        case 'l': {
            // Example "l3an5": length 3, 'a' sets auto-advance, then 'n' before '5' ends the flags
            // and the outer loop reads n5 as the minimum. Each l resets the flags.
            if (!ReadDigits(m, i, e.length))
                BadFormat();
            e.lengthFlags = 0;
            // An "n" followed by a number is the minimum modifier, not the flag.
            for (int n = 0; n < 3 && i < m.size(); ++n, ++i) {
                if (m[i] == QLatin1Char('a'))
                    e.lengthFlags |= lfAutoAdvance;
                else if (m[i] == QLatin1Char('f'))
                    e.lengthFlags |= lfFixed;
                else if (m[i] == QLatin1Char('n') && !(i + 1 < m.size() && IsNumberChar(m[i + 1])))
                    e.lengthFlags |= lfNotEmpty;
                else
                    break;
            }
            break;
        }
        case 'n':
        case 'x': {
            // The number is a run of digits, '-' and '.'; "n-10x10" gives minimum -10 and maximum
            // 10, and a repeated modifier overwrites the earlier one.
            const qsizetype start = i;
            while (i < m.size() && IsNumberChar(m[i]))
                ++i;
            if (i == start)
                BadFormat();
            (c == QLatin1Char('n') ? e.minimum : e.maximum) = TextToReal(m.mid(start, i - start));
            break;
        }
        case 'w':
            if (!ReadDigits(m, i, e.width))
                BadFormat();
            break;
        case 'e':
            // The next character is taken literally, e.g. "e/" makes '/' the exit character; a '}'
            // there is refused.
            if (i >= m.size() || m[i] == QLatin1Char('}'))
                BadFormat();
            e.exitChar = m[i++];
            break;
        case 'I':
            e.addressKind = akIPv4;
            if (i < m.size() && m[i] == QLatin1Char('6')) {
                e.addressKind = akIPv6;
                ++i;
            }
            // The letter after I or I6 is always taken; only "m" means something.
            if (i < m.size()) {
                if (m[i] != QLatin1Char('m'))
                    BadFormat();
                e.addressKind = e.addressKind == akIPv6 ? akIPv6Multicast : akIPv4Multicast;
                ++i;
            }
            break;
        case 'M':
            e.addressKind = akMac;
            // As with I, any letter after M must be m or u; "Ml3" raises.
            if (i < m.size()) {
                if (m[i] == QLatin1Char('m'))
                    e.addressKind = akMacMulticast;
                else if (m[i] == QLatin1Char('u'))
                    e.addressKind = akMacUnicast;
                else
                    BadFormat();
                ++i;
            }
            break;
        case 'Z':
            // Z only sets the flag; the function itself comes from AttachWithCheck or
            // AttachListWithCheck.
            e.useCheck = true;
            break;
        default:
            BadFormat();
        }
    }
}

QStringList KvEditConstraint::SplitCompound(const QString& compoundFormat)
{
    QStringList pieces;
    qsizetype start = 0;
    // Starting at 1 keeps the leading "%" from making an empty piece. Example "%u{l3}%n.{l4f}"
    // gives "%u{l3}" and "%n.{l4f}"; a '%' used as a delimiter or exit character also cuts.
    for (qsizetype i = 1; i < compoundFormat.size(); ++i) {
        if (compoundFormat[i] == QLatin1Char('%')) {
            pieces << compoundFormat.mid(start, i - start);
            start = i;
        }
    }
    pieces << compoundFormat.mid(start);
    return pieces;
}

bool KvEditConstraint::IsValidAddress(AddressKind kind, const QString& text)
{
    switch (kind) {
    case akNone:
        return true;
    case akIPv4:
        return IsIPv4(text);
    case akIPv4Multicast:
        if (!IsIPv4(text))
            return false;
        {
            // The first octet in 224 to 239 marks an IPv4 multicast address.
            const int first = text.section(QLatin1Char('.'), 0, 0).toInt();
            return first >= 224 && first <= 239;
        }
    case akIPv6:
        // IPv6 is accepted only as exactly 32 hex digits, without colons.
        return text.size() == 32 && AllHex(text);
    case akIPv6Multicast:
        // ff00::/8, the multicast block.
        return text.size() == 32 && AllHex(text) && text.startsWith(QLatin1String("ff"), Qt::CaseInsensitive);
    case akMac:
        return IsMac(text);
    case akMacMulticast: {
        const QString digits = MacToDigits(text);
        // Multicast needs the group bit set. The all-F broadcast address is refused, as is any
        // address whose last ten digits hold ten zeros, e.g. "010000000000".
        if (digits.isNull() || OddDigit(digits[1]) != 1)
            return false;
        bool broadcast = true;
        for (QChar c : digits) {
            if (c.toUpper() != QLatin1Char('F'))
                broadcast = false;
        }
        return !broadcast && digits.mid(2).count(QLatin1Char('0')) <= 9;
    }
    case akMacUnicast: {
        const QString digits = MacToDigits(text);
        // Unicast needs the group bit clear and refuses the all-zero address.
        if (digits.isNull() || OddDigit(digits[1]) != 0)
            return false;
        return digits.count(QLatin1Char('0')) != 12;
    }
    }
    // Reached only for a value outside the enumerators.
    return false;
}

void KvEditConstraint::Attach(const QString& format, QLineEdit* edit)
{
    AttachWithCheck(format, edit, EditCheck());
}

void KvEditConstraint::AttachWithCheck(const QString& format, QLineEdit* edit, EditCheck check)
{
    // Parsing first means a bad format raises before the edit is changed.
    _EditConstraint_s parsed;
    ParseFormat(format, parsed);
    AttachParsed(parsed, edit, check);
}

void KvEditConstraint::AttachList(const QString& compoundFormat, const QList<QLineEdit*>& edits)
{
    AttachListWithCheck(compoundFormat, edits, EditCheck());
}

void KvEditConstraint::AttachListWithCheck(const QString& compoundFormat, const QList<QLineEdit*>& edits,
                                           EditCheck check)
{
    // Every piece is parsed before anything is attached, and a piece without an edit
    // (or an edit without a piece) is a mistake in the format, not something to skip.
    const QStringList pieces = SplitCompound(compoundFormat);
    // Example: "%u%u" with three edits raises.
    if (pieces.size() != edits.size())
        BadFormat();
    std::vector<_EditConstraint_s> parsed(std::size_t(pieces.size()));
    for (qsizetype k = 0; k < pieces.size(); ++k)
        ParseFormat(pieces[k], parsed[std::size_t(k)]);
    for (qsizetype k = 0; k < pieces.size(); ++k)
        AttachParsed(parsed[std::size_t(k)], edits[k], check);
}

void KvEditConstraint::AttachParsed(const _EditConstraint_s& parsed, QLineEdit* edit, const EditCheck& check)
{
    // A null edit is ignored silently.
    if (!edit)
        return;
    // Re-attaching reuses the entry, so savedChange and savedExit keep the edit's original
    // handlers rather than this constraint's own, and Detach restores those.
    _EditConstraint_s* e = FindEntry(edit);
    if (!e) {
        auto entry = std::make_unique<_EditConstraint_s>();
        entry->control = edit;
        entry->savedChange = Handler(edit, EventKind::Change);
        entry->savedExit = Handler(edit, EventKind::Exit);
        e = entry.get();
        m_entries.push_back(std::move(entry));
    }
    e->conversion = parsed.conversion;
    e->delimiter = parsed.delimiter;
    e->minimum = parsed.minimum;
    e->maximum = parsed.maximum;
    e->length = parsed.length;
    e->useCheck = parsed.useCheck;
    e->addressKind = parsed.addressKind;
    e->lengthFlags = parsed.lengthFlags;
    e->exitChar = parsed.exitChar;
    e->width = parsed.width;
    e->check = check;

    // Seeds the insertion count that FilterKeystrokes works out for the length limit.
    e->lastText = edit->text();

    if (e->width > 0)
        edit->setFixedWidth(qMin(e->width, QWIDGETSIZE_MAX));
    // The length limits typing only (see FilterKeystrokes): QLineEdit's own maximum would
    // also cut texts the program sets, and "(NOTDONE)" must survive a three-digit field.
    edit->setMaxLength(kUnlimitedLength);

    // The handlers only hold a weak reference, so an edit that outlives its constraint
    // never calls into freed memory.
    std::weak_ptr<KvEditConstraint*> weak = m_self;
    SetHandler(edit, EventKind::Change, [weak](QWidget* w) {
        KvEditConstraint* self = nullptr;
        if (auto s = weak.lock())
            self = *s;
        if (self)
            self->FilterKeystrokes(w);
    });
    SetHandler(edit, EventKind::Exit, [weak](QWidget* w) {
        KvEditConstraint* self = nullptr;
        if (auto s = weak.lock())
            self = *s;
        if (self)
            self->ValidateOnExit(w);
    });
}

void KvEditConstraint::Detach(QLineEdit* edit)
{
    // A null or unattached edit is a no-op; the loop returns right after erase because the
    // iterator is then invalid.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (edit && (*it)->control == edit) {
            SetHandler(edit, EventKind::Change, (*it)->savedChange);
            SetHandler(edit, EventKind::Exit, (*it)->savedExit);
            m_entries.erase(it);
            return;
        }
    }
}

void KvEditConstraint::Remember(QLineEdit* edit)
{
    if (_EditConstraint_s* e = FindEntry(edit))
        e->rememberedText = edit->text();
}

_EditConstraint_s* KvEditConstraint::FindEntry(const QWidget* control) const
{
    if (!control)
        return nullptr;
    for (const auto& e : m_entries) {
        // Entries whose edit was destroyed have a null control and are skipped, but they stay in
        // m_entries.
        if (e->control && e->control.data() == control)
            return e.get();
    }
    return nullptr;
}

QWidget* KvEditConstraint::OwnerOf(QWidget* control) const
{
    // Falls back to the edit's top-level window when no owner was given or the owner is destroyed.
    return m_owner ? m_owner.data() : control->window();
}

void KvEditConstraint::FilterKeystrokes(QWidget* sender)
{
    QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(sender);
    _EditConstraint_s* e = FindEntry(sender);
    if (!edit || !e)
        return;
    // lastText is updated before any early return, so it always holds what the previous change
    // left, placeholders included.
    const QString text = edit->text();
    const QString previous = e->lastText;
    e->lastText = text;
    if (text.isEmpty() || IsPlaceholder(text))
        return;

    // One pass does what removing the first offending character and filtering the new
    // text again would do: exit characters go first, then every character the
    // conversion does not allow, judged against the characters kept before it.
    QString kept;
    kept.reserve(text.size());
    // The cursor is moved left for each dropped character before it, so the caret stays behind the
    // same kept character.
    int cursor = edit->cursorPosition();
    bool exitTyped = false;
    bool refused = false;
    bool dot = false;
    const QChar conv = e->conversion;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        bool allowed;
        if (!e->exitChar.isNull() && c == e->exitChar) {
            exitTyped = true;
            if (i < cursor)
                --cursor;
            continue;
        }
        if (conv == QLatin1Char('f')) {
            // Example for f: "1.2.3" keeps "1.23" and "-1-2" keeps "-12"; '-' is allowed only as
            // the first kept character.
            allowed = IsDigit(c) || (c == QLatin1Char('-') && kept.isEmpty()) || (c == QLatin1Char('.') && !dot);
            dot = dot || (allowed && c == QLatin1Char('.'));
        } else if (conv == QLatin1Char('i')) {
            allowed = IsDigit(c) || (c == QLatin1Char('-') && kept.isEmpty());
        } else if (conv == QLatin1Char('u')) {
            allowed = IsDigit(c);
        } else if (conv == QLatin1Char('h')) {
            allowed = IsHexDigit(c);
        } else if (conv == QLatin1Char('n')) {
            // Example with ',': "1,,2," keeps "1,2,"; a delimiter needs a digit right before it,
            // and a trailing one stays.
            allowed = IsDigit(c) || (c == e->delimiter && !kept.isEmpty() && kept.back() != e->delimiter);
        } else {
            allowed = true;
        }
        if (allowed) {
            kept += c;
        } else {
            refused = true;
            if (i < cursor)
                --cursor;
        }
    }

    // The length limit, for what the user typed or pasted only: characters just put in
    // before the cursor are taken out again beyond the limit, as a limited edit control
    // refuses them; a longer text set by the program stays as it is.
    const bool limited = e->length > 0 && e->conversion != QLatin1Char('n');
    // Example: length 3, previous "12", paste "345" at the end gives kept "12345", inserted 3,
    // excess 2, cursor 5, so two characters before the cursor go, leaving "123" with cursor 3.
    if (limited && edit->isModified() && kept.size() > e->length) {
        const qsizetype inserted = kept.size() - previous.size();
        const qsizetype excess = qMin(kept.size() - e->length, inserted);
        const qsizetype at = std::clamp<qsizetype>(cursor, 0, kept.size());
        const qsizetype n = qMin(excess, at);
        if (n > 0) {
            kept.remove(at - n, n);
            cursor = int(at - n);
        }
    }

    if (kept.size() != text.size()) {
        // Only refused characters beep; an exit character or the length cut alone stays silent.
        if (refused)
            Beep(1000, 200);
        if (exitTyped)
            PostSelectNext(OwnerOf(edit));
        // Runs this filter again on the clean text, which then reaches the saved handler.
        edit->setText(kept);
        // Handlers run by setText may destroy the edit, which the QPointer then reports as null.
        if (edit)
            edit->setCursorPosition(qMin(cursor, int(edit->text().size())));
        return;
    }

    std::weak_ptr<KvEditConstraint*> alive = m_self;
    // The original change handler sees only text that passed filtering, and it may detach this
    // edit or destroy the constraint.
    if (EventHandler saved = e->savedChange) {
        saved(edit);
        if (alive.expired() || !edit)
            return;
    }
    if (Tag(edit) == -1)
        return;
    // Looked up again because the saved handler may have detached or re-attached the edit.
    e = FindEntry(edit);
    if (e && (e->lengthFlags & lfAutoAdvance) && e->length > 0 && edit->text().size() == e->length)
        PostSelectNext(OwnerOf(edit));
}

QString KvEditConstraint::CheckText(const _EditConstraint_s& e, const QString& text) const
{
    switch (e.conversion.unicode()) {
    case 'f':
    case 'i':
    case 'u': {
        const double v = TextToReal(text);
        if (!(v >= e.minimum && v <= e.maximum))
            return Replaced(CommonCatalog.Line(8), {{"[MIN]", RealToText(e.minimum)}, {"[MAX]", RealToText(e.maximum)}});
        return QString();
    }
    case 'h':
    case 's':
        if (e.addressKind != akNone) {
            // The message line is 18 plus the kind, e.g. 19 for akIPv4 and 25 for akMacUnicast; an
            // address rule replaces the length rules.
            if (!IsValidAddress(e.addressKind, text))
                return CommonCatalog.Line(18 + int(e.addressKind));
            return QString();
        }
        if (e.length >= 1) {
            const bool hex = e.conversion == QLatin1Char('h');
            if (e.lengthFlags & lfFixed) {
                if (text.size() != e.length)
                    return Replaced(CommonCatalog.Line(hex ? 7 : 5), {{"[LEN]", QString::number(e.length)}});
            } else if (text.size() > e.length) {
                return Replaced(CommonCatalog.Line(hex ? 6 : 4), {{"[MAXLEN]", QString::number(e.length)}});
            }
        }
        return QString();
    case 'n': {
        KvNumList<unsigned int> list(e.delimiter);
        list.Parse(text);
        const QString delimiter(e.delimiter);
        if (e.length > 0) {
            if (e.lengthFlags & lfFixed) {
                if (list.Count() != e.length)
                    return Replaced(CommonCatalog.Line(10),
                                    {{"[DELIMITER]", delimiter}, {"[COUNT]", QString::number(e.length)}});
            } else if (list.Count() > e.length) {
                return Replaced(CommonCatalog.Line(9),
                                {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", QString::number(e.length)}});
            }
        }
        // Bounds are whole unsigned numbers: a fractional minimum of 1.5 becomes 1.
        const unsigned lo = ToUnsignedBound(e.minimum);
        const unsigned hi = ToUnsignedBound(e.maximum);
        if (!list.AllInRange(lo, hi))
            return Replaced(CommonCatalog.Line(11), {{"[DELIMITER]", delimiter},
                                                      {"[MIN]", QString::number(lo)},
                                                      {"[MAX]", QString::number(hi)}});
        return QString();
    }
    }
    return QString();
}

void KvEditConstraint::Fail(QLineEdit* edit, const QString& message)
{
    QPointer<QLineEdit> guarded = edit;
    std::weak_ptr<KvEditConstraint*> alive = m_self;
    // Set before the message box, because the box takes the focus and would otherwise fire other
    // fields' exit checks.
    FocusReturningTo() = edit;
    if (!message.isEmpty())
        MessageBox(OwnerOf(edit), message, AppTitle(), DialogButtons::Ok);
    if (alive.expired() || !guarded)
        return;
    if (_EditConstraint_s* e = FindEntry(guarded))
        guarded->setText(e->rememberedText);
    // The focus is on its way to another control: take it back once that has settled.
    QTimer::singleShot(0, qApp, [guarded] {
        if (guarded)
            guarded->setFocus(Qt::OtherFocusReason);
        if (FocusReturningTo() == guarded)
            FocusReturningTo() = nullptr;
    });
}

void KvEditConstraint::ValidateOnExit(QWidget* sender)
{
    QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(sender);
    _EditConstraint_s* e = FindEntry(sender);
    if (!edit || !e)
        return;
    // While a failed field retakes the focus, other fields' exits are ignored; the failed field
    // itself is still checked.
    if (FocusReturningTo() && FocusReturningTo() != sender)
        return;
    const QString text = edit->text();
    if (IsPlaceholder(text))
        return;
    // An empty text skips every rule except l with the n flag.
    if (text.isEmpty()) {
        if (e->lengthFlags & lfNotEmpty)
            Fail(edit, CommonCatalog.Line(3));
        return;
    }

    std::weak_ptr<KvEditConstraint*> alive = m_self;
    // With Z and a check, the check replaces the built-in rules; a refusal calls Fail with no
    // message, so only the text is restored and the focus returned. Z without a check falls
    // through to CheckText.
    if (e->useCheck && e->check) {
        const EditCheck check = e->check;
        const bool accepted = check(edit);
        if (alive.expired() || !edit)
            return;
        if (!accepted) {
            Fail(edit, QString());
            return;
        }
        e = FindEntry(edit);
        if (!e)
            return;
    } else {
        const QString message = CheckText(*e, text);
        if (!message.isEmpty()) {
            Fail(edit, message);
            return;
        }
        // A MAC address typed with separators shows (and goes out) as its twelve digits.
        if (e->addressKind >= akMac && (e->conversion == QLatin1Char('s') || e->conversion == QLatin1Char('h'))) {
            const QString digits = MacToDigits(text);
            if (!digits.isNull() && digits != text)
                edit->setText(digits);
            if (!edit)
                return;
            e = FindEntry(edit);
            if (!e)
                return;
        }
    }

    if (EventHandler saved = e->savedExit) {
        saved(edit);
        if (alive.expired() || !edit)
            return;
    }
    e = FindEntry(edit);
    if (!e)
        return;
    // An edit whose Tag is -1 after its exit handler gets the remembered text back, and that text
    // is not updated.
    if (Tag(edit) == -1) {
        edit->setText(e->rememberedText);
        return;
    }
    // With rememberAccepted false, the fallback stays whatever Remember last stored.
    if (m_rememberAccepted)
        e->rememberedText = edit->text();
}
