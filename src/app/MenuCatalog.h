#pragma once

#include "validation/KvEditConstraint.h"

#include <QString>
#include <QStringList>
#include <vector>

class LauncherHost;
class TMainForm;
struct DescriptorTableInfo;

// The main window's menu as data: one row per menu entry, in menu order, from which the
// menus, their item names and their handlers are made. A row is one of
//
//   Menu    a sub-menu (or top-level menu): caption path and item name
//   View    a generated view: title, the variable list(s) with their descriptor tables
//           (by the name they are registered under in AllDescriptorTables()), the panel
//           and the set-up steps
//   Window  a dedicated window: its class (by the name it is registered under in
//           DedicatedWindows()) and its caption prefix
//   Viewer  an external standard-MIB viewer: the viewer argument
//   Action  a function of the module run at once (Reboot, Help, Refresh)
//
// A view whose descriptor table, or a window whose class, is not registered yet is left
// out of the menu; a sub-menu without any entry in it is left out too. Adding a generated
// view is therefore its descriptor table and its line in the table registry; the row here
// already names it.

enum class EntryKind { Menu, View, Window, Viewer, Action };

// Set-up steps of the catalog. Each kind is carried out by one function at one moment of
// opening the view (see ViewLauncher).
enum class StepKind {
    AddDelete,            // position: row-status column; Add writes "createAndGo", Delete "destroy"
    DeleteOnly,           // position: row-status column; only Delete
    NoEdit,               // the list's Edit button hidden
    Format,               // position, text: the field's constraint format
    CustomCheck,          // position, text, check: a format with a custom check
    Height,               // number: window height in pixels
    Timeout,              // number: request time-out in seconds
    Snmpv2cWhileOpen,     // SNMPv1 defaults switched to SNMPv2c while the window is open
    PortPicker,           // position: the field opens a port bit editor (28 bits, 12 a line)
    MayBeEmpty,           // position: the field may be empty on Set
    AddHooks,             // rows: check boxes cleared; hidden: rows hidden while adding
    RebuildColumns,       // the list's columns rebuilt, the last two invisible
    ValueWidth,           // number: width of the editor's fields
    Synchronous,          // the binding runs synchronously
    ReadInsteadOfIndex,   // position: the variable is read as a column, not as an index
    RmonStateAfterClose,  // the main window re-reads the RMON state after the view closed
    StpVersionBeforeOpen, // the main window re-reads the STP version before the window opens
};

struct SetupStep {
    StepKind kind = StepKind::NoEdit;
    int position = -1;
    int number = 0;
    QString text;
    std::vector<int> rows;
    std::vector<int> hidden;
    EditCheck check;
};

enum class PanelType { Editor, List };

// One variable list of a generated view; a page of a page view.
struct ViewPart {
    QString pageCaption;   // page views only
    QString table;         // registered name of the descriptor table
    QString oidGroup;      // the OID group the catalog gives for it
    int indexCount = -1;   // -1: a scalar group; otherwise a table with this many index columns
    PanelType panel = PanelType::Editor;
    std::vector<SetupStep> steps;

    bool IsScalars() const { return indexCount < 0; }
};

using ActionFunction = void (*)(TMainForm& main);

struct CatalogEntry {
    EntryKind kind = EntryKind::Menu;
    QString path;          // captions from the top-level menu down, joined by " > "
    QString itemName;      // object name of the menu item (the handler is itemName + "Click")
    // View
    QString title;
    std::vector<ViewPart> parts;   // one, or one per page
    bool pages = false;
    // View and Window: steps of the whole window (pages keep theirs in their part)
    std::vector<SetupStep> steps;
    // Window
    QString windowClass;
    QString captionPrefix;
    bool ownCaption = false;       // the window sets its caption itself
    // Viewer
    QString viewerArgument;
    // Action
    ActionFunction action = nullptr;

    QStringList Captions() const { return path.split(QStringLiteral(" > ")); }
    QString Caption() const { return Captions().last(); }
    QString ParentPath() const;
    QString HandlerName() const { return itemName + QStringLiteral("Click"); }
};

// Every row, in menu order.
const std::vector<CatalogEntry>& MenuCatalog();
// The row of an item name, or null.
const CatalogEntry* FindCatalogEntry(const QString& itemName);

// The registered descriptor table of a view part, or null.
const DescriptorTableInfo* FindDescriptorTable(const QString& name);
// Whether the entry can be opened now (its tables or window class are registered). Menus
// are available when any entry below them is.
bool IsAvailable(const CatalogEntry& entry);

// Runs the entry's handler: opens the view or window, starts the viewer (a viewer that
// cannot be started is reported in status panel 0), or runs the action.
void RunCatalogEntry(const CatalogEntry& entry, LauncherHost& host);
