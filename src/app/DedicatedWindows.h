#pragma once

#include <QString>
#include <span>

class QDialog;
class QWidget;
class TMainForm;
struct CatalogEntry;

// The dedicated windows the menu catalog can open, by class name. A window unit adds one
// line to the list in DedicatedWindows.cpp; its catalog row already names the class.
struct DedicatedWindowInfo {
    const char* className;
    QDialog* (*create)(QWidget* owner);
};

std::span<const DedicatedWindowInfo> DedicatedWindows();
const DedicatedWindowInfo* FindDedicatedWindow(const QString& className);

// Runs the entry's steps before opening, creates the window, captions it with the prefix
// and the agent address (unless it captions itself), shows it modally and destroys it.
void OpenDedicatedWindow(const CatalogEntry& entry, TMainForm& main);
