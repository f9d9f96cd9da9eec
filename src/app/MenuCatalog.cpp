/*
 * Answers questions about the catalog rows and runs them. Lookups by item name and by registered
 * table name scan their lists in order and return the first match. Availability depends on the
 * kind of row: a view needs every part's table registered, a window needs its dedicated class, a
 * viewer needs a non-empty argument and an action needs a function. A menu is available when any
 * row below it, at any depth, is available. RunCatalogEntry passes the row to the view, window,
 * viewer or action launcher through the host.
 */
#include "MenuCatalog.h"

#include "DedicatedWindows.h"
#include "LauncherHost.h"
#include "ViewLauncher.h"
#include "ViewerLaunch.h"
#include "snmp/tables/TableRegistry.h"

#include <QHash>

namespace {

// Must match the separator that Captions() splits on, or parent paths and caption lists would
// disagree.
const QString kSeparator = QStringLiteral(" > ");

bool EntryAvailable(const CatalogEntry& entry)
{
    switch (entry.kind) {
    case EntryKind::View:
        for (const ViewPart& part : entry.parts) {
            if (!FindDescriptorTable(part.table))
                return false;
        }
        // A view with no parts at all is treated as unavailable.
        return !entry.parts.empty();
    case EntryKind::Window:
        return FindDedicatedWindow(entry.windowClass) != nullptr;
    case EntryKind::Viewer:
        return !entry.viewerArgument.isEmpty();
    case EntryKind::Action:
        return entry.action != nullptr;
    case EntryKind::Menu:
        break;
    }
    return false;
}

// Menus that hold at least one available entry, by path.
const QHash<QString, bool>& AvailableMenus()
{
    // Built once, on the first call. Tables or windows registered after that are not seen by menu
    // availability.
    static const QHash<QString, bool> menus = [] {
        QHash<QString, bool> result;
        for (const CatalogEntry& entry : MenuCatalog()) {
            if (entry.kind == EntryKind::Menu || !EntryAvailable(entry))
                continue;
            // Walks up through every ancestor. For example, "A > B > C" marks "A > B" and then
            // "A"; the loop stops when no separator is left.
            for (QString parent = entry.ParentPath(); !parent.isEmpty();) {
                result.insert(parent, true);
                const qsizetype cut = parent.lastIndexOf(kSeparator);
                parent = cut < 0 ? QString() : parent.left(cut);
            }
        }
        return result;
    }();
    return menus;
}

} // namespace

QString CatalogEntry::ParentPath() const
{
    const qsizetype cut = path.lastIndexOf(kSeparator);
    return cut < 0 ? QString() : path.left(cut);
}

// The pointer refers into the static catalog, which is never changed, so it stays valid.
const CatalogEntry* FindCatalogEntry(const QString& itemName)
{
    for (const CatalogEntry& entry : MenuCatalog()) {
        if (entry.itemName == itemName)
            return &entry;
    }
    return nullptr;
}

const DescriptorTableInfo* FindDescriptorTable(const QString& name)
{
    for (const DescriptorTableInfo& info : AllDescriptorTables()) {
        if (name == QLatin1String(info.name))
            return &info;
    }
    return nullptr;
}

bool IsAvailable(const CatalogEntry& entry)
{
    if (entry.kind == EntryKind::Menu)
        return AvailableMenus().contains(entry.path);
    return EntryAvailable(entry);
}

void RunCatalogEntry(const CatalogEntry& entry, LauncherHost& host)
{
    switch (entry.kind) {
    case EntryKind::View:
        OpenGeneratedView(entry, host);
        break;
    case EntryKind::Window:
        OpenDedicatedWindow(entry, host);
        break;
    case EntryKind::Viewer: {
        // The host's viewer is started and forgotten; one that cannot start is reported
        // rather than doing nothing.
        QString error;
        if (!LaunchViewer(host.Parameters(), entry.viewerArgument, QString(), &error))
            host.ShowStatusError(error);
        break;
    }
    case EntryKind::Action:
        host.RunAction(entry);
        break;
    case EntryKind::Menu:
        break;
    }
}
