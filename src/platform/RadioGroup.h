#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

// A group box of exclusive radio buttons addressed by item index, -1 for none.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    void ClearItems();
    QStringList Items() const;
    int Count() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString ItemText(int index) const;
    void SetColumns(int columns);

Q_SIGNALS:
    // The user clicked an item.
    void clicked(int index);

private:
    void Relayout();

    QButtonGroup* m_group;
    QGridLayout* m_layout;
    QStringList m_items;
    int m_columns = 1;
};
