#pragma once

#include "AgentParameters.h"

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QMenu;
class QScrollArea;
class StatusBar;

// The module's main window: the menu, the embedded front panel and the agent settings
// that start-up fills in. Constructing it performs the whole start-up.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs start-up for the given arguments (the command line without the program).
    // Raises KvException when the session cannot be created or a value does not convert.
    explicit TMainForm(const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainForm() override;

    // True when start-up asked the application to end ("No parameter input").
    bool TerminationRequested() const { return m_terminate; }

    const AgentParameters& Parameters() const { return m_params; }
    QString CatalogDirectory() const { return m_catalogDirectory; }
    QString ConfigDirectory() const { return m_configDirectory; }
    const QStringList& Models() const { return m_models; }

    QString viewTitle;

    StatusBar* statusBar1() const { return m_statusBar; }
    QMenu* menu(const QString& objectName) const;

private:
    void BuildControls();
    void BuildMainMenu();
    void FormCreate();

    AgentParameters m_params;
    QString m_catalogDirectory;
    QString m_configDirectory;
    QStringList m_models;
    bool m_terminate = false;

    StatusBar* m_statusBar = nullptr;
    QScrollArea* m_scrollBox1 = nullptr;
    QLabel* m_stRmonState = nullptr;
    QLabel* m_stVersion = nullptr;
};

// The application's main window, once created.
extern TMainForm* MainForm;
