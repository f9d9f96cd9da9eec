/*
 * Maps each descriptor table name to the menu place that shows it, so snapshot differences can
 * name a place. It scans the menu catalog once and builds two lookups: views by the exact table
 * names of their parts, and dedicated windows by the stem of their class name. The lookups are
 * copied into a function handed to ConfigObjectSet, which tries the exact table name first, then
 * the stem, and otherwise returns an empty place.
 */
#include "SnapshotPlaces.h"

#include "MenuCatalog.h"
#include "config/ConfigObjects.h"
#include "snmp/tables/TableRegistry.h"

#include <QHash>

namespace {

// "TVlanStaticForm", "TfrmSummerTime", "VlanStaticVars" -> "vlanstatic", "summertime".
QString Stem(QString name)
{
    // Only the first matching prefix and the first matching suffix are removed. "tfrm" is tried
    // before "t", so "tfrm" loses all four letters. Both sides are stemmed by this same function,
    // so a table and a window still match.
    name = name.toLower();
    for (const char* prefix : {"tfrm", "t"}) {
        if (name.startsWith(QLatin1String(prefix))) {
            name.remove(0, int(qstrlen(prefix)));
            break;
        }
    }
    for (const char* suffix : {"formunit", "form", "vars", "scalarvars"}) {
        if (name.endsWith(QLatin1String(suffix))) {
            name.chop(int(qstrlen(suffix)));
            break;
        }
    }
    return name;
}

} // namespace

void InstallSnapshotPlaces()
{
    QHash<QString, QString> byTable;
    QHash<QString, QString> byStem;
    // The first view that lists a table keeps it. A later window whose class has the same stem
    // replaces the earlier one, because insert overwrites.
    for (const CatalogEntry& e : MenuCatalog()) {
        if (e.kind == EntryKind::View) {
            for (const ViewPart& p : e.parts) {
                // For a paged view whose part has a caption, the place becomes "path > caption";
                // otherwise it is the entry's path alone.
                if (!byTable.contains(p.table))
                    byTable.insert(p.table, e.pages && !p.pageCaption.isEmpty() ? e.path + QStringLiteral(" > ") + p.pageCaption : e.path);
            }
        } else if (e.kind == EntryKind::Window) {
            byStem.insert(Stem(e.windowClass), e.path);
        }
    }
    // The lambda holds its own copies of both maps, so the local hashes may go out of scope when
    // this function returns.
    ConfigObjectSet::SetPlaceFunction([byTable, byStem](const DescriptorTableInfo& info) {
        const QString name = QString::fromLatin1(info.name);
        if (const auto it = byTable.constFind(name); it != byTable.constEnd())
            return *it;
        if (const auto it = byStem.constFind(Stem(name)); it != byStem.constEnd())
            return *it;
        return QString();
    });
}
