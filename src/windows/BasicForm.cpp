/*
 * Gives the table windows a 64-port index list and screen scaling, builds their stacking port
 * grid, and turns an allocation failure while making it into a message and a deferred close.
 */
#include "BasicForm.h"

#include "panel/StackingPortUitFormUnit.h"
#include "platform/Dialogs.h"

#include <QTimer>
#include <new>

namespace {
constexpr int kPorts = 64;
}

TBasicForm::TBasicForm(QWidget* owner) : TableForm(owner), portIndexList(PortIndexList(kPorts))
{
    scaleForScreen = true;
}

TStackingPortUitForm* TBasicForm::CreatePortPanel(int variable, const char* panelName)
{
    try {
        // On bad_alloc the result is null, so a caller must check it before using the grid.
        return static_cast<TStackingPortUitForm*>(AddPortPanel(variable, panelName, true, kPorts, kPorts));
    } catch (const std::bad_alloc&) {
        ShowMessage(QStringLiteral("Memory alloc problem!"), this);
        // The window is still being made: it closes once its message loop runs.
        QTimer::singleShot(0, this, &QWidget::close);
        return nullptr;
    }
}

bool TBasicForm::CheckPortSelection()
{
    return DedicatedForm::CheckPortSelection(QStringLiteral("You must choose at least 1 port!"));
}
