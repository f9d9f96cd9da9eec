#pragma once

#include "platform/ControlEvents.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Address forms an 's' or 'h' field can be held to (modifiers I and M).
enum AddressKind : std::uint8_t {
    akNone = 0,
    akIPv4 = 1,
    akIPv4Multicast = 2,
    akIPv6 = 3,
    akIPv6Multicast = 4,
    akMac = 5,
    akMacMulticast = 6,
    akMacUnicast = 7,
};

// Bits of _EditConstraint_s::lengthFlags (the letters after the l modifier).
enum : std::uint16_t {
    lfAutoAdvance = 1,  // a
    lfFixed = 2,        // f
    lfNotEmpty = 4,     // n
};

// A custom check: true accepts the field. It shows its own message when it refuses.
using EditCheck = std::function<bool(QLineEdit* edit)>;

// One attached constraint.
struct _EditConstraint_s {
    QPointer<QLineEdit> control;
    QChar conversion;      // f h i n s u
    QChar delimiter;       // conversion 'n' only
    double minimum = 0;
    double maximum = 0;
    int length = 0;        // max or exact text length; for 'n' the number count; 0 = none
    bool useCheck = false;
    AddressKind addressKind = akNone;
    EditCheck check;
    std::uint16_t lengthFlags = 0;
    QChar exitChar;        // null = none
    int width = 0;         // w modifier, pixels
    QString rememberedText;
    QString lastText;      // the text as the previous change left it
    EventHandler savedChange;
    EventHandler savedExit;
};

// The constraints of a group of edits (one per edit binding). A format such as
// "%i{n1x65535l5}" filters every change of the text and checks the text when the edit
// loses the focus; a failed check shows a message, puts the last accepted text back and
// returns the focus. Formats:
//   "%" letter [ "{" modifiers "}" ], letter f h i s u, or "%n" delimiter [ "{"...
//   modifiers: l<digits>[a][f][n]  n<number>  x<number>  w<digits>  e<char>
//              I[6][m]  M[m|u]  Z
// A malformed format raises CommonCatalog line 2 with help context -2. The l length
// limits what the user types; texts the program sets are never cut (QLineEdit's own
// maximum length would cut "(NOTDONE)" in a three-digit field), and the exit check
// reports them when they are too long.
class KvEditConstraint {
public:
    explicit KvEditConstraint(QWidget* owner, bool rememberAccepted = true);
    // Frees the entries; the handlers it installed stay on the edits but do nothing.
    ~KvEditConstraint();
    KvEditConstraint(const KvEditConstraint&) = delete;
    KvEditConstraint& operator=(const KvEditConstraint&) = delete;

    void Attach(const QString& format, QLineEdit* edit);
    void AttachWithCheck(const QString& format, QLineEdit* edit, EditCheck check);
    // A compound format ("%i{n0x255l3a}%i{n0x255l3a}...") is cut before every "%" after
    // the first character; piece k goes to edit k. The counts must agree.
    void AttachList(const QString& compoundFormat, const QList<QLineEdit*>& edits);
    void AttachListWithCheck(const QString& compoundFormat, const QList<QLineEdit*>& edits, EditCheck check);
    // Puts the edit's own handlers back and forgets it.
    void Detach(QLineEdit* edit);
    // The edit's current text becomes the text a failed check puts back.
    void Remember(QLineEdit* edit);
    _EditConstraint_s* FindEntry(const QWidget* control) const;

    // The change and exit handlers installed on attached edits.
    void FilterKeystrokes(QWidget* sender);
    void ValidateOnExit(QWidget* sender);

    // Parses a single format into the entry's format fields (conversion, delimiter,
    // bounds, length, flags, exit character, width, address kind, useCheck).
    static void ParseFormat(const QString& format, _EditConstraint_s& into);
    // The format pieces of a compound format.
    static QStringList SplitCompound(const QString& compoundFormat);
    // The address checks of the I and M modifiers.
    static bool IsValidAddress(AddressKind kind, const QString& text);

    QWidget* Owner() const { return m_owner; }
    bool RememberAccepted() const { return m_rememberAccepted; }
    int Count() const { return int(m_entries.size()); }

private:
    void AttachParsed(const _EditConstraint_s& parsed, QLineEdit* edit, const EditCheck& check);
    // The check of ValidateOnExit's built-in rules; empty when the text passes.
    QString CheckText(const _EditConstraint_s& e, const QString& text) const;
    void Fail(QLineEdit* edit, const QString& message);
    QWidget* OwnerOf(QWidget* control) const;

    QPointer<QWidget> m_owner;
    bool m_rememberAccepted;
    std::vector<std::unique_ptr<_EditConstraint_s>> m_entries;
    // Handlers hold a weak reference: once the constraint is gone they do nothing.
    std::shared_ptr<KvEditConstraint*> m_self;
};
