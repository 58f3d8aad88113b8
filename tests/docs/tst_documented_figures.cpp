// SPDX-License-Identifier: GPL-3.0-or-later
// Every figure about the data that the README, the data notes and the manual page's own text
// give is checked here: the examples by running them, the accuracy figures against the
// generated docs/data-accuracy.md (which tst_reference_densities keeps current).

#include "tests/support/program_run.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Gives an empty string when the file cannot be opened instead of failing, so a missing document
// shows up in each caller as an empty capture, section or match, which the tests check for.
QString ReadSource(const char* path) {
    QFile file(QStringLiteral(LGC_SOURCE_DIR "/") + QLatin1StringView(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

using Run = lgc::test::ProgramRun;

Run RunProgram(const QStringList& arguments) {
    return lgc::test::RunProgramIn(lgc::test::EnvironmentWithoutDesktop(),
                                   QStringLiteral(LGC_PROGRAM), arguments);
}

// The part of a Markdown text under `heading`, up to the next heading of any level, with its
// line breaks and runs of blanks made single blanks.
QString Section(const QString& text, const QString& heading) {
    // The newlines on both sides make this match a whole line only: "## Data" does not find "##
    // Data and accuracy", nor is it found inside "### Data".
    const qsizetype start = text.indexOf("\n" + heading + "\n");
    if (start < 0) {
        return {};
    }
    // Searching from start + 1 steps past the newline before the wanted heading; from start, the
    // heading would match as its own end.
    qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("\n#+ ")), start + 1);
    if (end < 0) {
        end = text.size();
    }
    // The 2 stands for the newlines before and after the heading. With "## A" found at 10 and the
    // next heading at 30, the text begins at 16 and is 14 characters long. Because blanks are made
    // single here, phrases can be looked up even where the source wraps its lines.
    return text.mid(start + heading.size() + 2, end - start - heading.size() - 2).simplified();
}

// Looks at the first match only. An empty result means either that the pattern did not match or
// that the group took no part in it.
QString Captured(const QString& text, const QString& pattern, int group = 1) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(group) : QString();
}

// What the accuracy document says of the whole table.
struct Accuracy {
    // Figures stay text, exactly as the document writes them, since they are put into phrases and
    // compared with prose: "2 %" and "2.0 %" count as different. Tolerance, median and worst keep
    // their " %"; the counts are bare digits.
    QString checked, total, points, unchecked;
    struct Kind {
        QString tolerance, gases, median, worst;
    };
    QMap<QString, Kind> kinds; // by the document's name of the kind
    QSet<QString> weakest;     // the names of the gases in "Weakest records"
};

// Nothing fails in here: what is not found stays empty, and the data function checks the result
// before its rows are relied on.
Accuracy ReadAccuracy() {
    const QString document = ReadSource("docs/data-accuracy.md");
    Accuracy a;
    a.checked = Captured(document, QStringLiteral("\n- Gases checked: (\\d+) of (\\d+)\n"));
    a.total = Captured(document, QStringLiteral("\n- Gases checked: (\\d+) of (\\d+)\n"), 2);
    a.points = Captured(document, QStringLiteral("\n- Reference points: (\\d+)\n"));
    a.unchecked = Captured(document, QStringLiteral("found for these (\\d+) gases"));
    // The fourth column is matched but not captured: "| correlation | 2 % | 12 | 34 | 0.5 % | 1.9
    // % |" gives "2 %", "12", "0.5 %" and "1.9 %". The pattern starts with a newline and stops
    // before the next one, so adjoining rows all match.
    const QRegularExpression row(QStringLiteral(
        "\n\\| ([a-z ]+) \\| ([0-9.]+ %) \\| (\\d+) \\| \\d+ \\| ([0-9.]+ %) \\| ([0-9.]+ %) \\|"));
    for (auto it = row.globalMatch(document); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        a.kinds[m.captured(1)] = {m.captured(2), m.captured(3), m.captured(4), m.captured(5)};
    }
    // Cuts from the heading to the next second-level one. The separator takes the newline after
    // the heading with it, and the pattern below needs one before each item, so the list must be
    // set off from its heading by a blank line.
    const QString weakest = document.section(QStringLiteral("\n## Weakest records\n"), 1)
                                .section(QStringLiteral("\n## "), 0, 0);
    const QRegularExpression gas(QStringLiteral("\n- \\d+ (\\S+) \\("));
    for (auto it = gas.globalMatch(weakest); it.hasNext();) {
        a.weakest.insert(it.next().captured(1));
    }
    return a;
}

} // namespace

class DocumentedFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void the_readme_examples_print_what_it_shows();
    void the_accuracy_figures_are_the_documents_data();
    void the_accuracy_figures_are_the_documents();
    void the_number_of_gases_is_the_lists();
    void the_manual_pages_message_example_is_the_programs();
};

// Each "$ liquefied-gas-calculator ..." line of the README's console block is run; what follows
// it up to the next command is what it prints, standard error included.
void DocumentedFiguresTest::the_readme_examples_print_what_it_shows() {
    const QString readme = ReadSource("README.md");
    // Only the first console block is taken, up to its closing fence. Blank lines are dropped
    // next, so expected output never contains one.
    const QString block = Captured(readme, QStringLiteral("(?s)\n```console\n(.*?)```\n"));
    QVERIFY2(!block.isEmpty(), "no console block in the README");
    const QStringList lines = block.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int commands = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Captures the arguments, the line count of an optional head, and an optional comment:
        // "--list | head -n 3 # first entries" gives "--list", "3" and "first entries". Arguments
        // therefore cannot contain | or #.
        const QRegularExpressionMatch command =
            QRegularExpression(QStringLiteral("^\\$ liquefied-gas-calculator ([^|#]*?)"
                                              "(?: \\| head -n (\\d+))? *(?:# *(.*))?$"))
                .match(lines[i]);
        QVERIFY2(command.hasMatch(), qPrintable("not a command: " + lines[i]));
        ++commands;
        QString shown;
        // Moves the outer index over the output lines, so each pass of the outer loop starts at a
        // command; that is why any other line there is an error.
        while (i + 1 < lines.size() && !lines[i + 1].startsWith(QLatin1String("$ "))) {
            shown += lines[++i] + "\n";
        }
        // No shell reads the line: it is split at blanks only, and quotes would reach the program
        // as part of an argument.
        const Run run = RunProgram(command.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QVERIFY2(run.Exited(), qPrintable(run.problem));
        QString printed = run.out + run.err;
        // Does the work of head: for 3 it keeps fields 0 to 2 and puts back the newline that the
        // cut removed.
        if (!command.captured(2).isEmpty()) {
            printed = printed.section(QLatin1Char('\n'), 0, command.captured(2).toInt() - 1) + "\n";
        }
        QCOMPARE(printed, shown);
        // A command that should fail says so in its comment, as in "exit status 1"; without that,
        // 0 is expected.
        const QString status = Captured(command.captured(3), QStringLiteral("exit status (\\d)"));
        QCOMPARE(run.status, status.isEmpty() ? 0 : status.toInt());
    }
    QVERIFY(commands >= 1);
}

void DocumentedFiguresTest::the_accuracy_figures_are_the_documents_data() {
    QTest::addColumn<QString>("document"); // a source file
    QTest::addColumn<QString>("heading");  // the section the figures stand in
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<bool>("strict"); // every figure in the section is among the phrases'
    const Accuracy a = ReadAccuracy();
    const Accuracy::Kind eos = a.kinds.value("equation of state");
    const Accuracy::Kind correlation = a.kinds.value("correlation");
    const Accuracy::Kind handbook = a.kinds.value("handbook value");
    QStringList weakest(a.weakest.begin(), a.weakest.end());
    QTest::newRow("README")
        << "README.md"
        << "## Data and accuracy"
        << QStringList{
               a.points + " published saturated liquid densities of " + a.checked + " of the " +
                   a.total + " gases",
               "within " + eos.tolerance + " of a reference equation of state",
               eos.gases + " gases, median of the per-gas worst deviation " + eos.median +
                   ", worst " + eos.worst + ")",
               "DIPPR-105; " + correlation.gases + " gases, " + correlation.median + ", worst " +
                   correlation.worst + ")",
               "within " + handbook.tolerance + " of a single handbook value (" +
                   handbook.gases + " gases, " + handbook.median + ", worst " + handbook.worst +
                   ")",
               "the " + a.unchecked + " gases for which no published density was found",
               "lie beyond " + eos.tolerance + " of their handbook values",
           }
        << true;
    QTest::newRow("data notes")
        << "docs/data-notes.md"
        << "## What the table is checked against"
        << QStringList{
               a.points + " published saturated liquid densities of " + a.checked + " gases",
               eos.tolerance + " from a reference equation of state or from a correlation",
               handbook.tolerance + " from a single handbook value",
               "For " + a.unchecked + " gases no published density was found",
               "beyond " + eos.tolerance + " of their handbook values",
           }
        // The notes quote single published values besides.
        << false;
    // An empty figure would leave phrases that check nothing meaningful. Requiring exactly three
    // kinds also makes a newly added kind fail until phrases are written for it.
    QVERIFY(!a.points.isEmpty() && !a.unchecked.isEmpty() && a.kinds.size() == 3);
}

void DocumentedFiguresTest::the_accuracy_figures_are_the_documents() {
    QFETCH(QString, document);
    QFETCH(QString, heading);
    QFETCH(QStringList, phrases);
    QFETCH(bool, strict);
    const QString section = Section(ReadSource(qPrintable(document)), heading);
    QVERIFY2(!section.isEmpty(), qPrintable(heading + " is missing"));
    for (const QString& phrase : phrases) {
        QVERIFY2(section.contains(phrase),
                 qPrintable("\"" + phrase + "\" is not in " + document + ": " + section));
    }
    for (const QString& gas : ReadAccuracy().weakest) {
        QVERIFY2(section.contains(gas), qPrintable(gas + " is a weakest record, not named"));
    }
    if (!strict) {
        return;
    }
    // No figure stands in the section that the phrases above do not account for: a new one
    // needs its check here.
    const QString accounted = phrases.join(QLatin1Char('|'));
    // The lookbehind passes over digits that belong to a name or follow a hyphen, such as the 105
    // in "DIPPR-105". A following " %" is part of the figure.
    const QRegularExpression number(QStringLiteral("(?<![\\w.-])\\d+(?:\\.\\d+)?(?: %)?"));
    QStringList unaccounted;
    for (auto it = number.globalMatch(section); it.hasNext();) {
        const QString figure = it.next().captured();
        // The figure must stand alone in the phrases too: "15" is not accounted for by "156" or
        // "15.2".
        if (!QRegularExpression("(?<![\\w.-])" + QRegularExpression::escape(figure) + "(?![\\w.])")
                 .match(accounted)
                 .hasMatch()) {
            unaccounted << figure;
        }
    }
    QVERIFY2(unaccounted.isEmpty(),
             qPrintable("figures not checked against the data: " + unaccounted.join(", ")));
}

// The README's and the package's "156" is the number of lines --list prints.
void DocumentedFiguresTest::the_number_of_gases_is_the_lists() {
    const Run list = RunProgram({QStringLiteral("--list")});
    QVERIFY2(list.Exited(), qPrintable(list.problem));
    QCOMPARE(list.status, 0);
    const QString count = QString::number(list.out.count(QLatin1Char('\n')));
    const QString readme = ReadSource("README.md").simplified();
    for (const QString& phrase : {"Pick one of " + count + " liquefied gases",
                                  "# the " + count + " entries and their ranges"}) {
        QVERIFY2(readme.contains(phrase), qPrintable("\"" + phrase + "\" is not in the README"));
    }
    // The phrases above prove that the right count is given; this catches a different count left
    // anywhere else in the README.
    const QRegularExpression anyCount(QStringLiteral("(\\d+) (?:liquefied gases|entries)"));
    for (auto it = anyCount.globalMatch(readme); it.hasNext();) {
        QCOMPARE(it.next().captured(1), count);
    }
}

// The manual page's own sections give one failed calculation as an example.
void DocumentedFiguresTest::the_manual_pages_message_example_is_the_programs() {
    const QString page = ReadSource("packaging/linux/man-page.h2m.in");
    // Matches the page's troff source: a .B line, the word "writes", then the message between \(lq
    // and \(rq.
    const QRegularExpressionMatch example =
        QRegularExpression(
            QStringLiteral("\n\\.B (.*)\nwrites\n\\.RB \\\\\\(lq \"(.*)\" \\\\\\(rq"))
            .match(page);
    QVERIFY2(example.hasMatch(), "the manual page gives no example of a message");
    // Troff spells a hyphen as \-, which is undone first. The whole .B line becomes the arguments,
    // and two blanks in a row would yield an empty one.
    const QStringList arguments =
        example.captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-")).split(' ');
    const Run run = RunProgram(arguments);
    QVERIFY2(run.Exited(), qPrintable(run.problem));
    QCOMPARE(run.status, 1);
    // The message has to be everything on standard error, ended by one newline.
    QCOMPARE(run.err, example.captured(2) + "\n");
}

QTEST_GUILESS_MAIN(DocumentedFiguresTest)
#include "tst_documented_figures.moc"
