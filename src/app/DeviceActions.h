#pragma once

#include <QString>

class TMainForm;

// The entries that act at once on the device or the module.

// Asks "Are you sure to reboot the device?"; on Yes writes warm-start (3) to the device's
// reset object in one set request with a 5 s time-out. Whatever the write returns is
// ignored: the device may restart before it answers.
void Reboot1Click(TMainForm& main);
// Opens the help window on the contents of the help file (HelpFilePath).
void Help2Click(TMainForm& main);

// The help file as the host installs it, beside the executable, or else in the data
// folder of an installation when the pages are there; the help window finds the pages of
// that name.
QString HelpFilePath();
// The same for an executable in the folder given (ending in "/").
QString HelpFilePathFor(const QString& executableDir);
