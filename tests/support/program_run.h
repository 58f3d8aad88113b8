// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a built program to its end and keeps what it wrote, for the tests that read the command
// line's answers. A start that failed is told apart from the program's own answer, a crash and a
// hang: under Wine about one start in a few thousand fails at once, so only such a start is tried
// again, a bounded number of times and each time said on the test's log.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace lgc::test {

enum class RunEnd {
    Exited,     // ended by itself: `status` is its exit status
    NotStarted, // no try started it
    Crashed,
    TimedOut, // still starting or running at the limit, and killed
};

struct ProgramRun {
    RunEnd end = RunEnd::NotStarted;
    int status = -1; // the exit status when it exited, else -1
    QByteArray outBytes;
    QByteArray errBytes;
    QString out; // the same bytes read as UTF-8
    QString err;
    int tries = 0;            // the starts tried; the run is the last one's
    QStringList failedStarts; // what each try before the last said, each a start that failed
    QString problem;          // what went wrong, as a test's message says it; empty when it exited

    bool Exited() const { return end == RunEnd::Exited; }
};

struct RunOptions {
    int tries = 3;     // starts tried before a program that does not start is given up
    int seconds = 30;  // the limit for one try, from its start to the program's end
    int pauseMs = 200; // before each new try, growing with the tries
    // Runs before each new try, after the failed start was said; lets a test change what the
    // next start finds.
    std::function<void()> beforeTryingAgain;
};

// The test's own environment without any desktop named, so that nothing opens a window.
QProcessEnvironment EnvironmentWithoutDesktop();

ProgramRun RunProgramIn(const QProcessEnvironment& env, const QString& program,
                        const QStringList& arguments, const RunOptions& options = {});

// The failed starts that were tried again in this process so far.
int StartRetries();

} // namespace lgc::test
