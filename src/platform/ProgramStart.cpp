/*
 * Finds a program by bare name in the given folders, then on PATH, and starts it detached; the
 * plain variants search only the executable's own directory first.
 */
#include "ProgramStart.h"

#include "Paths.h"

#include <QProcess>
#include <QStandardPaths>

QString FindProgramIn(const QStringList& dirs, const QString& name)
{
    // A name with a slash is refused outright, so only bare names are ever looked up, never a
    // relative or absolute path.
    if (name.isEmpty() || name.contains('/'))
        return QString();
    for (const QString& dir : dirs) {
        const QString local = QStandardPaths::findExecutable(name, {dir});
        if (!local.isEmpty())
            return local;
    }
    return QStandardPaths::findExecutable(name);
}

QString FindProgram(const QString& name)
{
    return FindProgramIn({ExecutableDir()}, name);
}

bool StartProgramIn(const QStringList& dirs, const QString& name, const QStringList& arguments, QString* error)
{
    const QString path = FindProgramIn(dirs, name);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Cannot find the program \"%1\".").arg(name);
        return false;
    }
    // The found path runs directly with its arguments, without a shell.
    if (!QProcess::startDetached(path, arguments)) {
        if (error)
            *error = QStringLiteral("Cannot start the program \"%1\".").arg(path);
        return false;
    }
    return true;
}

bool StartProgram(const QString& name, const QStringList& arguments, QString* error)
{
    return StartProgramIn({ExecutableDir()}, name, arguments, error);
}
