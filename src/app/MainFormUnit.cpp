#include "MainFormUnit.h"

#include "MenuCatalog.h"
#include "ToolsMenu.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "binding/ReadOrRaise.h"
#include "panel/PanelTRX5504LFormUnit.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/Registry.h"
#include "platform/StatusBar.h"
#include "snmp/Session.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/MainWindowTables.h"
#include "startup/AgentConfiguration.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <algorithm>

TMainForm* MainForm = nullptr;

namespace {

constexpr int kDesignClientWidth = 791;
constexpr int kDesignClientHeight = 143;
constexpr int kStatusBarHeight = 20;

const char* const kRmonEntries[] = {"Statistics1", "History1", "AlarmEvent1"};

constexpr int kExposeAttempts = 100;  // the window waits this many times for its first paint,
constexpr int kExposeWaitMs = 10;     // this long each time

// A display binding of one scalar variable shown in a label.
std::unique_ptr<KvSNMPRequest2Edits> LabelBinding(QWidget* owner, const UISnmpVar* table, QLabel* label)
{
    auto binding = std::make_unique<KvSNMPRequest2Edits>(owner);
    binding->request.Vars.Assign(KvSNMPVarList(table, ListKind::ScalarGroup, 0));
    binding->BindControl(0, label);
    return binding;
}

} // namespace

TMainForm::TMainForm(const QStringList& arguments, QWidget* parent) : QMainWindow(parent)
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    BuildControls();
    // Said at once: with built-in settings the agent may well not answer, and a time-out
    // would point at the network instead.
    const QString storeProblem = Registry::StoreProblem();
    if (!storeProblem.isEmpty()) {
        ShowStatusError(storeProblem);
        // The first time-out takes panel 0 within a second or two; this stays, the whole
        // text (with the file's name) in its tool tip.
        auto* lasting = new QLabel(QStringLiteral("Settings file unreadable: built-in settings in use"), m_statusBar);
        lasting->setObjectName(QStringLiteral("SettingsPanel"));
        lasting->setFrameShape(QFrame::Panel);
        lasting->setFrameShadow(QFrame::Sunken);
        lasting->setToolTip(storeProblem);
        m_statusBar->addPermanentWidget(lasting);
    }

    // Start-up, in the order the host relies on: session, registry, catalogs, arguments.
    CreateSession(QString());
    SessionDefaults.Security.Version = 0;
    m_catalogDirectory = AgentConfiguration::CatalogDirectory();
    AgentConfiguration::LoadCatalogs(m_catalogDirectory);
    m_configDirectory = AgentConfiguration::ConfigDirectory();
    if (arguments.isEmpty()) {
        ShowMessage(QStringLiteral("No parameter input"));
        m_terminate = true;
    } else {
        AgentConfiguration::ProcessArguments(arguments, m_configDirectory, m_params);
    }
    if (QMenu* vacm = menu(QStringLiteral("VACM1")))
        vacm->menuAction()->setEnabled(SessionDefaults.Security.Version == 3);
    SetUpToolsMenu(*this);

    FormCreate();
}

TMainForm::~TMainForm()
{
    // The panels and the state bindings wait here for their outstanding reads while this
    // window still exists.
    CloseFrontPanels();
    m_rmonStateBinding.reset();
    m_stpVersionBinding.reset();
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::BuildControls()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_scrollBox1 = new QScrollArea(this);
    m_scrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox1->setFrameShape(QFrame::NoFrame);
    m_scrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_scrollBox1);

    m_scrollContent = new QWidget;
    m_scrollContent->setObjectName(QStringLiteral("ScrollBox1Content"));
    m_scrollBox1->setWidget(m_scrollContent);
    m_scrollBox1->setWidgetResizable(true);
    // Hidden holders of the device-wide states; their form texts stay until a read
    // succeeds.
    m_stRmonState = new QLabel(QStringLiteral("ST_RmonState"), m_scrollContent);
    m_stRmonState->setObjectName(QStringLiteral("ST_RmonState"));
    m_stRmonState->setFrameShape(QFrame::Panel);
    m_stRmonState->setFrameShadow(QFrame::Sunken);
    m_stRmonState->hide();
    m_stVersion = new QLabel(QStringLiteral("ST_Version"), m_scrollContent);
    m_stVersion->setObjectName(QStringLiteral("ST_Version"));
    m_stVersion->setFrameShape(QFrame::Panel);
    m_stVersion->setFrameShadow(QFrame::Sunken);
    m_stVersion->hide();

    m_statusBar = new StatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setFixedHeight(kStatusBarHeight);
    // The only panel takes the bar's width, and a long message never widens the window.
    QLabel* panel0 = m_statusBar->AddPanel(50);
    panel0->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_statusBar->removeWidget(panel0);
    m_statusBar->addWidget(panel0, 1);
    panel0->show();
    setStatusBar(m_statusBar);

    BuildMainMenu();
    SetClientSize(kDesignClientWidth, kDesignClientHeight);
}

void TMainForm::BuildMainMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QHash<QString, QMenu*> menus;
    for (const CatalogEntry& entry : MenuCatalog()) {
        const QString parentPath = entry.ParentPath();
        const bool topLevel = parentPath.isEmpty();
        // The top-level menus are always there; below them only what can be opened.
        if (!topLevel && (!menus.contains(parentPath) || !IsAvailable(entry)))
            continue;
        if (entry.kind == EntryKind::Menu) {
            QMenu* m = topLevel ? bar->addMenu(entry.Caption()) : menus[parentPath]->addMenu(entry.Caption());
            m->setObjectName(entry.itemName);
            m->menuAction()->setObjectName(entry.itemName);
            menus.insert(entry.path, m);
            continue;
        }
        QAction* item = topLevel ? bar->addAction(entry.Caption()) : menus[parentPath]->addAction(entry.Caption());
        item->setObjectName(entry.itemName);
        const CatalogEntry* e = &entry;  // the catalog lives as long as the program
        connect(item, &QAction::triggered, this, [this, e] { RunEntry(*e); });
    }
}

void TMainForm::RunEntry(const CatalogEntry& entry)
{
    RunGuarded([&] { RunCatalogEntry(entry, *this); });
}

void TMainForm::RunAction(const CatalogEntry& entry)
{
    if (entry.action)
        entry.action(*this);
}

QMenu* TMainForm::menu(const QString& objectName) const
{
    return menuBar()->findChild<QMenu*>(objectName);
}

QAction* TMainForm::menuItem(const QString& objectName) const
{
    if (QMenu* m = menu(objectName))
        return m->menuAction();
    for (QAction* a : menuBar()->findChildren<QAction*>(objectName)) {
        if (!a->menu())
            return a;
    }
    return nullptr;
}

QLabel* TMainForm::StatusPanel0() const
{
    return m_statusBar->Panel(0);
}

void TMainForm::ShowStatusError(const QString& text)
{
    m_statusBar->SetPanelText(0, text);
}

QSize TMainForm::ClientSize() const
{
    return {width(), height() - menuBar()->height()};
}

void TMainForm::SetClientSize(int width, int height)
{
    const int bar = menuBar()->heightForWidth(width) > 0 ? menuBar()->heightForWidth(width)
                                                          : menuBar()->sizeHint().height();
    // A fixed single-line border: the user does not resize the window.
    setFixedSize(width, height + bar);
}

void TMainForm::FormCreate()
{
    setWindowTitle(m_params.Address);
    for (const char* model : AgentConfiguration::ModelNames)
        m_models.append(QString::fromLatin1(model));
    m_panelWindows.clear();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, [this] { StartWhenPainted(0); });
    }
}

void TMainForm::StartWhenPainted(int attempt)
{
    // Nothing is read before the window is on the screen and painted, and nothing read
    // blocks: an agent that does not answer never leaves an empty frame.
    const QWindow* window = windowHandle();
    if (window && !window->isExposed() && attempt < kExposeAttempts) {
        QTimer::singleShot(kExposeWaitMs, this, [this, attempt] { StartWhenPainted(attempt + 1); });
        return;
    }
    repaint();
    RunGuarded([this] { FormActivate(); });
}

void TMainForm::FormActivate()
{
    // Without arguments there is no agent to ask: the program is ending.
    if (m_terminate)
        return;
    // The device-wide states, each read on its own; the front panel reads for itself.
    MakeStateBindings();
    ReadThen(*m_rmonStateBinding, [this](const KvSNMPError* failure) {
        if (failure)
            ShowStatusError(failure->Message);
        else
            ApplyRmonState();
    });
    ReadThen(*m_stpVersionBinding, [this](const KvSNMPError* failure) {
        if (failure)
            ShowStatusError(failure->Message);
    });
    ShowFrontPanel();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    CloseFrontPanels();
    QMainWindow::closeEvent(event);
}

void TMainForm::ShowFrontPanel()
{
    auto* panel = new TPanelTRX5504LForm(m_scrollContent, StatusPanel0());
    const int h = panel->height();
    int w = panel->width();
    panel->move(0, 0);

    w += 3;
    const int count = int(m_panelWindows.size());
    int top = 0;
    int clientWidth = ClientSize().width();
    if (m_currentPanel) {
        // Another panel is still shown: the new one goes below it.
        top = m_scrollBox1->height() - count - 1;
        clientWidth = std::max(clientWidth, w);
    } else {
        clientWidth = w;
    }
    panel->move(0, top);
    m_currentPanel = panel;
    SetClientSize(clientWidth, top + h + m_statusBar->height() + count + 3);
    panel->show();
    if (width() < panel->width())
        SetClientSize(panel->width() + 4, ClientSize().height());
    m_panelWindows.append(panel);
}

void TMainForm::CloseFrontPanels()
{
    const QList<QPointer<TPanelTRX5504LForm>> panels = m_panelWindows;
    m_panelWindows.clear();
    for (const QPointer<TPanelTRX5504LForm>& panel : panels) {
        if (!panel)
            continue;
        panel->close();
        delete panel.data();
    }
}

QList<TPanelTRX5504LForm*> TMainForm::panelWindows() const
{
    QList<TPanelTRX5504LForm*> panels;
    for (const QPointer<TPanelTRX5504LForm>& p : m_panelWindows) {
        if (p)
            panels.append(p.data());
    }
    return panels;
}

void TMainForm::MakeStateBindings()
{
    if (!m_rmonStateBinding)
        m_rmonStateBinding = LabelBinding(this, RmonStateVars, m_stRmonState);
    if (!m_stpVersionBinding)
        m_stpVersionBinding = LabelBinding(this, StpVersionVars, m_stVersion);
}

void TMainForm::RefreshRmonState()
{
    if (m_terminate)
        return;
    MakeStateBindings();
    try {
        ReadOrRaise(*m_rmonStateBinding);
    } catch (const std::exception& e) {
        ShowStatusError(ExceptionText(e));
        return;
    }
    ApplyRmonState();
}

void TMainForm::ApplyRmonState()
{
    const QString state = m_stRmonState->text();
    // Any other text (no label for the value) leaves the entries as they are.
    if (state != QLatin1String("disabled") && state != QLatin1String("enabled"))
        return;
    for (const char* name : kRmonEntries) {
        if (QAction* item = menuItem(QString::fromLatin1(name)))
            item->setEnabled(state == QLatin1String("enabled"));
    }
}

void TMainForm::RefreshStpVersion()
{
    if (m_terminate)
        return;
    MakeStateBindings();
    try {
        ReadOrRaise(*m_stpVersionBinding);
    } catch (const std::exception& e) {
        ShowStatusError(ExceptionText(e));
    }
}

void TMainForm::Refresh1Click()
{
    if (MessageDlg(this, QStringLiteral("Refresh panel may take a long time. Are you sure?"), DialogKind::Confirmation,
                   DialogButtons::OkCancel)
        != DialogButton::Ok)
        return;
    CloseFrontPanels();
    m_currentPanel = nullptr;
    ShowFrontPanel();
    RefreshRmonState();
}
