// SPDX-License-Identifier: GPL-3.0-or-later
// The harness the command-line tests run programs with: a start that failed, an exit with its
// status and streams, a crash and a hang each come back as what they were, and only a start that
// failed is tried again. The programs run are a small fake (fake_program.cpp) and a path where
// no program is until a row puts it there.

#include "tests/support/program_run.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using lgc::test::ProgramRun;
using lgc::test::RunEnd;
using lgc::test::RunOptions;

Q_DECLARE_METATYPE(RunEnd)

namespace {

const QString FakeProgram = QStringLiteral(LGC_FAKE_PROGRAM);

QByteArray Lines(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines) {
        text += line.toUtf8() + '\n';
    }
    return text;
}

const char* EndName(RunEnd end) {
    switch (end) {
    case RunEnd::Exited:
        return "exited";
    case RunEnd::NotStarted:
        return "not started";
    case RunEnd::Crashed:
        return "crashed";
    case RunEnd::TimedOut:
        return "timed out";
    }
    return "?";
}

// Each try before the last must have been a start that failed, and there must be `failures` of
// them. Under Wine any start may fail, the fake's too: there, one that started may have needed
// more tries, all of them failed starts.
void ExpectTries(const ProgramRun& run, int failures) {
    for (const QString& problem : run.failedStarts) {
        QVERIFY2(problem.startsWith(QLatin1String("could not start ")), qPrintable(problem));
    }
    QCOMPARE(run.tries, run.failedStarts.size() + 1);
#ifdef Q_OS_WIN
    if (run.Exited() || run.end == RunEnd::Crashed || run.end == RunEnd::TimedOut) {
        QVERIFY2(run.failedStarts.size() >= failures, qPrintable(run.failedStarts.join('\n')));
        return;
    }
#endif
    QCOMPARE(run.failedStarts.size(), failures);
}

} // namespace

class ProgramRunTest : public QObject {
    Q_OBJECT

private slots:
    void each_end_is_told_apart_data();
    void each_end_is_told_apart();
    void a_start_that_failed_is_tried_again_data();
    void a_start_that_failed_is_tried_again();
};

void ProgramRunTest::each_end_is_told_apart_data() {
    QTest::addColumn<bool>("exists"); // else a path in an empty folder
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("tries");
    QTest::addColumn<QString>("problem"); // a regular expression for the whole text

    // Under Wine the argument list becomes one command line that the program splits again.
    const QStringList odd = {
        "an argument with blanks and \"quotes\"", "２０．５",          "",   "tab\there",
        "ends with a blank and a backslash \\",   "back\\\\slashes\\", "\"", "--gas=丙烷"};
    QTest::newRow("no program at the path: not started, after three tries")
        << false << QStringList{"exit", "0", "", ""} << 30 << RunEnd::NotStarted << -1
        << QByteArray() << QByteArray() << 3
        << "could not start .*no-such-program[^:]*: .+ \\(FailedToStart\\)";
    QTest::newRow("an exit status and both streams, byte for byte")
        << true << QStringList{"exit", "3", "丙烷\t20\t0.501\r\n", "温度有误\n"} << 30
        << RunEnd::Exited << 3 << QByteArray("丙烷\t20\t0.501\r\n") << QByteArray("温度有误\n") << 1
        << QString();
    QTest::newRow("status 0 without a word")
        << true << QStringList{"exit", "0", "", ""} << 30 << RunEnd::Exited << 0 << QByteArray()
        << QByteArray() << 1 << QString();
    QTest::newRow("the arguments arrive as they were given")
        << true << QStringList{"arguments"} + odd << 30 << RunEnd::Exited << 0 << Lines(odd)
        << QByteArray() << 1 << QString();
    QTest::newRow("a crash is no exit status, and is not run again")
        << true << QStringList{"crash"} << 30 << RunEnd::Crashed << -1 << QByteArray()
        << QByteArray() << 1 << ".*fake_program.* crashed: .*";
    QTest::newRow("a hang is killed at the limit, and is not run again")
        << true << QStringList{"hang", "120"} << 2 << RunEnd::TimedOut << -1 << QByteArray()
        << QByteArray() << 1 << ".*fake_program.* did not end within 2 s.*";
}

void ProgramRunTest::each_end_is_told_apart() {
    QFETCH(bool, exists);
    QFETCH(QStringList, arguments);
    QFETCH(int, seconds);
    QFETCH(RunEnd, end);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, tries);
    QFETCH(QString, problem);

    const QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString program = exists ? FakeProgram : empty.filePath("no-such-program");
    // Each retry is said on the log; an unsaid one would fail here as a missing message.
    for (int retry = 1; retry < tries; ++retry) {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^program_run: could not start .*; "
                                                           "trying again \\(try [23] of 3\\)$"));
    }
    const int retriesBefore = lgc::test::StartRetries();
    RunOptions options;
    options.seconds = seconds;
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = lgc::test::RunProgramIn(lgc::test::EnvironmentWithoutDesktop(), program,
                                                   arguments, options);
    const qint64 elapsed = clock.elapsed();

    QVERIFY2(run.end == end, qPrintable(QStringLiteral("%1, expected %2: %3")
                                            .arg(EndName(run.end), EndName(end), run.problem)));
    QCOMPARE(run.status, status);
    QCOMPARE(run.outBytes, out);
    QCOMPARE(run.errBytes, err);
    QCOMPARE(run.out, QString::fromUtf8(out));
    ExpectTries(run, exists ? 0 : tries - 1);
    QCOMPARE(lgc::test::StartRetries() - retriesBefore, run.tries - 1);
    if (problem.isEmpty()) {
        QCOMPARE(run.problem, QString());
    } else {
        const QRegularExpression expected(QRegularExpression::anchoredPattern(problem),
                                          QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(expected.match(run.problem).hasMatch(), qPrintable(run.problem));
    }
    // A hang costs its limit and the kill, not the 120 s it would sleep.
    if (end == RunEnd::TimedOut) {
        QVERIFY2(elapsed < (seconds + 20) * 1000, qPrintable(QString::number(elapsed) + " ms"));
    }
}

void ProgramRunTest::a_start_that_failed_is_tried_again_data() {
    QTest::addColumn<int>("failures");
    QTest::newRow("the second try starts it") << 1;
    QTest::newRow("the last of three tries starts it") << 2;
}

// The program is put at its path only after the given number of failed starts, as if those
// starts had failed under Wine: the answer is the run that started, and each retry is counted.
void ProgramRunTest::a_start_that_failed_is_tried_again() {
    QFETCH(int, failures);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QFileInfo(FakeProgram).fileName());
    int retries = 0;
    RunOptions options;
    options.tries = 5; // room for a start that fails under Wine of its own accord
    options.beforeTryingAgain = [&] {
        if (++retries == failures) {
            QVERIFY(QFile::copy(FakeProgram, program));
        }
    };
    for (int retry = 1; retry <= failures; ++retry) {
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("^program_run: could not start " +
                                                QRegularExpression::escape(program) +
                                                ": .+; trying again \\(try " +
                                                QString::number(retry + 1) + " of 5\\)$"));
    }
    const int retriesBefore = lgc::test::StartRetries();
    const ProgramRun run = lgc::test::RunProgramIn(lgc::test::EnvironmentWithoutDesktop(), program,
                                                   {"exit", "5", "second\n", "run\n"}, options);
    QVERIFY2(run.Exited(), qPrintable(run.problem));
    QCOMPARE(run.status, 5);
    QCOMPARE(run.outBytes, QByteArray("second\n"));
    QCOMPARE(run.errBytes, QByteArray("run\n"));
    QCOMPARE(run.problem, QString());
    ExpectTries(run, failures);
    QCOMPARE(lgc::test::StartRetries() - retriesBefore, run.tries - 1);
}

QTEST_GUILESS_MAIN(ProgramRunTest)
#include "tst_program_run.moc"
