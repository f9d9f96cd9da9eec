/*
 * Lists every menu entry of a menu bar and lets the user find one by typing words of its caption
 * path. Collect walks the bar depth-first into path/action/enabled entries. FindMenuEntries keeps
 * the entries whose path holds every query word and ranks them by how many words fall in the last
 * caption. TMenuSearchForm shows that ranking, refreshes it on each keystroke, and records the
 * chosen action. ShowMenuSearch runs the box modally and triggers the chosen action after the box
 * returns.
 */
#include "MenuSearch.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Joins the captions of a path; WordsInCaption also searches for it to find where the last caption
// starts.
const QString kSeparator = QStringLiteral(" > ");

// The item of the box itself is not listed: choosing it would only open the box again.
const QString kSearchItem = QStringLiteral("FindinMenu1");

QString CaptionText(const QAction* action)
{
    return action->text().simplified();
}

// Depth-first, so entries come out in menu order. Separators and hidden items are skipped, along
// with everything beneath a hidden sub-menu.
void Collect(const QList<QAction*>& actions, const QString& prefix, bool enabled, QList<MenuSearchEntry>& out)
{
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString path = prefix.isEmpty() ? CaptionText(action) : prefix + kSeparator + CaptionText(action);
        // A disabled menu passes false down to everything beneath it, even to items that are
        // enabled themselves.
        const bool on = enabled && action->isEnabled();
        // A sub-menu only extends the path, for example "File" then "File > Recent", and is never
        // an entry itself.
        if (QMenu* menu = action->menu()) {
            Collect(menu->actions(), path, on, out);
            continue;
        }
        if (action->objectName() == kSearchItem)
            continue;
        out.append({path, action, on});
    }
}

QStringList Words(const QString& query)
{
    QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // A lone ">" is dropped, so a pasted path such as "File > Open" still matches word by word.
    words.removeAll(QStringLiteral(">"));
    return words;
}

int WordsInCaption(const QString& path, const QStringList& words)
{
    // With no separator, lastIndexOf gives -1 and the whole path is searched. Otherwise the search
    // covers the tail from the last separator on.
    const QString caption = path.mid(path.lastIndexOf(kSeparator) + 1);
    int n = 0;
    for (const QString& w : words)
        n += caption.contains(w, Qt::CaseInsensitive) ? 1 : 0;
    return n;
}

} // namespace

QList<MenuSearchEntry> CollectMenuEntries(const QMenuBar* bar)
{
    QList<MenuSearchEntry> entries;
    if (bar)
        Collect(bar->actions(), QString(), true, entries);
    return entries;
}

bool MenuPathMatches(const QString& path, const QString& query)
{
    // An empty or all-blank query has no words, so every path matches.
    for (const QString& word : Words(query)) {
        if (!path.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QList<MenuSearchEntry> FindMenuEntries(const QList<MenuSearchEntry>& entries, const QString& query)
{
    const QStringList words = Words(query);
    QList<std::pair<int, MenuSearchEntry>> found;
    for (const MenuSearchEntry& e : entries) {
        if (MenuPathMatches(e.path, query))
            found.append({WordsInCaption(e.path, words), e});
    }
    // Ranks by descending score; the stable sort keeps menu order among ties. For the query "file
    // open", "File > Open" scores 1 and "File > Open file" scores 2, so the second comes first.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<MenuSearchEntry> result;
    for (const auto& f : found)
        result.append(f.second);
    return result;
}

TMenuSearchForm::TMenuSearchForm(const QList<MenuSearchEntry>& entries, QWidget* parent)
    : QDialog(parent), m_entries(entries)
{
    setObjectName(QStringLiteral("MenuSearchForm"));
    setWindowTitle(QStringLiteral("Find in Menu"));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("edFind"));
    m_find->setPlaceholderText(QStringLiteral("Words of the menu path, in any order"));
    m_find->setClearButtonEnabled(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstEntries"));
    m_list->setUniformItemSizes(true);
    m_hint = new QLabel(QStringLiteral("Up and Down choose, Return opens, Escape closes."), this);
    m_hint->setObjectName(QStringLiteral("lblHint"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(m_find);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_hint);
    resize(620, 380);

    m_find->installEventFilter(this);
    connect(m_find, &QLineEdit::textChanged, this, [this] { Filter(); });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { OpenRow(m_list->currentRow()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OpenRow(m_list->row(item)); });
    // Fills the list before anything is typed, with every entry in menu order.
    Filter();
}

void TMenuSearchForm::Filter()
{
    m_shown = FindMenuEntries(m_entries, m_find->text());
    // Each shown entry gets exactly one item, in order, so list row i is m_shown[i]; OpenRow
    // relies on this.
    m_list->clear();
    int first = -1;
    for (const MenuSearchEntry& e : m_shown) {
        auto* item = new QListWidgetItem(e.path, m_list);
        // An action deleted since collection leaves a null QPointer, so its row is greyed like a
        // disabled one.
        if (!e.enabled || !e.action) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setToolTip(QStringLiteral("Not available for this session"));
        } else if (first < 0) {
            first = m_list->count() - 1;
        }
    }
    // The first selectable row becomes current, so Return opens it. When no row is selectable,
    // Return reaches OpenRow with -1 and nothing happens.
    if (first >= 0)
        m_list->setCurrentRow(first);
}

bool TMenuSearchForm::OpenRow(int row)
{
    if (row < 0 || row >= m_shown.size())
        return false;
    const MenuSearchEntry& e = m_shown[row];
    // isEnabled is checked again because the action may have been disabled after the entries were
    // collected.
    if (!e.enabled || !e.action || !e.action->isEnabled())
        return false;
    m_chosen = e.action;
    accept();
    return true;
}

bool TMenuSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    // The list is steered from the box: typing never has to leave it.
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // Returning true keeps the key from the line edit. Every other key falls through, so
            // typing still edits the query.
            QApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowMenuSearch(QWidget* window, const QMenuBar* bar)
{
    TMenuSearchForm box(CollectMenuEntries(bar), window);
    if (box.exec() != QDialog::Accepted)
        return;
    // Triggered once the box is gone, as a click on the item would be.
    if (QAction* chosen = box.Chosen())
        chosen->trigger();
}
