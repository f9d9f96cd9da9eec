#pragma once

#include <QString>

// Paths are built as the Windows-born code builds them (with "\"); they become native at
// the moment a file is opened.
QString NativePath(const QString& path);

// Directory of the running executable, with a trailing "/".
QString ExecutableDir();
