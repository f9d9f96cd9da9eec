/*
 * Turns backslash paths into forward-slash ones, and finds the executable's directory, falling
 * back to the working directory.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>

QString NativePath(const QString& path)
{
    QString p = path;
    p.replace('\\', '/');
    return p;
}

QString ExecutableDir()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    if (!dir.endsWith('/'))
        dir += '/';
    return dir;
}
