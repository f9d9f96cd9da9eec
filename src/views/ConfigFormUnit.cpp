#include "ConfigFormUnit.h"

#include "SNMPEditorPanel.h"
#include "MsgPanel.h"
#include "SNMPListViewPanel.h"
#include "SNMPPanel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Application.h"
#include "platform/KvException.h"
#include "platform/ScreenFit.h"
#include "platform/Tag.h"
#include "snmp/Engine.h"

#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The RowStatus values that Add and Delete write; a null value leaves the button hidden.
void SetRowStatuses(TSNMPListViewPanel& panel, int addRow, const QString& addValue, int deleteRow,
                    const QString& deleteValue)
{
    if (!addValue.isNull())
        panel.SetAddStatus(addRow, addValue);
    if (!deleteValue.isNull())
        panel.SetDeleteStatus(deleteRow, deleteValue);
}

// A walk that is stopped ends with its next response or its time-out; this bounds the
// wait should the agent answer neither.
constexpr int kCloseWaitLimitMs = 30000;

} // namespace

TConfigForm::TConfigForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("ConfigForm"));
    resize(kDesignedWidth, kDesignedHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (owner)
        move(owner->window()->frameGeometry().center() - rect().center());
    PostRefresh();
}

TConfigForm::~TConfigForm()
{
    FormClose();
}

void TConfigForm::PostRefresh()
{
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { ConfigFormRefresh(); }); });
}

void TConfigForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Wide enough for its caption (the title bar's buttons take about 120 pixels more),
    // within the 800 pixels of every view.
    const int captionWidth = fontMetrics().horizontalAdvance(windowTitle()) + 120;
    if (width() < captionWidth && width() < TSNMPPanel::kMaxClientWidth)
        resize(std::min(captionWidth, int(TSNMPPanel::kMaxClientWidth)), height());
    ScreenFit::KeepOnScreen(this);
    // The refresh posted at creation waits for the window to be shown.
    if (m_refreshPending)
        PostRefresh();
}

void TConfigForm::ConfigFormRefresh()
{
    if (!m_refreshPending || !isVisible() || m_closing)
        return;
    m_refreshPending = false;
    RefreshActive();
}

KvSNMPRequest2Edits* TConfigForm::BindingAt(int index) const
{
    return index >= 0 && std::size_t(index) < m_bindings.size() ? m_bindings[std::size_t(index)].get() : nullptr;
}

TSNMPPanel* TConfigForm::PanelAt(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels[index].data() : nullptr;
}

QString TConfigForm::ActiveStatus() const
{
    for (const QPointer<TSNMPPanel>& panel : m_panels) {
        if (panel && panel->Binding() == m_active)
            return panel->MsgPanel()->Text();
    }
    return {};
}

bool TConfigForm::HasRead() const
{
    return m_active && !m_active->busy() && ActiveStatus().startsWith(QStringLiteral("Get:"));
}

void TConfigForm::Adopt(KvSNMPRequest2Edits* binding)
{
    if (!binding)
        throw KvException(QStringLiteral("A view needs a binding."));
    for (const auto& owned : m_bindings) {
        if (owned.get() == binding)
            return;
    }
    m_bindings.emplace_back(binding);
    // Pages that are not shown never send requests.
    binding->request.Active = false;
}

void TConfigForm::RequireKind(int kind)
{
    if (m_viewKind != ViewNone)
        throw KvException(QStringLiteral("Can not change Type of a Config Form."));
    m_viewKind = kind;
}

void TConfigForm::AddPanel(TSNMPPanel* panel)
{
    m_panels.append(panel);
}

TSNMPEditorPanel* TConfigForm::SetEditorView(KvSNMPRequest2Edits* binding)
{
    Adopt(binding);
    RequireKind(ViewEditor);
    auto* panel = new TSNMPEditorPanel(this, binding);
    layout()->addWidget(panel);
    AddPanel(panel);
    panel->Resize();
    return panel;
}

TSNMPListViewPanel* TConfigForm::SetListView(KvSNMPRequest2Edits* binding, int addStatusRow,
                                             const QString& addStatusValue, int deleteStatusRow,
                                             const QString& deleteStatusValue)
{
    Adopt(binding);
    RequireKind(ViewList);
    auto* panel = new TSNMPListViewPanel(this, binding);
    layout()->addWidget(panel);
    AddPanel(panel);
    SetRowStatuses(*panel, addStatusRow, addStatusValue, deleteStatusRow, deleteStatusValue);
    panel->Resize();
    return panel;
}

void TConfigForm::SetPageView()
{
    RequireKind(ViewPages);
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    // Many pages wrap rather than scroll out of sight.
    m_pageControl->setUsesScrollButtons(false);
    m_pageControl->tabBar()->setExpanding(false);
    layout()->addWidget(m_pageControl);
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this] {
        RunGuarded([this] {
            if (!m_refreshPending && isVisible() && !m_closing)
                RefreshActive();
        });
    });
}

void TConfigForm::FitPage(QSize panelSize)
{
    // The page control adds its tabs and frame around the panel.
    const int tabs = m_pageControl->tabBar()->sizeHint().height() + 4;
    TSNMPPanel::GrowClientArea(this, QSize(panelSize.width() + 4, panelSize.height() + tabs));
}

// The tab sheet of a new page for the binding, which the window takes in any case; raises
// when the view has no pages.
QWidget* TConfigForm::NewPageSheet(KvSNMPRequest2Edits* binding, const QString& kind)
{
    Adopt(binding);
    if (m_viewKind != ViewPages)
        throw KvException(QStringLiteral("Can not add %1 page to a none-page pannel.").arg(kind));
    auto* sheet = new QWidget;
    SetTag(sheet, int(m_bindings.size()) - 1);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    return sheet;
}

void TConfigForm::AddPage(QWidget* sheet, TSNMPPanel* panel, const QString& caption)
{
    panel->SetOwnerWindow(this);
    panel->FitOwner = [this](QSize size) { FitPage(size); };
    sheet->layout()->addWidget(panel);
    const QSignalBlocker quiet(m_pageControl);  // adding the first page is no page change
    m_pageControl->addTab(sheet, caption);
    AddPanel(panel);
}

TSNMPEditorPanel* TConfigForm::AddEditorPage(const QString& caption, KvSNMPRequest2Edits* binding)
{
    QWidget* sheet = NewPageSheet(binding, QStringLiteral("editor"));
    auto* panel = new TSNMPEditorPanel(sheet, binding);
    AddPage(sheet, panel, caption);
    panel->Resize();
    return panel;
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const QString& caption, KvSNMPRequest2Edits* binding,
                                                 int addStatusRow, const QString& addStatusValue,
                                                 int deleteStatusRow, const QString& deleteStatusValue)
{
    QWidget* sheet = NewPageSheet(binding, QStringLiteral("listview"));
    auto* panel = new TSNMPListViewPanel(sheet, binding);
    panel->SetPageCaption(caption);
    AddPage(sheet, panel, caption);
    SetRowStatuses(*panel, addStatusRow, addStatusValue, deleteStatusRow, deleteStatusValue);
    panel->Resize();
    return panel;
}

void TConfigForm::RefreshActive()
{
    int index = -1;
    switch (m_viewKind) {
    case ViewNone:
        return;
    case ViewEditor:
    case ViewList:
        index = 0;
        break;
    case ViewPages:
        if (!m_pageControl || m_pageControl->count() == 0)
            return;
        index = Tag(m_pageControl->currentWidget());
        break;
    default:
        throw KvException(QStringLiteral("Refresh a Form with unknown Form Type."));
    }
    KvSNMPRequest2Edits* chosen = BindingAt(index);
    if (!chosen)
        return;
    if (m_active && m_active != chosen)
        m_active->request.Active = false;
    chosen->request.Active = true;
    m_active = chosen;
    try {
        chosen->ReadVariables();
    } catch (const std::exception& e) {
        chosen->ShowStatus(ExceptionText(e));
    }
    if (!chosen->busy()) {
        if (auto* list = qobject_cast<TSNMPListViewPanel*>(PanelAt(index)))
            list->ReadEnded();
    }
}

void TConfigForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TConfigForm::FormClose()
{
    if (m_closing)
        return;
    m_closing = true;
    m_refreshPending = false;
    for (const auto& binding : m_bindings) {
        binding->request.Active = false;
        // A stopped walk ends with its next completion. Inside a completion (this close
        // was clicked while a row was being shown) nothing more can arrive: the walk ends
        // when the binding is gone, and the base touches nothing afterwards.
        const auto start = TickCount();
        while (binding->busy() && binding->request.Pending > 0 && !SnmpEngine::InCompletion()
               && TickCount() - start < kCloseWaitLimitMs) {
            ProcessMessages();
            QThread::msleep(1);
        }
    }
    for (const auto& panel : m_panels) {
        if (panel)
            panel->ReleaseBinding();
    }
    m_active = nullptr;
    m_bindings.clear();
}
