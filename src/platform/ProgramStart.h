#pragma once

#include <QString>
#include <QStringList>

// Starts a program by name, detached and without a shell: looked up first in the
// module's own directory, then on PATH. Returns false with a reason when it cannot start.
bool StartProgram(const QString& name, const QStringList& arguments, QString* error = nullptr);

// Where StartProgram would find the program; empty when nowhere.
QString FindProgram(const QString& name);
