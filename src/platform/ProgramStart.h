#pragma once

#include <QString>
#include <QStringList>

// Starts a program by name, detached and without a shell: looked up first in the
// module's own directory, then on PATH. Returns false with a reason when it cannot start.
bool StartProgram(const QString& name, const QStringList& arguments, QString* error = nullptr);
// The same, looked up in the folders given, in order, and then on PATH.
bool StartProgramIn(const QStringList& dirs, const QString& name, const QStringList& arguments,
                    QString* error = nullptr);

// Where StartProgram would find the program; empty when nowhere.
QString FindProgram(const QString& name);
// Where StartProgramIn would find it.
QString FindProgramIn(const QStringList& dirs, const QString& name);
