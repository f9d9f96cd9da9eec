#pragma once

class QApplication;

// The viewer program: the module's start-up (session, catalogs, the agent switches of the
// command line and the per-agent configuration file), then the window of the view that
// the "/T" argument names until it is closed. Returns the exit code: 0 after the window
// closed, 1 when the start failed (the session), 2 for a command line it cannot use; the
// reason is shown in a message box and written to the standard error output.
int RunViewer(QApplication& app);
