#pragma once

#include "startup/AgentParameters.h"

class QString;
class QWidget;
struct CatalogEntry;

// What the view and window launchers need of the window that opens them: a parent for
// the windows, the agent settings, the status line and the two device states it shows.
// The main window implements it; the launchers never include the main window, so the
// main window sits above them and a test can open a view without it.
class LauncherHost {
public:
    // The parent of the windows opened.
    virtual QWidget* HostWidget() = 0;
    virtual const AgentParameters& Parameters() const = 0;
    // The title of the generated view being opened.
    virtual void SetViewTitle(const QString& title) = 0;
    // The error text of a request of the host (or of an entry it started).
    virtual void ShowStatusError(const QString& text) = 0;
    // Reads the RMON state and greys or enables what depends on it.
    virtual void RefreshRmonState() = 0;
    // Reads the STP version before the STP windows open.
    virtual void RefreshStpVersion() = 0;
    // Runs an action entry: actions are the host's own handlers.
    virtual void RunAction(const CatalogEntry& entry) = 0;

protected:
    ~LauncherHost() = default;
};
