/*
 * RememberPlace records the selected row, both scroll positions and the selected row's texts in
 * the columns of index variables. RestorePlace scrolls back first, then looks for the first row
 * whose texts match in those columns; without key columns it uses the old row number.
 */
#include "ListPlace.h"

#include "KvSNMPRequest2Edits.h"
#include "platform/ListView.h"

#include <QScrollBar>

ListPlace RememberPlace(const KvSNMPRequest2Edits& binding, const ListView& list)
{
    ListPlace place;
    place.row = list.Selected();
    place.scroll = list.verticalScrollBar()->value();
    place.horizontalScroll = list.horizontalScrollBar()->value();
    // Index variables are those whose number is below IndexCount.
    const int indexCount = binding.request.Vars.IndexCount;
    for (int c = 0; c < list.ColumnCount(); ++c) {
        const int variable = binding.ColumnVariable(c);
        if (variable >= 0 && variable < indexCount)
            place.keyColumns.append(c);
    }
    if (place.row >= 0) {
        const QStringList texts = list.RowTexts(place.row);
        for (int c : place.keyColumns)
            place.key.append(texts.value(c));
    }
    return place;
}

bool RestorePlace(ListView& list, const ListPlace& place)
{
    // The scroll position is restored even when no row is found.
    list.verticalScrollBar()->setValue(place.scroll);
    list.horizontalScrollBar()->setValue(place.horizontalScroll);
    if (place.row < 0)
        return false;
    int found = -1;
    if (place.keyColumns.isEmpty()) {
        // Without key columns the old row number is kept only if the refilled list is still that
        // long.
        found = place.row < list.ItemCount() ? place.row : -1;
    } else {
        for (int row = 0; row < list.ItemCount() && found < 0; ++row) {
            const QStringList texts = list.RowTexts(row);
            bool same = true;
            for (int k = 0; k < place.keyColumns.size() && same; ++k)
                same = texts.value(place.keyColumns[k]) == place.key[k];
            if (same)
                found = row;
        }
    }
    if (found < 0)
        return false;
    list.SetSelected(found);
    // The found row is scrolled into view after the old scroll position has been restored.
    list.scrollToItem(list.topLevelItem(found));
    return true;
}
