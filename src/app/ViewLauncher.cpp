/*
 * Opens one menu catalog view as a modal configuration window. It creates a binding for each part,
 * builds an editor or list panel for it, and runs the entry's and parts' set-up steps at fixed
 * phases. The order is: BeforeOpen steps, then per part its ListBuilt steps on the new binding and
 * its PanelBuilt steps on the new panel. WindowBuilt steps follow once every part exists, then the
 * window runs, and AfterClose steps run once it has been destroyed. ViewBuild carries the form and
 * the current part's binding and panels between the steps. It also remembers a switched protocol
 * version, which is restored both on normal close and when an exception escapes.
 */
#include "ViewLauncher.h"

#include "LauncherHost.h"
#include "MenuCatalog.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/KvException.h"
#include "platform/ListView.h"
#include "platform/Tag.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/TableRegistry.h"
#include "views/ConfigFormUnit.h"
#include "views/EditsPanel.h"
#include "views/ListViewPanel.h"
#include "views/SNMPEditorPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QCheckBox>
#include <optional>

namespace {

// When a step is carried out.
enum class Phase {
    BeforeOpen,    // before anything is created
    ListBuilt,     // a binding has its variable list
    PanelBuilt,    // the panel of that binding exists
    WindowBuilt,   // every panel exists
    AfterClose,    // the window is gone
};

// Values given to the list panel for its row-status column when a row is added or deleted.
const char* const kCreateAndGo = "createAndGo";
const char* const kDestroy = "destroy";
// The value control of a field tagged so never counts as empty on Set.
constexpr int kNeverEmptyTag = 99;
constexpr int kPortPickerColumns = 12;
constexpr int kPortPickerBits = 28;

// What the steps work on while a view is being opened.
struct ViewBuild {
    // Per-opening state. form, binding, panel and list always refer to the part built last.
    explicit ViewBuild(LauncherHost& h) : host(h) {}

    LauncherHost& host;
    TConfigForm* form = nullptr;
    KvSNMPRequest2Edits* binding = nullptr;
    // For a list part, panel and list point at the same object.
    TSNMPEditorPanel* panel = nullptr;
    TSNMPListViewPanel* list = nullptr;
    // The version the defaults had before "SNMPv2c while open" switched them.
    std::optional<std::uint8_t> savedVersion;
};

// Any kind not named here runs once its panel exists, for example Format, NoEdit, AddHooks and
// RebuildColumns.
Phase PhaseOf(StepKind kind)
{
    switch (kind) {
    case StepKind::Snmpv2cWhileOpen:
    case StepKind::StpVersionBeforeOpen:
        return Phase::BeforeOpen;
    case StepKind::Timeout:
    case StepKind::Synchronous:
    case StepKind::ReadInsteadOfIndex:
    case StepKind::AddDelete:    // read by ChooseLayout
    case StepKind::DeleteOnly:
        return Phase::ListBuilt;
    case StepKind::Height:
        return Phase::WindowBuilt;
    case StepKind::RmonStateAfterClose:
        return Phase::AfterClose;
    default:
        return Phase::PanelBuilt;
    }
}

TSNMPListViewPanel& ListPanel(const ViewBuild& b, const SetupStep& step)
{
    // An editor part has no list, so list-only steps on it throw. The message gives the numeric
    // step kind.
    if (!b.list)
        throw KvException(QStringLiteral("The set-up step %1 needs a list view.").arg(int(step.kind)));
    return *b.list;
}

TSNMPEditorPanel& EditorPanel(const ViewBuild& b)
{
    if (!b.panel)
        throw KvException(QStringLiteral("The set-up step needs a panel."));
    return *b.panel;
}

// One function per step kind.

void SwitchToSnmpv2c(ViewBuild& b)
{
    // 64-bit counters need SNMPv2c; SNMPv3 is left alone.
    if (SessionDefaults.Security.Version == 0) {
        // Recorded only when the version is actually switched, so RestoreVersion does nothing
        // otherwise. Per the usage text, 0 is SNMPv1 and 1 is SNMPv2c.
        b.savedVersion = SessionDefaults.Security.Version;
        SessionDefaults.Security.Version = 1;
    }
}

void RestoreVersion(ViewBuild& b)
{
    if (b.savedVersion) {
        SessionDefaults.Security.Version = *b.savedVersion;
        // Reset so that a second call cannot restore again.
        b.savedVersion.reset();
    }
}

void SetTimeout(ViewBuild& b, const SetupStep& step)
{
    // For example, step.number 30 sets the request's Timeout to 3000.
    b.binding->request.Timeout = step.number * 100;
}

void SetSynchronous(ViewBuild& b)
{
    b.binding->synchronous = true;
}

void ReadInsteadOfIndex(ViewBuild& b, const SetupStep& step)
{
    b.binding->request.Vars.Entry(step.position).Access = Access::Read;
}

void SetFormat(ViewBuild& b, const SetupStep& step)
{
    EditorPanel(b).SetRowConstraint(step.position, step.text);
}

void SetCustomCheck(ViewBuild& b, const SetupStep& step)
{
    EditorPanel(b).SetRowConstraintWithCheck(step.position, step.text, step.check);
}

void HideEdit(ViewBuild& b, const SetupStep& step)
{
    ListPanel(b, step).HideEditButton();
}

void SetPortPicker(ViewBuild& b, const SetupStep& step)
{
    EditorPanel(b).EditsPanel()->SetOctetItem(step.position, kPortPickerColumns, kPortPickerBits);
}

void AllowEmpty(ViewBuild& b, const SetupStep& step)
{
    // The tag marks this row's value control as one that never counts as empty on Set.
    SetTag(EditorPanel(b).EditsPanel()->Row(step.position).valueControl, kNeverEmptyTag);
}

void SetValueWidth(ViewBuild& b, const SetupStep& step)
{
    EditorPanel(b).SetValueWidth(step.number);
}

void SetWindowHeight(ViewBuild& b, const SetupStep& step)
{
    // Keeps the window's width and sets its height to step.number.
    b.form->resize(b.form->width(), step.number);
}

// The Add dialog starts and ends with the named rows unchecked and every field empty;
// some rows do not apply to a new row and are hidden while it is open.
void InstallAddHooks(ViewBuild& b, const SetupStep& step)
{
    TSNMPListViewPanel& list = ListPanel(b, step);
    TEditsPanel* rows = list.EditsPanel();
    // The lambdas copy the row lists from the step and hold the raw rows pointer.
    const auto reset = [rows, unchecked = step.rows] {
        for (int row : unchecked)
            rows->UncheckRow(row);
        rows->ClearRows();
    };
    // The listed rows are hidden while Add is open; afterAdd shows them again after the same
    // reset.
    list.beforeAdd = [rows, reset, hidden = step.hidden](QWidget*) {
        reset();
        for (int row : hidden)
            rows->HideRow(row);
    };
    list.afterAdd = [rows, reset, hidden = step.hidden](QWidget*) {
        reset();
        for (int row : hidden)
            rows->ShowRow(row);
    };
}

// One column per variable, captioned with its label and as wide as its caption; the last
// two are kept but not shown.
void RebuildColumns(ViewBuild& b, const SetupStep& step)
{
    ListView* view = ListPanel(b, step).ListViewPanel()->listView();
    const KvSNMPVarList& vars = b.binding->request.Vars;
    view->ClearColumns();
    for (int i = 0; i < vars.Count(); ++i)
        view->AddColumn(vars.Entry(i).Label, i >= vars.Count() - 2 ? 0 : -1);
    view->FitAutoColumns();
}

void ApplyStep(ViewBuild& b, const SetupStep& step)
{
    switch (step.kind) {
    case StepKind::Snmpv2cWhileOpen: SwitchToSnmpv2c(b); break;
    case StepKind::StpVersionBeforeOpen: b.host.RefreshStpVersion(); break;
    case StepKind::Timeout: SetTimeout(b, step); break;
    case StepKind::Synchronous: SetSynchronous(b); break;
    case StepKind::ReadInsteadOfIndex: ReadInsteadOfIndex(b, step); break;
    case StepKind::AddDelete:
    // These are read by RowStatusOf when the list panel is created.
    case StepKind::DeleteOnly: break;  // part of the layout
    case StepKind::Format: SetFormat(b, step); break;
    case StepKind::CustomCheck: SetCustomCheck(b, step); break;
    case StepKind::NoEdit: HideEdit(b, step); break;
    case StepKind::PortPicker: SetPortPicker(b, step); break;
    case StepKind::MayBeEmpty: AllowEmpty(b, step); break;
    case StepKind::ValueWidth: SetValueWidth(b, step); break;
    case StepKind::AddHooks: InstallAddHooks(b, step); break;
    case StepKind::RebuildColumns: RebuildColumns(b, step); break;
    case StepKind::Height: SetWindowHeight(b, step); break;
    case StepKind::RmonStateAfterClose: b.host.RefreshRmonState(); break;
    }
}

void ApplySteps(ViewBuild& b, const std::vector<SetupStep>& steps, Phase phase)
{
    // The whole list is scanned once per phase, and steps of the phase run in list order.
    for (const SetupStep& step : steps) {
        if (PhaseOf(step.kind) == phase)
            ApplyStep(b, step);
    }
}

// The row-status settings of a list: Add and Delete, or Delete alone.
struct RowStatus {
    int addRow = -1;
    QString addValue;
    int deleteRow = -1;
    QString deleteValue;
};

// A later matching step overrides an earlier one. For AddDelete at position 4, both addRow and
// deleteRow become 4, with "createAndGo" and "destroy". DeleteOnly sets only the delete half, so
// addRow stays -1.
RowStatus RowStatusOf(const ViewPart& part)
{
    RowStatus s;
    for (const SetupStep& step : part.steps) {
        if (step.kind == StepKind::AddDelete) {
            s.addRow = step.position;
            s.addValue = QString::fromLatin1(kCreateAndGo);
        }
        if (step.kind == StepKind::AddDelete || step.kind == StepKind::DeleteOnly) {
            s.deleteRow = step.position;
            s.deleteValue = QString::fromLatin1(kDestroy);
        }
    }
    return s;
}

KvSNMPRequest2Edits* CreateBinding(ViewBuild& b, const ViewPart& part)
{
    const DescriptorTableInfo* table = FindDescriptorTable(part.table);
    // An unknown table throws before anything is created.
    if (!table)
        throw KvException(QStringLiteral("The descriptor table %1 is not registered.").arg(part.table));
    // The binding is parented to the form, so it goes away with the window.
    auto* binding = new KvSNMPRequest2Edits(b.form);
    // A scalar group is read with one get; a table takes its kind (read-only or editable)
    // from its registration.
    const int kind = part.IsScalars() ? ListKind::ScalarGroup : table->kind;
    // A scalar group gets an index count of 0; a table uses the part's index count.
    binding->request.Vars.Assign(KvSNMPVarList(table->table, kind, part.IsScalars() ? 0 : part.indexCount));
    b.binding = binding;
    // panel and list are cleared so ListBuilt steps cannot reach the previous part's panels; the
    // panel getters throw instead.
    b.panel = nullptr;
    b.list = nullptr;
    ApplySteps(b, part.steps, Phase::ListBuilt);
    return binding;
}

void BuildSingleView(ViewBuild& b, const ViewPart& part)
{
    KvSNMPRequest2Edits* binding = CreateBinding(b, part);
    if (part.panel == PanelType::Editor) {
        b.panel = b.form->SetEditorView(binding);
    } else {
        const RowStatus s = RowStatusOf(part);
        // Only list views get row-status settings.
        b.list = b.form->SetListView(binding, s.addRow, s.addValue, s.deleteRow, s.deleteValue);
        b.panel = b.list;
    }
    ApplySteps(b, part.steps, Phase::PanelBuilt);
}

void BuildPages(ViewBuild& b, const CatalogEntry& entry)
{
    // Every part becomes a page with its caption. The WindowBuilt steps later see the last page's
    // binding and panels.
    b.form->SetPageView();
    for (const ViewPart& part : entry.parts) {
        KvSNMPRequest2Edits* binding = CreateBinding(b, part);
        if (part.panel == PanelType::Editor) {
            b.panel = b.form->AddEditorPage(part.pageCaption, binding);
        } else {
            const RowStatus s = RowStatusOf(part);
            b.list = b.form->AddListViewPage(part.pageCaption, binding, s.addRow, s.addValue, s.deleteRow,
                                             s.deleteValue);
            b.panel = b.list;
        }
        ApplySteps(b, part.steps, Phase::PanelBuilt);
    }
}

} // namespace

void OpenGeneratedView(const CatalogEntry& entry, LauncherHost& host)
{
    ViewBuild b(host);
    // The host receives the title before BeforeOpen steps run.
    host.SetViewTitle(entry.title);
    ApplySteps(b, entry.steps, Phase::BeforeOpen);
    try {
        // The form lives inside the try, so it is destroyed before the AfterClose steps.
        TConfigForm form(host.HostWidget());
        b.form = &form;
        form.setWindowTitle(entry.title + QStringLiteral(": ") + host.Parameters().Address);
        if (entry.pages)
            BuildPages(b, entry);
        else if (!entry.parts.empty())
            BuildSingleView(b, entry.parts.front());
        ApplySteps(b, entry.steps, Phase::WindowBuilt);
        form.exec();
    } catch (...) {
        RestoreVersion(b);
        throw;
    }
    // Restored before AfterClose steps run.
    RestoreVersion(b);
    ApplySteps(b, entry.steps, Phase::AfterClose);
}
