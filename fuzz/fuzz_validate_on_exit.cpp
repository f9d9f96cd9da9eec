// An edit field with a constraint: arbitrary format, arbitrary text set by the program or
// typed, then the exit check with every built-in rule and the address checks.
// Input: a mode byte, the format, a line feed, the text.
#include "FuzzSupport.h"

#include "platform/ControlEvents.h"
#include "platform/KvException.h"
#include "validation/KvEditConstraint.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

namespace {

QWidget* g_owner = nullptr;
QLineEdit* g_edit = nullptr;
QLineEdit* g_next = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFuzzEnvironment(true);
    g_owner = new QWidget;
    g_edit = new QLineEdit(g_owner);
    g_next = new QLineEdit(g_owner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::uint8_t mode = in.Byte();
    const QString format = in.TextUntil('\n');
    const QString text = in.RestText();

    for (int kind = akNone; kind <= akMacUnicast; ++kind)
        (void)KvEditConstraint::IsValidAddress(AddressKind(kind), text);

    {
        const QSignalBlocker quiet(g_edit);
        g_edit->clear();
    }
    KvEditConstraint constraint(g_owner, (mode & 1) != 0);
    try {
        const bool accept = (mode & 2) != 0;
        constraint.AttachWithCheck(format, g_edit, [accept](QLineEdit*) { return accept; });
    } catch (const KvException&) {
        return 0;
    }
    if (mode & 4)
        g_edit->insert(text);  // typed or pasted: the length limit applies
    else
        g_edit->setText(text);  // set by the program
    if (mode & 8)
        constraint.Remember(g_edit);
    FireEvent(g_edit, EventKind::Exit);
    if (mode & 16) {
        // A second exit, as when the focus comes back and leaves again.
        g_edit->setText(text);
        FireEvent(g_edit, EventKind::Exit);
    }
    DrainEvents();
    constraint.Detach(g_edit);
    return 0;
}
