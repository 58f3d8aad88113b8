// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a built program to its end and keeps what it wrote, for the tests that read the command
// line's answers.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace lgc::test {

struct ProgramRun {
    int status = -1; // stays -1 when the program hangs or crashes
    QString out;
    QString err;
};

// The test's own environment without any desktop named, so that nothing opens a window.
inline QProcessEnvironment EnvironmentWithoutDesktop() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    return env;
}

inline ProgramRun RunProgramIn(const QProcessEnvironment& env, const QString& program,
                               const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace lgc::test
