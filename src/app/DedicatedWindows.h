#pragma once

#include "windows/WindowRegistry.h"

#include <QString>
#include <span>

class LauncherHost;
struct CatalogEntry;

// Every dedicated window of the module: the lists of the window areas and the about box.
std::span<const DedicatedWindowInfo> DedicatedWindows();
const DedicatedWindowInfo* FindDedicatedWindow(const QString& className);

// Runs the entry's steps before opening, creates the window, captions it with the prefix
// and the agent address (unless it captions itself), shows it modally and destroys it.
void OpenDedicatedWindow(const CatalogEntry& entry, LauncherHost& host);
