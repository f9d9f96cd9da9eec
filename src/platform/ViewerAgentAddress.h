#pragma once

#include <QString>

// The agent address of the last standard-MIB viewer started, kept program-wide: the
// viewer launch sets it, and the generated views' Add and Edit dialogs of a page show it
// in their captions. Empty until a viewer has been started.
QString ViewerAgentAddress();
void SetViewerAgentAddress(const QString& address);
