#include "ProgramStart.h"

#include "Paths.h"

#include <QProcess>
#include <QStandardPaths>

QString FindProgram(const QString& name)
{
    if (name.isEmpty() || name.contains('/'))
        return QString();
    const QString local = QStandardPaths::findExecutable(name, {ExecutableDir()});
    return local.isEmpty() ? QStandardPaths::findExecutable(name) : local;
}

bool StartProgram(const QString& name, const QStringList& arguments, QString* error)
{
    const QString path = FindProgram(name);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Cannot find the program \"%1\".").arg(name);
        return false;
    }
    if (!QProcess::startDetached(path, arguments)) {
        if (error)
            *error = QStringLiteral("Cannot start the program \"%1\".").arg(path);
        return false;
    }
    return true;
}
