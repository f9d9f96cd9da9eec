#pragma once

// Steps of the dedicated window base that live beside it (used by DedicatedForm and
// TableForm only).

#include <QList>
#include <QString>
#include <utility>

class DedicatedForm;
class QCheckBox;
class QComboBox;
class QWidget;

// What the fields held when the device refused a write. A re-read after the refusal would
// empty them or show the device's values; they are put back after every read until the
// user's next press of a button or the next write, so that one thing can be corrected and
// sent again.
namespace RefusalMemory {

struct Typed {
    QList<std::pair<QWidget*, QString>> texts;
    QList<std::pair<QComboBox*, int>> selections;
    QList<std::pair<QCheckBox*, bool>> ticks;
};
// The fields' texts, selections, check boxes and port boxes now.
Typed Capture(const DedicatedForm& form);
void Keep(const DedicatedForm& form, Typed typed);
void Forget(const DedicatedForm& form);
// The kept values back into the fields that are still the window's (nothing kept: nothing).
void PutBack(DedicatedForm& form);

} // namespace RefusalMemory

namespace FormLooks {

// Every read-only edit in the read-only colours (text black on the button face) and out of
// the keyboard's way: it takes the focus only when clicked.
void ApplyReadOnlyLooks(QWidget& window);
// Inside the available area of the owner's screen; a client area (ClientPanel) whose
// minimum is larger than that scrolls, the status line stays beneath it.
void FitOnScreen(QWidget& window);

} // namespace FormLooks
