#pragma once

class QApplication;

// The process entry: application title, the main window (whose construction is the whole
// start-up), the message loop. An exception during start-up is shown in the exception box
// and the process ends with 0.
void InitApplication();
int RunModule(QApplication& app);
