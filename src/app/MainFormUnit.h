#pragma once

#include "LauncherHost.h"
#include "panel/PanelTRX5504LFormUnit.h"
#include "startup/AgentParameters.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

class KvSNMPRequest2Edits;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class StatusBar;
struct CatalogEntry;

// The module's main window: the menu (made from the menu catalog), the embedded front
// panel and the agent settings that start-up fills in. Constructing it performs the whole
// start-up; the first time it is shown, once it is painted, it reads the device's RMON
// state and STP version without blocking and embeds the front panel. Errors of its own
// requests go to status panel 0; none of them stops the window.
class TMainForm : public QMainWindow, public LauncherHost {
    Q_OBJECT
public:
    // Runs start-up for the given arguments (the command line without the program).
    // Raises KvException when the session cannot be created or a value does not convert.
    explicit TMainForm(const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainForm() override;

    // True when start-up asked the application to end ("No parameter input").
    bool TerminationRequested() const { return m_terminate; }

    const AgentParameters& Parameters() const override { return m_params; }
    QString CatalogDirectory() const { return m_catalogDirectory; }
    QString ConfigDirectory() const { return m_configDirectory; }
    const QStringList& Models() const { return m_models; }

    // The title of the generated view being opened.
    QString viewTitle;
    void SetViewTitle(const QString& title) override { viewTitle = title; }
    QWidget* HostWidget() override { return this; }
    void RunAction(const CatalogEntry& entry) override;

    StatusBar* statusBar1() const { return m_statusBar; }
    QLabel* StatusPanel0() const;
    // The error text of a request of the window (or of an entry it started).
    void ShowStatusError(const QString& text) override;

    // A top-level or sub-menu, and any menu item, by object name.
    QMenu* menu(const QString& objectName) const;
    QAction* menuItem(const QString& objectName) const;

    QScrollArea* ScrollBox1() const { return m_scrollBox1; }
    QLabel* ST_RmonState() const { return m_stRmonState; }
    QLabel* ST_Version() const { return m_stVersion; }

    // Creates the front panel in ScrollBox1 and sizes the window around it.
    void ShowFrontPanel();
    // Closes and frees every embedded panel (each waits for its outstanding LED read).
    void CloseFrontPanels();
    // Reads the RMON state (synchronously) and greys or enables the RMON viewer entries.
    void RefreshRmonState() override;
    // Reads the STP version into ST_Version (before the STP window opens), synchronously.
    void RefreshStpVersion() override;
    // "Refresh": after confirmation, the front panel is built anew.
    void Refresh1Click();

    TPanelTRX5504LForm* currentPanel() const { return m_currentPanel; }
    QList<TPanelTRX5504LForm*> panelWindows() const;
    // Made when first read (the first activation or a refresh); null before.
    KvSNMPRequest2Edits* rmonStateBinding() const { return m_rmonStateBinding.get(); }
    KvSNMPRequest2Edits* stpVersionBinding() const { return m_stpVersionBinding.get(); }

    // The client area as the window's sizes count it: below the menu bar, status bar
    // included.
    QSize ClientSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMainMenu();
    void FormCreate();
    void StartWhenPainted(int attempt);
    void FormActivate();
    void MakeStateBindings();
    void ApplyRmonState();
    void SetClientSize(int width, int height);
    void RunEntry(const CatalogEntry& entry);

    AgentParameters m_params;
    QString m_catalogDirectory;
    QString m_configDirectory;
    QStringList m_models;
    bool m_terminate = false;
    bool m_activated = false;

    StatusBar* m_statusBar = nullptr;
    QScrollArea* m_scrollBox1 = nullptr;
    QWidget* m_scrollContent = nullptr;
    QLabel* m_stRmonState = nullptr;
    QLabel* m_stVersion = nullptr;

    std::unique_ptr<KvSNMPRequest2Edits> m_rmonStateBinding;
    std::unique_ptr<KvSNMPRequest2Edits> m_stpVersionBinding;
    QList<QPointer<TPanelTRX5504LForm>> m_panelWindows;
    QPointer<TPanelTRX5504LForm> m_currentPanel;
};

// The application's main window, once created.
extern TMainForm* MainForm;
