/*
 * After the first read that yields rows, widens the window once so its visible columns fit, capped
 * for the screen.
 */
#include "LldpTableForm.h"

#include "platform/ListView.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int kWidest = 1100;
}

void LldpTableForm::ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record)
{
    TableForm::ReadEnded(binding, record);
    // The flag is set only once rows exist, so an empty first read leaves widening to a later
    // read.
    if (m_widened || ListView1->ItemCount() == 0)
        return;
    m_widened = true;
    const QHeaderView* header = ListView1->header();
    int columns = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (!header->isSectionHidden(c))
            columns += header->sectionSize(c);
    }
    // Width of all shown sections plus a vertical scroll bar, less the viewport's width; zero or
    // less means every column already fits.
    const int missing = columns + ListView1->verticalScrollBar()->sizeHint().width() - ListView1->viewport()->width();
    if (missing <= 0)
        return;
    int limit = kWidest;
    if (const QScreen* s = screen())
        limit = std::min(limit, s->availableGeometry().width() * 9 / 10);
    // Capped at 1100 or 90% of the screen's available width, whichever is smaller, and never below
    // the current width: width 800 and missing 400 give min(1200, 1100) = 1100.
    resize(std::max(width(), std::min(width() + missing, limit)), height());
}
