/*
 * Keeps the rows of a read instead of filling controls: BeforeRead empties them, and OnRowRead
 * appends one row per answer with its index, values and arrival time.
 */
#include "ViewerReadBinding.h"

#include "platform/Application.h"

ViewerReadBinding::ViewerReadBinding(QWidget* owner) : KvSNMPRequest2Controls(owner) {}

void ViewerReadBinding::BeforeRead()
{
    m_rows.clear();
}

void ViewerReadBinding::OnRowRead()
{
    Row row;
    row.ms = TickCount();
    // A scalar group's row keeps an empty index.
    if (request.Vars.IsTable())
        row.index = request.IndexSuffix();
    row.values.reserve(request.Vars.Count());
    for (int i = 0; i < request.Vars.Count(); ++i)
        row.values << request.Vars.Entry(i).Value;
    m_rows.push_back(std::move(row));
}
