// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows programs against the Linux program, byte for byte: for each argument list of a
// table the shell wrote (tests/windows/under_wine.sh), each program listed there must end with the
// Linux program's exit status and write its standard output and standard error exactly. Built
// for Windows and run under Wine, so that each start goes through the harness that tells a start
// Wine failed from a wrong answer.
//
// The table is the folder LGC_ANSWERS_DIR names: `programs`, one program's path a line, and for
// each row N from 1 on `N.args` (the arguments, each ended by a NUL byte), `N.status`, `N.out` and
// `N.err` (what the Linux program gave).

#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

QString TableFolder() {
    return qEnvironmentVariable("LGC_ANSWERS_DIR");
}

bool Read(const QString& path, QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    contents = file.readAll();
    return true;
}

QStringList Arguments(const QByteArray& text) {
    QStringList arguments;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\0', start);
        if (end < 0) {
            end = text.size();
        }
        arguments.append(QString::fromUtf8(text.mid(start, end - start)));
        start = end + 1;
    }
    return arguments;
}

// The argument list as a shell would show it, each argument quoted where it needs it, and
// every character beyond ASCII as \uXXXX: the log of a Windows test program keeps no other.
QString Shown(const QStringList& arguments) {
    QStringList shown;
    for (const QString& argument : arguments) {
        QString text;
        for (const QChar c : argument) {
            text += c.unicode() < 0x7f
                        ? QString(c)
                        : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        }
        const bool plain = !text.isEmpty() && !text.contains(QLatin1Char(' ')) &&
                           !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\''));
        shown.append(plain ? text : "'" + text.replace("'", "'\\''") + "'");
    }
    return shown.join(QLatin1Char(' '));
}

// Up to 20 bytes either side of `at`, to show where two texts part: printable ASCII as it is,
// every other byte escaped, since the log of a Windows test program keeps no other characters.
QString Around(const QByteArray& text, qsizetype at) {
    const qsizetype from = qMax<qsizetype>(0, at - 20);
    QByteArray shown;
    for (const char c : text.mid(from, at - from + 20)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte >= 0x7f) {
            shown += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            shown += c;
        }
    }
    return "\"" + QString::fromLatin1(shown) + "\"";
}

// Empty when the texts are equal; else which stream, the first byte that differs and the bytes
// about it in each.
QString Difference(const char* stream, const QByteArray& linuxText, const QByteArray& windowsText) {
    if (linuxText == windowsText) {
        return {};
    }
    qsizetype at = 0;
    while (at < linuxText.size() && at < windowsText.size() && linuxText[at] == windowsText[at]) {
        ++at;
    }
    const qsizetype line = linuxText.left(at).count('\n') + 1;
    return QStringLiteral("%1 differs from the Linux program's at byte %2 (line %3): %4 bytes, "
                          "the Linux program's %5; about there Windows has %6, Linux %7")
        .arg(QLatin1String(stream))
        .arg(at)
        .arg(line)
        .arg(windowsText.size())
        .arg(linuxText.size())
        .arg(Around(windowsText, at), Around(linuxText, at));
}

} // namespace

class AnswersAsLinuxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void same_answer_data();
    void same_answer();
    void cleanupTestCase();
};

void AnswersAsLinuxTest::initTestCase() {
    QVERIFY2(!TableFolder().isEmpty(), "LGC_ANSWERS_DIR names no table");
    QVERIFY2(QFileInfo::exists(TableFolder() + "/programs"),
             qPrintable(TableFolder() + " holds no list of programs"));
    QVERIFY2(QFileInfo::exists(TableFolder() + "/1.args"),
             qPrintable(TableFolder() + " holds no row"));
}

void AnswersAsLinuxTest::same_answer_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QDir folder(TableFolder());
    QByteArray programs;
    if (!Read(folder.filePath("programs"), programs)) {
        return;
    }
    for (const QByteArray& line : programs.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const QString program = QString::fromUtf8(line);
        const QString name = QFileInfo(program).fileName();
        for (int row = 1;; ++row) {
            const QString base = folder.filePath(QString::number(row));
            QByteArray args, status, out, err;
            if (!Read(base + ".args", args)) {
                break;
            }
            if (!Read(base + ".status", status) || !Read(base + ".out", out) ||
                !Read(base + ".err", err)) {
                qFatal("row %d of %s is not whole", row, qPrintable(folder.path()));
            }
            const QStringList arguments = Arguments(args);
            QTest::addRow("row %d, %s %s", row, qPrintable(name), qPrintable(Shown(arguments)))
                << program << arguments << status.trimmed().toInt() << out << err;
        }
    }
}

void AnswersAsLinuxTest::same_answer() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const lgc::test::ProgramRun run =
        lgc::test::RunProgramIn(QProcessEnvironment::systemEnvironment(), program, arguments);
    QVERIFY2(run.Exited(), qPrintable(run.problem));
    // All three are checked before the row fails, so that its message says each difference.
    QStringList differences;
    if (run.status != status) {
        differences.append(
            QStringLiteral("exit status %1, the Linux program's %2").arg(run.status).arg(status));
    }
    for (const QString& difference : {Difference("standard output", out, run.outBytes),
                                      Difference("standard error", err, run.errBytes)}) {
        if (!difference.isEmpty()) {
            differences.append(difference);
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n   ")));
}

void AnswersAsLinuxTest::cleanupTestCase() {
    qInfo("start retries: %d", lgc::test::StartRetries());
}

QTEST_GUILESS_MAIN(AnswersAsLinuxTest)
#include "tst_answers_as_linux.moc"
