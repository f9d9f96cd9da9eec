#include "MainFormUnit.h"

#include "AgentConfiguration.h"
#include "platform/Dialogs.h"
#include "platform/StatusBar.h"
#include "snmp/Session.h"
#include "snmp/SessionDefaults.h"

#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(const QStringList& arguments, QWidget* parent) : QMainWindow(parent)
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    BuildControls();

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

    FormCreate();
}

TMainForm::~TMainForm()
{
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::BuildControls()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    m_scrollBox1 = new QScrollArea(this);
    m_scrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox1->setFrameShape(QFrame::NoFrame);
    m_scrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_scrollBox1);

    auto inner = new QWidget;
    m_scrollBox1->setWidget(inner);
    m_scrollBox1->setWidgetResizable(true);
    m_stRmonState = new QLabel(inner);
    m_stRmonState->setObjectName(QStringLiteral("ST_RmonState"));
    m_stRmonState->setFrameShape(QFrame::Panel);
    m_stRmonState->setFrameShadow(QFrame::Sunken);
    m_stRmonState->hide();
    m_stVersion = new QLabel(inner);
    m_stVersion->setObjectName(QStringLiteral("ST_Version"));
    m_stVersion->setFrameShape(QFrame::Panel);
    m_stVersion->setFrameShadow(QFrame::Sunken);
    m_stVersion->hide();

    m_statusBar = new StatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setFixedHeight(20);
    m_statusBar->AddPanel(50);
    setStatusBar(m_statusBar);

    BuildMainMenu();
    resize(791, 143 + menuBar()->sizeHint().height() + 20);
}

void TMainForm::BuildMainMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    struct { const char* name; const char* caption; } const top[] = {
        {"BasicConfigure1", "Basic Configuration"}, {"RMON1", "RMON"}, {"Bridge1", "Bridge"},
        {"VLAN1", "VLAN"}, {"VACM1", "SNMP V3"}, {"Security1", "Security"}, {"Layer21", "Layer 2"},
        {"Layer31", "Layer 3"}, {"SingleIP1", "Single IP"}, {"Help1", "Help"},
    };
    for (const auto& t : top) {
        QMenu* m = menuBar()->addMenu(QString::fromLatin1(t.caption));
        m->setObjectName(QString::fromLatin1(t.name));
        m->menuAction()->setObjectName(QString::fromLatin1(t.name));
    }
    QAction* refresh = menuBar()->addAction(QStringLiteral("Refresh"));
    refresh->setObjectName(QStringLiteral("Refresh1"));
}

QMenu* TMainForm::menu(const QString& objectName) const
{
    return menuBar()->findChild<QMenu*>(objectName);
}

void TMainForm::FormCreate()
{
    setWindowTitle(m_params.Address);
    for (const char* model : AgentConfiguration::ModelNames)
        m_models.append(QString::fromLatin1(model));
}
