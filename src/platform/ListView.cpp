#include "ListView.h"

#include "Application.h"
#include "Dialogs.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QMetaMethod>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace {

const QKeySequence kExportKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

bool IsCopyKey(QKeyEvent* e)
{
    return e->matches(QKeySequence::Copy);
}

bool IsExportKey(QKeyEvent* e)
{
    return QKeySequence(e->keyCombination()) == kExportKey;
}

// Where the next export starts: the folder of the last one.
QString& LastExportDir()
{
    static QString dir = QDir::homePath();
    return dir;
}


// The rows on screen, and at least kMeasuredRows of them while the list has no height
// yet: Qt would measure a thousand rows per column, which made the width of a long list
// cost more than its rows.
std::pair<int, int> MeasuredRows(const ListView& list)
{
    constexpr int kMeasuredRows = 50;
    const int count = list.topLevelItemCount();
    if (count == 0)
        return {0, -1};
    const QModelIndex top = list.indexAt(QPoint(0, 0));
    const int first = top.isValid() ? top.row() : 0;
    const int rowHeight = std::max(1, list.sizeHintForRow(first));
    const int shown = list.viewport()->height() / rowHeight + 1;
    return {first, std::min(count - 1, first + std::max(shown, kMeasuredRows) - 1)};
}

// As wide as the widest of its header and the measured rows, as resizeColumnToContents
// would make it over those rows.
void FitColumn(ListView& list, int column, int first, int last)
{
    int width = list.header()->isHidden() ? 0 : list.header()->sectionSizeHint(column);
    const QAbstractItemModel* m = list.model();
    for (int row = first; row <= last; ++row)
        width = std::max(width, list.sizeHintForIndex(m->index(row, column)).width());
    list.setColumnWidth(column, width);
}

void FitColumn(ListView& list, int column)
{
    const auto [first, last] = MeasuredRows(list);
    FitColumn(list, column, first, last);
}

// Freeing a hundred thousand rows takes the better part of a tenth of a second: a long
// list hands its rows, taken out of the view, to a worker thread, so that closing or
// refreshing the window does not wait for it. Rows taken out belong to no view and no
// model; nothing else refers to them.
void DropItems(ListView& list)
{
    constexpr int kFreeInBackgroundFrom = 5000;
    if (list.topLevelItemCount() < kFreeInBackgroundFrom) {
        list.clear();
        return;
    }
    QList<QTreeWidgetItem*> items = list.invisibleRootItem()->takeChildren();
    QThreadPool::globalInstance()->start([items = std::move(items)] { qDeleteAll(items); });
}

} // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ListView::SelectionChanged);

    // The keys reach keyPressEvent (see event()); the actions show them in the menu.
    m_copy = new QAction(QStringLiteral("Copy"), this);
    m_copy->setObjectName(QStringLiteral("actCopyRows"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this, [this] { RunGuarded([this] { CopyRows(); }); });
    m_export = new QAction(QStringLiteral("Export CSV..."), this);
    m_export->setObjectName(QStringLiteral("actExportCsv"));
    m_export->setShortcut(kExportKey);
    m_export->setShortcutContext(Qt::WidgetShortcut);
    connect(m_export, &QAction::triggered, this, [this] { RunGuarded([this] { ExportCsvAs(); }); });
    addAction(m_copy);
    addAction(m_export);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ListView::AddColumn(const QString& caption, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(column, caption);
    m_widths.append(width);
    if (width == 0)
        setColumnHidden(column, true);
    else if (width > 0)
        setColumnWidth(column, width);
    else
        FitColumn(*this, column);
}

void ListView::ClearColumns()
{
    DropItems(*this);
    setColumnCount(0);
    m_widths.clear();
    m_lastSelected = -1;
}

QString ListView::ColumnCaption(int column) const
{
    return headerItem()->text(column);
}

int ListView::AddItem(const QStringList& texts)
{
    auto item = new QTreeWidgetItem(texts);
    addTopLevelItem(item);
    return topLevelItemCount() - 1;
}

void ListView::ClearItems()
{
    DropItems(*this);
    m_lastSelected = -1;
}

QString ListView::Caption(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(0) : QString();
}

QString ListView::SubItem(int row, int k) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(k + 1) : QString();
}

QStringList ListView::RowTexts(int row) const
{
    QStringList texts;
    if (const QTreeWidgetItem* item = topLevelItem(row)) {
        for (int c = 0; c < columnCount(); ++c)
            texts.append(item->text(c));
    }
    return texts;
}

int ListView::Selected() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void ListView::SetSelected(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        setCurrentItem(item);
        item->setSelected(true);
    } else {
        clearSelection();
    }
}

void ListView::FitAutoColumns()
{
    const auto [first, last] = MeasuredRows(*this);
    for (int c = 0; c < m_widths.size(); ++c) {
        if (m_widths[c] < 0)
            FitColumn(*this, c, first, last);
    }
}

void ListView::SelectionChanged()
{
    const int now = Selected();
    const int before = m_lastSelected;
    m_lastSelected = now;
    if (!m_onSelect)
        return;
    SelectHandler handler = m_onSelect;
    RunGuarded([&] {
        if (before >= 0 && before != now && before < ItemCount())
            handler(this, before, false);
        if (now >= 0)
            handler(this, now, true);
    });
}

QList<int> ListView::ShownColumns() const
{
    QList<int> columns;
    const QHeaderView* h = header();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int c = h->logicalIndex(visual);
        if (c >= 0 && !h->isSectionHidden(c) && columnWidth(c) > 0)
            columns.append(c);
    }
    return columns;
}

TableText ListView::ShownTable(bool selectedOnly) const
{
    const QList<int> columns = ShownColumns();
    // A delegate that draws cells in another form of their text (readable values) gives
    // that form through its invokable shownText(index, text), so that copies and exports
    // hold what the cells show.
    QAbstractItemDelegate* delegate = itemDelegate();
    const int shownText =
        delegate ? delegate->metaObject()->indexOfMethod("shownText(QModelIndex,QString)") : -1;
    const auto cellText = [&](const QTreeWidgetItem* item, int c) {
        QString text = item->text(c);
        if (shownText >= 0) {
            QString shown;
            if (delegate->metaObject()->method(shownText).invoke(delegate, Qt::DirectConnection,
                                                                 Q_RETURN_ARG(QString, shown),
                                                                 Q_ARG(QModelIndex, indexFromItem(item, c)),
                                                                 Q_ARG(QString, text)))
                text = shown;
        }
        return text;
    };
    TableText table;
    for (const int c : columns)
        table.header << ColumnCaption(c);
    for (int row = 0; row < ItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        if (item->isHidden() || (selectedOnly && !item->isSelected()))
            continue;
        QStringList texts;
        for (const int c : columns)
            texts << cellText(item, c);
        table.rows << texts;
    }
    return table;
}

void ListView::CopyRows()
{
    const bool anySelected = !selectedItems().isEmpty();
    QGuiApplication::clipboard()->setText(ShownTable(anySelected).ToTabSeparated());
}

bool ListView::ExportCsv(const QString& fileName)
{
    // Written beside the target and renamed over it at the end: a failure leaves any
    // earlier file as it was and no part of the new one.
    QSaveFile file(fileName);
    const QByteArray csv = ShownTable(false).ToCsv();
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        MessageDlg(this,
                   QStringLiteral("Cannot write the file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), file.errorString()),
                   DialogKind::Error, DialogButtons::Ok);
        return false;
    }
    LastExportDir() = QFileInfo(fileName).absolutePath();
    return true;
}

bool ListView::ExportCsvAs()
{
    const QString fileName = AskSaveFileName({window(), QStringLiteral("Export CSV"), SuggestedFileName(),
                                              QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")});
    return !fileName.isEmpty() && ExportCsv(fileName);
}

// The window's title as a file name: "Trusted Host Table: 10.0.0.1" gives
// "Trusted Host Table 10.0.0.1.csv" in the folder of the last export.
QString ListView::SuggestedFileName() const
{
    QString name = window()->windowTitle();
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
        else if (QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char(' ');
    }
    name = name.simplified();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("list"));
    return QDir(LastExportDir()).filePath(name + QStringLiteral(".csv"));
}

bool ListView::event(QEvent* e)
{
    // Claimed before the shortcut map sees them, so that a window's own shortcut on the
    // same key does not take them while the list has the focus.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (IsCopyKey(key) || IsExportKey(key)) {
            e->accept();
            return true;
        }
    }
    return QTreeWidget::event(e);
}

void ListView::keyPressEvent(QKeyEvent* e)
{
    if (IsCopyKey(e)) {
        RunGuarded([this] { CopyRows(); });
        e->accept();
    } else if (IsExportKey(e)) {
        RunGuarded([this] { ExportCsvAs(); });
        e->accept();
    } else {
        QTreeWidget::keyPressEvent(e);
    }
}
