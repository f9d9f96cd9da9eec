#include "ListViewPanel.h"

#include "CtrlBtnPanel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

TListViewPanel::TListViewPanel(QWidget* parent, KvSNMPRequest2Edits* binding) : QFrame(parent)
{
    setObjectName(QStringLiteral("ListViewPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_listView = new ListView(this);
    m_listView->setObjectName(QStringLiteral("ListView1"));
    m_listView->setMouseTracking(true);
    layout->addWidget(m_listView);
    binding->AttachListView(m_listView, false);
    connect(m_listView, &QTreeWidget::itemEntered, this, &TListViewPanel::ItemEntered);
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* panel)
{
    panel->lblCount->show();
    panel->lblCaption->show();
    panel->btnRefresh->show();
    panel->btnEdit->show();
    panel->btnEdit->setEnabled(false);
    panel->btnClose->show();
    panel->btnAdd->setVisible(HasAddStatus());
    panel->btnDelete->setVisible(HasDeleteStatus());
    panel->btnDelete->setEnabled(false);
    panel->btnSetChecked->hide();
    panel->btnCheckAll->hide();
    panel->btnClearChecks->hide();
    // A long walk can be stopped: Stop stays in the column, enabled while a walk runs.
    panel->btnStop->show();
    panel->btnStop->setEnabled(false);
    panel->Arrange();
}

QSize TListViewPanel::PanelSize() const
{
    // Wide enough for every shown column as it is measured now (the captions before the
    // first read, the rows after it) and the scroll bar; the view window cuts the whole at
    // 800 pixels, and the list scrolls beyond.
    int width = 2 * m_listView->frameWidth() + m_listView->verticalScrollBar()->sizeHint().width() + 4;
    for (int c : m_listView->ShownColumns())
        width += m_listView->columnWidth(c);
    return QSize(std::min(width, 800), 350);
}

QString TListViewPanel::RowHint(int row) const
{
    qsizetype longest = 0;
    for (int c = 0; c < m_listView->ColumnCount(); ++c) {
        if (!m_listView->isColumnHidden(c))
            longest = std::max(longest, m_listView->ColumnCaption(c).size());
    }
    const QStringList texts = m_listView->RowTexts(row);
    QStringList lines;
    for (int c = 0; c < m_listView->ColumnCount() && c < texts.size(); ++c) {
        if (m_listView->isColumnHidden(c))
            continue;
        lines << m_listView->ColumnCaption(c).leftJustified(longest, QLatin1Char(' ')) + QStringLiteral("  ")
                     + texts[c];
    }
    return lines.join(QLatin1Char('\n'));
}

void TListViewPanel::ItemEntered(QTreeWidgetItem* item)
{
    const int row = m_listView->indexOfTopLevelItem(item);
    m_listView->setToolTip(row >= 0 ? RowHint(row) : QString());
}
