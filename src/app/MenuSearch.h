#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QLabel;
class QMenuBar;

// One entry of a menu bar that something can be opened from: its caption path and its
// item. An entry under a disabled menu is disabled too.
struct MenuSearchEntry {
    QString path;              // captions joined by " > ", line feeds of captions as blanks
    QPointer<QAction> action;
    bool enabled = true;
};

// Every entry of the menu bar with a handler (sub-menus are not entries), in menu order.
QList<MenuSearchEntry> CollectMenuEntries(const QMenuBar* bar);
// True when every word of the query is found in the path, in any order and case.
bool MenuPathMatches(const QString& path, const QString& query);
// The entries that match, those whose own caption holds more of the words first, menu
// order otherwise.
QList<MenuSearchEntry> FindMenuEntries(const QList<MenuSearchEntry>& entries, const QString& query);

// "Find in Menu": a small box over every entry of the main window's menu. The list
// follows what is typed; Up and Down move in the list, Return (or a double click) opens
// the chosen entry. Disabled entries are listed greyed and cannot be chosen. The box
// closes with the entry chosen; its caller triggers the entry's item, so that it opens
// exactly as from the menu.
class TMenuSearchForm : public QDialog {
    Q_OBJECT
public:
    TMenuSearchForm(const QList<MenuSearchEntry>& entries, QWidget* parent = nullptr);

    QLineEdit* edFind() const { return m_find; }
    QListWidget* lstEntries() const { return m_list; }
    // The entries listed now, in list order.
    const QList<MenuSearchEntry>& Shown() const { return m_shown; }
    // The entry chosen when the box closed, null when none was.
    QAction* Chosen() const { return m_chosen; }

    // Chooses the row and closes the box; false (nothing happens) for a disabled entry.
    bool OpenRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Filter();

    QList<MenuSearchEntry> m_entries;
    QList<MenuSearchEntry> m_shown;
    QLineEdit* m_find = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_hint = nullptr;
    QPointer<QAction> m_chosen;
};

// Opens the box over the window's menu bar and triggers the chosen entry's item.
void ShowMenuSearch(QWidget* window, const QMenuBar* bar);
