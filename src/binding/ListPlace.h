#pragma once

#include <QList>
#include <QStringList>

class KvSNMPRequest2Edits;
class ListView;

// Where the user was in a bound list: the selected row by its key and the scroll
// position. A re-read after a write refills the list; the place is then found again, so
// that the row the user just changed stays selected and in view when it still exists.
struct ListPlace {
    QList<int> keyColumns;  // the columns of the index variables (none: the row number)
    QStringList key;
    int row = -1;           // the selected row; -1: none
    int scroll = 0;
    int horizontalScroll = 0;
};

ListPlace RememberPlace(const KvSNMPRequest2Edits& binding, const ListView& list);
// Selects the remembered row again (a row of the same key; without key columns the same
// row number) and scrolls back. False when the row is gone (the list is only scrolled).
bool RestorePlace(ListView& list, const ListPlace& place);
