#include "ViewerSection.h"

#include "ViewerText.h"
#include "platform/KvException.h"
#include "platform/ListView.h"
#include "snmp/KvSNMPVarList.h"

#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The key of a list row: the table row's index, or the object's position in a group.
constexpr int kKeyRole = Qt::UserRole + 1;
// Groups of up to this many objects are shown whole.
constexpr int kWholeGroupRows = 12;
// The catalog code of noSuchName, and of the exceptions noSuchObject and noSuchInstance.
constexpr int kNoSuchName = -102;
// In place of the value of an object the agent does not have.
const char* const kAbsentText = "(not on this agent)";

// Compares texts as a reader expects: numbers by value, texts of one length (MAC
// addresses, hex) character by character, others with their digit runs as numbers
// (addresses, "ifIndex.10" after "ifIndex.9").
bool NaturalLess(const QString& a, const QString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber)
        return x < y;
    if (a.isEmpty() || b.isEmpty() || a.size() == b.size())
        return a < b;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype i2 = i;
            qsizetype j2 = j;
            while (i2 < a.size() && a[i2].isDigit())
                ++i2;
            while (j2 < b.size() && b[j2].isDigit())
                ++j2;
            const qulonglong u = a.mid(i, i2 - i).toULongLong();
            const qulonglong v = b.mid(j, j2 - j).toULongLong();
            if (u != v)
                return u < v;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

class ViewerItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return NaturalLess(text(column), other.text(column));
    }
};

} // namespace

TViewerSection::TViewerSection(const ViewerSectionDef& def, QWidget* parent)
    : TViewerPanel(parent), m_def(def), m_binding(std::make_unique<ViewerReadBinding>(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box = new QGroupBox(QString::fromUtf8(def.title), this);
    layout->addWidget(m_box);
    auto* boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(6, 6, 6, 6);
    m_list = new ListView(m_box);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAlternatingRowColors(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->SetOnSelectItem([this](ListView*, int, bool) { ListSelect(); });
    boxLayout->addWidget(m_list);

    // The end of every read, successful or not, comes through this handler.
    m_binding->SetReadErrorHandler([this](KvSNMPRequest2Controls&, const KvSNMPError& record) { ReadEnded(record); });
    UseTable(def.table, def.indexCount);
}

TViewerSection::~TViewerSection() = default;

QString TViewerSection::Title() const
{
    return m_box->title();
}

void TViewerSection::UseTable(const UISnmpVar* table, int indexCount)
{
    KvSNMPVarList& vars = m_binding->request.Vars;
    vars.Assign(KvSNMPVarList(table, m_def.kind, indexCount));
    vars.Name = QString::fromUtf8(m_def.title);
    m_counters.clear();
    std::vector<CounterRates::Width> widths;
    for (int i = 0; i < vars.Count(); ++i) {
        if (m_def.rates && ViewerText::IsCounter(vars.Entry(i))) {
            m_counters.push_back(i);
            widths.push_back(vars.Entry(i).Type == Syntax::Counter64 ? CounterRates::Width::Bits64
                                                                     : CounterRates::Width::Bits32);
        }
    }
    m_rates = CounterRates(std::move(widths));
    m_absent.assign(std::size_t(vars.Count()), false);
    m_rows.clear();
    BuildColumns();
}

void TViewerSection::BuildColumns()
{
    const KvSNMPVarList& vars = m_binding->request.Vars;
    m_list->ClearColumns();
    m_rightAligned.clear();
    m_fitted = false;
    m_list->setSortingEnabled(false);
    if (!vars.IsTable()) {
        // A short group shows all its objects without scrolling.
        if (vars.Count() <= kWholeGroupRows) {
            const int row = m_list->fontMetrics().height() + 3;
            m_list->setMinimumHeight(row * (vars.Count() + 1) + 2 * m_list->frameWidth() + 4);
        }
        m_list->AddColumn(QStringLiteral("Object"));
        m_list->AddColumn(QStringLiteral("Value"));
        m_rightAligned = {false, false};
        if (!m_counters.empty()) {
            m_list->AddColumn(QStringLiteral("Per Second"));
            m_rightAligned.push_back(true);
        }
        return;
    }
    for (int i = 0; i < vars.Count(); ++i) {
        const KvSNMPVar& var = vars.Entry(i);
        m_list->AddColumn(var.Label);
        m_rightAligned.push_back(ViewerText::IsNumeric(var));
        if (m_def.rates && ViewerText::IsCounter(var)) {
            m_list->AddColumn(var.Label + QStringLiteral("/s"));
            m_rightAligned.push_back(true);
        }
    }
    for (int c = 0; c < int(m_rightAligned.size()); ++c) {
        if (m_rightAligned[std::size_t(c)])
            m_list->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Sorted by the first column (the index) until the user clicks another header.
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);
}

void TViewerSection::SetStatusTarget(QLabel* panel)
{
    m_statusPanel = panel;
    m_binding->SetStatusTarget(panel);
}

int TViewerSection::ContentWidth() const
{
    // The list's columns, its frame and scroll bar, the group box around it.
    return m_list->header()->length() + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() + 24;
}

void TViewerSection::SetInstance(const QString& instance)
{
    if (m_binding->busy()) {
        m_pendingInstance = instance;
        return;
    }
    m_pendingInstance.reset();
    m_binding->request.Vars.Instance = instance;
    m_rates.Clear();
    m_rows.clear();
    m_updating = true;
    m_list->ClearItems();
    m_updating = false;
}

QString TViewerSection::SelectedIndex() const
{
    return m_binding->request.Vars.IsTable() ? m_selected : QString();
}

void TViewerSection::SelectIndex(const QString& index)
{
    for (int row = 0; row < m_list->ItemCount(); ++row) {
        if (m_list->topLevelItem(row)->data(0, kKeyRole).toString() == index) {
            m_list->SetSelected(row);
            return;
        }
    }
}

void TViewerSection::ListSelect()
{
    if (m_updating)
        return;
    const int row = m_list->Selected();
    const QString index = row >= 0 ? m_list->topLevelItem(row)->data(0, kKeyRole).toString() : QString();
    if (index == m_selected)
        return;
    m_selected = index;
    Q_EMIT SelectionChanged(index);
}

bool TViewerSection::Busy() const
{
    return m_binding->busy();
}

void TViewerSection::Stop()
{
    m_stopped = true;
    m_binding->request.Active = false;
}

void TViewerSection::Refresh()
{
    if (m_reading)
        return;  // the read under way answers this refresh as well
    if (m_stopped || !StartRead())
        Finish(false);
}

bool TViewerSection::StartRead()
{
    m_reading = true;
    try {
        if (m_binding->ReadVariables())
            return true;
    } catch (const std::exception& e) {
        // A request that cannot even be sent (an address that does not resolve).
        m_binding->ShowStatus(ExceptionText(e));
        m_failureLine = m_statusPanel ? m_statusPanel->text() : ExceptionText(e);
    }
    // The handler has already reported a read that failed at once.
    const bool reported = !m_reading;
    m_reading = false;
    return reported;
}

QStringList TViewerSection::AbsentObjects() const
{
    QStringList names;
    const KvSNMPVarList& vars = m_binding->request.Vars;
    for (int i = 0; i < vars.Count() && std::size_t(i) < m_absent.size(); ++i) {
        if (m_absent[std::size_t(i)])
            names << vars.Entry(i).Label;
    }
    return names;
}

bool TViewerSection::LeaveOutAbsent(const KvSNMPError& record)
{
    // An agent without one object of a group (an agent with no sysServices) answers the
    // whole get with noSuchName, or with an exception in that binding: the group is read
    // again without it, so that the rest still shows.
    KvSNMPVarList& vars = m_binding->request.Vars;
    if (record.Code != kNoSuchName || vars.IsTable() || record.ErrorIndex <= 0 || m_stopped || m_pendingInstance)
        return false;
    int readable = 0;
    int absent = -1;
    for (int i = 0; i < vars.Count(); ++i) {
        if (vars.IsReadable(i) && ++readable == record.ErrorIndex)
            absent = i;
    }
    if (absent < 0 || readable < 2)
        return false;  // nothing would be left to read: the failure stands
    vars.Entry(absent).Access &= ~Access::Read;
    m_absent[std::size_t(absent)] = true;
    return true;
}

void TViewerSection::ReadEnded(const KvSNMPError& record)
{
    if (LeaveOutAbsent(record)) {
        m_reading = false;
        if (!StartRead())
            Finish(false);
        return;
    }
    m_failureLine.clear();
    if (record.Code != 0) {
        m_binding->ShowStatus(record.Message);
        m_failureLine = m_statusPanel ? m_statusPanel->text() : record.Message;
    }
    if (m_pendingInstance) {
        // The rows belong to the entry that was selected before: read the new one.
        const QString instance = *m_pendingInstance;
        SetInstance(instance);
        m_reading = false;
        if (record.Code != 0 || m_stopped || !StartRead())
            Finish(false);
        return;
    }
    if (record.Code != 0) {
        // The counters may have gone on, or back, while nothing was read: no rate spans
        // the gap.
        m_rates.Clear();
        Finish(false);
        return;
    }
    if (m_def.fallback && !m_fallback && m_binding->Rows().empty() && !m_stopped) {
        m_fallback = true;
        UseTable(m_def.fallback, m_def.fallbackIndexCount);
        m_reading = false;
        if (!StartRead())
            Finish(false);
        return;
    }
    m_rows = m_binding->Rows();
    ShowRows();
    Finish(true);
}

void TViewerSection::Finish(bool ok)
{
    m_reading = false;
    Q_EMIT Refreshed(ok);
}

void TViewerSection::ShowRows()
{
    const KvSNMPVarList& vars = m_binding->request.Vars;
    std::vector<std::pair<QString, QStringList>> shown;
    for (const ViewerReadBinding::Row& row : m_rows) {
        QStringList counters;
        for (int position : m_counters)
            counters << row.values.value(position);
        const auto rates = m_rates.Update(row.index, counters, row.ms);
        if (!vars.IsTable()) {
            std::size_t counter = 0;
            for (int i = 0; i < vars.Count(); ++i) {
                const KvSNMPVar& var = vars.Entry(i);
                const bool absent = std::size_t(i) < m_absent.size() && m_absent[std::size_t(i)];
                QStringList texts{var.Label, absent ? QString::fromLatin1(kAbsentText)
                                                    : ViewerText::Shown(var, row.values.value(i))};
                if (!m_counters.empty()) {
                    const bool isCounter = counter < m_counters.size() && m_counters[counter] == i;
                    texts << (isCounter ? CounterRates::Format(rates[counter++]) : QString());
                }
                shown.emplace_back(QString::number(i), texts);
            }
            continue;
        }
        QStringList texts;
        std::size_t counter = 0;
        for (int i = 0; i < vars.Count(); ++i) {
            const KvSNMPVar& var = vars.Entry(i);
            texts << ViewerText::Shown(var, row.values.value(i));
            if (counter < m_counters.size() && m_counters[counter] == i)
                texts << CounterRates::Format(rates[counter++]);
        }
        shown.emplace_back(row.index, texts);
    }
    SetRows(shown);
}

void TViewerSection::SetRows(const std::vector<std::pair<QString, QStringList>>& rows)
{
    // Rows are matched by key, so that they keep their place in a sorted list, their
    // selection and the scroll position.
    m_updating = true;
    QHash<QString, QTreeWidgetItem*> existing;
    for (int r = 0; r < m_list->ItemCount(); ++r)
        existing.insert(m_list->topLevelItem(r)->data(0, kKeyRole).toString(), m_list->topLevelItem(r));
    bool changedRows = existing.size() != qsizetype(rows.size());
    for (const auto& [key, texts] : rows) {
        QTreeWidgetItem* item = existing.take(key);
        if (item) {
            for (int c = 0; c < texts.size(); ++c) {
                if (item->text(c) != texts[c])
                    item->setText(c, texts[c]);
            }
            continue;
        }
        changedRows = true;
        item = new ViewerItem(texts);
        item->setData(0, kKeyRole, key);
        for (int c = 0; c < int(m_rightAligned.size()); ++c) {
            if (m_rightAligned[std::size_t(c)])
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        m_list->addTopLevelItem(item);
        if (!m_selected.isEmpty() && key == m_selected)
            m_list->setCurrentItem(item);
    }
    qDeleteAll(existing);
    if (!m_fitted || changedRows) {
        m_list->FitAutoColumns();
        m_fitted = true;
    }
    m_updating = false;
    // A selected row that is gone takes the selection with it.
    ListSelect();
}

void TViewerSection::Describe(QStringList& lines) const
{
    lines << QStringLiteral("[%1]").arg(Title());
    QStringList header;
    for (int c = 0; c < m_list->ColumnCount(); ++c)
        header << m_list->ColumnCaption(c);
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < m_list->ItemCount(); ++r)
        lines << m_list->RowTexts(r).join(QLatin1Char('\t'));
}
