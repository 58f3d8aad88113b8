// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/program_run.h"

#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QProcess>
#include <QThread>
#include <QtGlobal>
#include <atomic>

namespace lgc::test {
namespace {

// Runs a program to its end under a time limit and sorts the outcome into exited, not started,
// crashed or timed out. RunProgramIn loops over TryOnce, which makes a fresh QProcess for each try
// and returns a filled ProgramRun. Only a NotStarted result leads to another try. This counter is
// shared by all calls in the process and is atomic, so calls from several threads can add to it.
std::atomic<int> retries{0};

// The bounded wait for what is left of a killed program, which ends at once.
constexpr int KilledEndMs = 10000;

QString ErrorName(QProcess::ProcessError error) {
    return QString::fromLatin1(QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error));
}

void KeepOutput(QProcess& process, ProgramRun& run) {
    run.outBytes = process.readAllStandardOutput();
    run.errBytes = process.readAllStandardError();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(run.errBytes);
}

// One deadline covers both waits: with 30 seconds, a start that takes 4 leaves 26 for the run.
ProgramRun TryOnce(const QProcessEnvironment& env, const QString& program,
                   const QStringList& arguments, int seconds) {
    QProcess process;
    process.setProcessEnvironment(env);
    const QDeadlineTimer deadline(seconds * 1000);
    process.start(program, arguments);
    ProgramRun run;
    const QString limit = QString::number(seconds) + " s";
    if (!process.waitForStarted(int(deadline.remainingTime()))) {
        // A false wait means either a failed start or a spent limit; only a failed start leaves
        // the process not running.
        if (process.state() == QProcess::NotRunning) {
            run.end = RunEnd::NotStarted;
            run.problem = "could not start " + program + ": " + process.errorString() + " (" +
                          ErrorName(process.error()) + ")";
            return run;
        }
        process.kill();
        process.waitForFinished(KilledEndMs);
        run.end = RunEnd::TimedOut;
        run.problem = program + " was still starting after " + limit;
        return run;
    }
    // waitForFinished also returns false for a process that has already ended, so the state
    // decides whether this was a hang.
    if (!process.waitForFinished(int(deadline.remainingTime())) &&
        process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(KilledEndMs);
        KeepOutput(process, run);
        run.end = RunEnd::TimedOut;
        run.problem = program + " did not end within " + limit + "; it wrote:\n" + run.out +
                      "\nand on its standard error:\n" + run.err;
        return run;
    }
    KeepOutput(process, run);
    // Crashes return before status is set, so it keeps its -1.
    if (process.exitStatus() == QProcess::CrashExit) {
        run.end = RunEnd::Crashed;
        run.problem = program + " crashed: " + process.errorString() + " (exit code " +
                      QString::number(process.exitCode()) + ")";
        return run;
    }
    run.end = RunEnd::Exited;
    run.status = process.exitCode();
    return run;
}

} // namespace

QProcessEnvironment EnvironmentWithoutDesktop() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    return env;
}

ProgramRun RunProgramIn(const QProcessEnvironment& env, const QString& program,
                        const QStringList& arguments, const RunOptions& options) {
    QStringList failedStarts;
    for (int tried = 1;; ++tried) {
        ProgramRun run = TryOnce(env, program, arguments, options.seconds);
        run.tries = tried;
        run.failedStarts = failedStarts;
        // A program that started gave its answer, right or wrong: running it again could
        // only hide a fault.
        if (run.end != RunEnd::NotStarted || tried >= options.tries) {
            return run;
        }
        // Counts retries, not failures: three failed starts out of three add 2, and the last one's
        // message stands only in problem.
        ++retries;
        failedStarts.append(run.problem);
        qInfo().noquote() << "program_run:" << run.problem + "; trying again (try" << tried + 1
                          << "of" << QString::number(options.tries) + ")";
        // The pause grows with each try: at 200 ms, 200 after the first and 400 after the second.
        QThread::msleep(ulong(options.pauseMs) * ulong(tried));
        if (options.beforeTryingAgain) {
            options.beforeTryingAgain();
        }
    }
}

int StartRetries() {
    return retries.load();
}

} // namespace lgc::test
