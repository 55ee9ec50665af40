#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a program of ours as a child process to its end: its exit code, or -1 when it did not
// end in time or crashed; errors receives what it wrote to standard error.
inline int runChildProgram(const QString &program, const QStringList &arguments, QString *errors = nullptr)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(child.readAllStandardError());
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}
