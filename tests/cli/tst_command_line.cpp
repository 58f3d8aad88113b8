// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program with argument lists and compares its output and exit status. No
// display is named in its environment, and every case runs under a locale with a decimal point
// and under one with a decimal comma.

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A locale without UTF-8 and one that writes decimal commas.
const char* const Locales[] = {"C", "de_DE.UTF-8"};

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run RunProgram(const QStringList& arguments, const QString& locale) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("LC_ALL"), locale);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LGC_PROGRAM), arguments);
    Run run;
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

bool FullMatch(const QString& pattern, const QString& text) {
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.isValid() && re.match(text).hasMatch();
}

const QString Usage = QStringLiteral("Usage: liquefied-gas-calculator \\[OPTION\\]\\.\\.\\.\n");
const QString TryHelp =
    QStringLiteral("Try 'liquefied-gas-calculator --help' for more information\\.\n");

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_without_a_display_data();
    void answers_without_a_display();
};

void CommandLineTest::answers_without_a_display_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // regular expressions for the whole stream
    QTest::addColumn<QString>("err");

    const QString version = QRegularExpression::escape(QStringLiteral(LGC_VERSION));
    struct Case {
        const char* what;
        QStringList arguments;
        int status;
        QString out;
        QString err;
    };
    const Case cases[] = {
        {"the help lists every option",
         {"--help"},
         0,
         Usage + ".*\nOptions:\n  -h, --help +Show this help and exit\\.\n"
                 "  -v, --version +Show the version and exit\\.\n",
         ""},
        {"-h is the help", {"-h"}, 0, Usage + ".*--version.*", ""},
        {"the help wins over the version", {"--version", "--help"}, 0, Usage + ".*", ""},
        {"the version, its copyright and licence",
         {"--version"},
         0,
         "liquefied-gas-calculator " + version +
             "\nCopyright \\(C\\) 2026 .*\nLicense GPL-3\\.0-or-later.*",
         ""},
        {"-v is the version", {"-v"}, 0, "liquefied-gas-calculator " + version + "\n.*", ""},
        {"an unknown option",
         {"--bogus"},
         2,
         "",
         "liquefied-gas-calculator: Unknown option 'bogus'\\.\n" + Usage + TryHelp},
        {"a toolkit option is unknown as one word",
         {"-platform", "offscreen"},
         2,
         "",
         "liquefied-gas-calculator: Unknown option 'platform'\\.\n" + Usage + TryHelp},
        {"a stray argument",
         {"丙烷"},
         2,
         "",
         "liquefied-gas-calculator: unexpected argument '丙烷'\\.\n" + Usage + TryHelp},
        {"an empty argument",
         {""},
         2,
         "",
         "liquefied-gas-calculator: unexpected argument ''\\.\n" + Usage + TryHelp},
        {"only the end of options",
         {"--"},
         2,
         "",
         "liquefied-gas-calculator: no option given\\.\n" + Usage + TryHelp},
        // Without arguments the program opens its window, which needs a desktop: one line
        // instead of the toolkit's abort.
        {"a plain start without a display",
         {},
         1,
         "",
         "liquefied-gas-calculator: 本程序需要图形桌面 / needs a graphical desktop "
         "\\(neither DISPLAY nor WAYLAND_DISPLAY is set\\); see --help\n"},
    };
    for (const char* locale : Locales) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", c.what, locale)
                << QString::fromLatin1(locale) << c.arguments << c.status << c.out << c.err;
        }
    }
}

void CommandLineTest::answers_without_a_display() {
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = RunProgram(arguments, locale);
    QCOMPARE(run.status, status);
    QVERIFY2(FullMatch(out, run.out), qPrintable("standard output:\n" + run.out));
    QVERIFY2(FullMatch(err, run.err), qPrintable("standard error:\n" + run.err));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
