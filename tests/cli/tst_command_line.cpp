// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program with argument lists and compares its output and exit status. No
// display is named in its environment, and every case runs under a locale with a decimal point
// and under one with a decimal comma.

#include "tests/support/program_run.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A locale without UTF-8 and one that writes decimal commas.
const char* const Locales[] = {"C", "de_DE.UTF-8"};

using Run = lgc::test::ProgramRun;

// `settings` ("NAME=value", or "NAME" alone to unset it) apply after the display is removed.
Run RunProgram(const QStringList& arguments, const QString& locale,
               const QStringList& settings = {}) {
    // LC_ALL outranks LANG and the single LC_ variables, so the locale of the row decides whatever
    // the test itself runs under. It is set before the settings, so a setting could still replace
    // it.
    QProcessEnvironment env = lgc::test::EnvironmentWithoutDesktop();
    env.insert(QStringLiteral("LC_ALL"), locale);
    for (const QString& setting : settings) {
        // The cut is at the first equals sign, so a value may hold more of them. "DISPLAY=:65000"
        // gives index 7, hence the name "DISPLAY" and the value ":65000"; "XDG_RUNTIME_DIR" has
        // none, gives -1 and is unset. Settings apply in list order, so a later one overrides an
        // earlier one of the same name.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals < 0) {
            env.remove(setting);
        } else {
            env.insert(setting.left(equals), setting.mid(equals + 1));
        }
    }
    return lgc::test::RunProgramIn(env, QStringLiteral(LGC_PROGRAM), arguments);
}

// True when the pattern covers the whole text. Anchoring keeps stray output before or after the
// expected part from passing, and makes an empty pattern demand an empty stream. The dot also
// matches line ends, which lets ".*" run over several lines of the help.
bool FullMatch(const QString& pattern, const QString& text) {
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::DotMatchesEverythingOption);
    // A pattern with a syntax error counts as no match, so a mistake in a row fails that row
    // instead of passing unnoticed.
    return re.isValid() && re.match(text).hasMatch();
}

// Written as a regular expression, like the text after it: brackets and dots are escaped, and it
// must not be compared as plain text. The help rows and ArgumentError both build on it.
const QString Usage = QStringLiteral("Usage: liquefied-gas-calculator \\[OPTION\\]\\.\\.\\.\n");
const QString TryHelp =
    QStringLiteral("Try 'liquefied-gas-calculator --help' for more information\\.\n");

// A bad argument: the error line, then how to get help; nothing on standard output.
QString ArgumentError(const QString& line) {
    // The line goes into the pattern unescaped, so callers escape its dots and parentheses
    // themselves, as in "no option given\\.". In return a caller may use a pattern there.
    return "liquefied-gas-calculator: " + line + "\n" + Usage + TryHelp;
}

// One expected run, independent of the locale: AddRows turns it into a row for each locale, so the
// same patterns must hold with a decimal point and with a decimal comma in force.
struct Case {
    const char* what;
    QStringList arguments;
    int status;
    QString out; // regular expressions for the whole stream
    QString err;
};

// Names and types here are the contract with two places: AddRows streams its values in this order,
// and answers_without_a_display fetches them by name. A changed column needs all three changed
// together.
void AddColumns() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
}

// Each case becomes two rows, for instance "-h is the help, C" and "-h is the help, de_DE.UTF-8".
// The locale in the tag keeps the two apart in a failure report. The description is passed as an
// argument, not as the format, so a percent sign in it does no harm.
void AddRows(std::initializer_list<Case> cases) {
    for (const char* locale : Locales) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", c.what, locale)
                << QString::fromLatin1(locale) << c.arguments << c.status << c.out << c.err;
        }
    }
}

// One computed chart row: temperature, then a density and a filling coefficient.
QString Row(const char* temperature) {
    // The temperature is matched literally, its dot and minus sign escaped. The numbers stay open
    // but their form does not: three decimals for the density, two for the filling coefficient,
    // each after a point. A decimal comma from the locale would therefore fail the row.
    return QRegularExpression::escape(QString::fromUtf8(temperature)) +
           ",[0-9]+\\.[0-9]{3},[0-9]+\\.[0-9]{2}\n";
}

// The values are separate arguments, not joined with an equals sign, so a start such as "-40" also
// checks that the program takes a leading minus sign as part of a value rather than as an option.
QStringList Chart(const char* gas, const char* from, const char* to, const char* step) {
    return {"--table", "--gas", gas, "--from", from, "--to", to, "--step", step};
}

// Holds no character with a special meaning in a pattern, so it serves both inside the regular
// expressions and in the plain comparison of the largest chart.
const QString Header = QStringLiteral("temperature_C,density_g_per_mL,filling_coefficient\n");

} // namespace

// Qt Test fills the table for a slot from the slot of the same name ending in _data, then runs the
// slot once per row. Three groups of rows have their own _data slot but share one body, so that
// failures are reported under the group they belong to.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_without_a_display_data();
    void answers_without_a_display();
    void calculates_as_the_window_does_data();
    // Calling the shared body directly does not load its own rows: QFETCH reads the current row of
    // the slot that is running, here one from calculates_as_the_window_does_data. That works
    // because each group declares the same columns.
    void calculates_as_the_window_does() { answers_without_a_display(); }
    void lists_the_gases_and_prints_charts_data();
    void lists_the_gases_and_prints_charts() { answers_without_a_display(); }
    void rejects_bad_chart_requests_data();
    void rejects_bad_chart_requests() { answers_without_a_display(); }
    void the_largest_chart_has_ten_thousand_rows();
    void a_named_desktop_that_does_not_answer_data();
    void a_named_desktop_that_does_not_answer();
    void messages_on_the_way_to_a_desktop_are_passed_on();
};

void CommandLineTest::answers_without_a_display_data() {
    // Columns have to exist before the first row is added, so this comes first in each group that
    // uses AddRows.
    AddColumns();
    // Escaped because the dots of a version number would otherwise match any character, and a
    // wrong version could pass.
    const QString version = QRegularExpression::escape(QStringLiteral(LGC_VERSION));
    AddRows({
        {"the help lists every option, then the exit status",
         {"--help"},
         0,
         Usage + ".*\nOptions:\n  --gas <NAME> .*\n  --temperature <T> .*\n  --list .*\n"
                 "  --table .*\n  --from <A> .*\n  --to <B> .*\n  --step <S> .*\n"
                 "  -h, --help +Shows this help and exits\\.\n"
                 "  -v, --version +Shows the version and exits\\.\n\nExit status:\n.*",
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
        {"an unknown option", {"--bogus"}, 2, "", ArgumentError("Unknown option 'bogus'\\.")},
        {"a toolkit option is unknown as one word",
         {"-platform", "offscreen"},
         2,
         "",
         ArgumentError("Unknown option 'platform'\\.")},
        {"a stray argument", {"丙烷"}, 2, "", ArgumentError("unexpected argument '丙烷'\\.")},
        {"an empty argument", {""}, 2, "", ArgumentError("unexpected argument ''\\.")},
        {"only the end of options", {"--"}, 2, "", ArgumentError("no option given\\.")},
        // Without arguments the program opens its window, which needs a desktop: one line
        // instead of the toolkit's abort.
        {"a plain start without a display",
         {},
         1,
         "",
         "liquefied-gas-calculator: 本程序需要图形桌面 / needs a graphical desktop "
         "\\(neither DISPLAY nor WAYLAND_DISPLAY is set\\); see --help\n"},
    });
}

// Status 0 goes with a result line, 1 with a calculation that could not be done, 2 with arguments
// that do not form a request. The filling coefficient is 0.97 * 0.99 = 0.9603 times the density:
// 0.501 gives 0.481, shown as 0.48.
void CommandLineTest::calculates_as_the_window_does_data() {
    AddColumns();
    // The edges follow from the formula. At the critical temperature T/Tc is 1, the power is 0 and
    // the density is coefficient A itself; one hundredth of a degree more makes 1 - T/Tc negative.
    // At -273.15 the kelvin value is exactly 0, the base is 1 and the density is A / B.
    AddRows({
        {"propane at 20 °C",
         {"--gas", "丙烷", "--temperature", "20"},
         0,
         "丙烷\t20\t0\\.501\t0\\.48\n",
         ""},
        {"a negative temperature as the next argument",
         {"--gas", "氮", "--temperature", "-196.4"},
         0,
         "氮\t-196\\.4\t0\\.811\t0\\.78\n",
         ""},
        {"options written with =",
         {"--gas=氙", "--temperature=-108"},
         0,
         "氙\t-108\t2\\.953\t2\\.84\n",
         ""},
        // The temperature column holds the number read, in ASCII, whatever form was typed.
        {"the full-width forms an input method types, written back in ASCII",
         {"--temperature", "－１９６．４", "--gas", "氮"},
         0,
         "氮\t-196\\.4\t0\\.811\t0\\.78\n",
         ""},
        {"full-width digits",
         {"--gas", "丙烷", "--temperature", "２０"},
         0,
         "丙烷\t20\t0\\.501\t0\\.48\n",
         ""},
        {"blanks around the number",
         {"--gas", "丙烷", "--temperature", " 20 "},
         0,
         "丙烷\t20\t0\\.501\t0\\.48\n",
         ""},
        {"a trailing zero and an explicit plus",
         {"--gas", "丙烷", "--temperature", "+20.50"},
         0,
         "丙烷\t20\\.5\t0\\.500\t0\\.48\n",
         ""},
        {"a full-width number below absolute zero, named in ASCII",
         {"--gas", "乙炔", "--temperature", "－３００"},
         1,
         "",
         "温度有误: -300 °C lies below absolute zero \\(-273\\.15 °C\\)\n"},
        {"exactly at the critical temperature",
         {"--gas", "乙炔", "--temperature", "35.17"},
         0,
         "乙炔\t35\\.17\t0\\.230\t0\\.22\n",
         ""},
        {"exactly at absolute zero",
         {"--gas", "丙烷", "--temperature", "-273.15"},
         0,
         "丙烷\t-273\\.15\t0\\.798\t0\\.77\n",
         ""},
        {"a name with its full-width comma",
         {"--gas", "1，3-丁二烯", "--temperature", "20"},
         0,
         "1，3-丁二烯\t20\t[0-9]\\.[0-9]{3}\t[0-9]\\.[0-9]{2}\n",
         ""},
        {"above the critical temperature",
         {"--gas", "乙炔", "--temperature", "40"},
         1,
         "",
         "高于临界: above the critical temperature \\(35\\.17 °C\\)\n"},
        {"one hundredth above it",
         {"--gas", "乙炔", "--temperature", "35.18"},
         1,
         "",
         "高于临界: above the critical temperature \\(35\\.17 °C\\)\n"},
        {"below absolute zero",
         {"--gas", "乙炔", "--temperature", "-300"},
         1,
         "",
         "温度有误: -300 °C lies below absolute zero \\(-273\\.15 °C\\)\n"},
        {"not a number",
         {"--gas", "丙烷", "--temperature", "20 °C"},
         1,
         "",
         "温度有误: '20 °C' is not a temperature in °C\n"},
        {"a decimal comma is not a number",
         {"--gas", "丙烷", "--temperature", "20,5"},
         1,
         "",
         "温度有误: '20,5' is not a temperature in °C\n"},
        {"an empty temperature",
         {"--gas", "丙烷", "--temperature", ""},
         1,
         "",
         "温度有误: '' is not a temperature in °C\n"},
        {"an unknown name",
         {"--gas", "propane", "--temperature", "20"},
         1,
         "",
         "无此气体: no gas is named 'propane'; --list shows the names\n"},
        {"a name with a blank after it is no gas",
         {"--gas", "丙烷 ", "--temperature", "20"},
         1,
         "",
         "无此气体: no gas is named '丙烷 '; --list shows the names\n"},
        {"an ASCII comma in place of the full-width one",
         {"--gas", "1,3-丁二烯", "--temperature", "20"},
         1,
         "",
         "无此气体: no gas is named '1,3-丁二烯'; --list shows the names\n"},
        // As in the window: the temperature is read before the name is looked up.
        {"an unknown name with a bad temperature",
         {"--gas", "propane", "--temperature", "x"},
         1,
         "",
         "温度有误: 'x' is not a temperature in °C\n"},
        {"a name without a temperature",
         {"--gas", "丙烷"},
         2,
         "",
         ArgumentError("--gas needs --temperature \\(or --table\\)\\.")},
        {"a temperature without a name",
         {"--temperature", "20"},
         2,
         "",
         ArgumentError("--temperature needs --gas\\.")},
        {"a name given twice",
         {"--gas", "丙烷", "--gas", "氮", "--temperature", "20"},
         2,
         "",
         ArgumentError("--gas is given more than once\\.")},
        {"an option without its value",
         {"--gas", "丙烷", "--temperature"},
         2,
         "",
         ArgumentError("Missing value after '--temperature'\\.")},
    });
}

void CommandLineTest::lists_the_gases_and_prints_charts_data() {
    AddColumns();
    // Any gas line: a name without tab or line end, then two numbers with an optional minus sign.
    // The list pattern uses it between the two gases it names, and 1 + 127 + 1 + 27 lines make the
    // 156 of the table.
    const QString entry = QStringLiteral("[^\t\n]+\t-?[0-9.]+\t-?[0-9.]+\n");
    // A chart that fails after its first row still ends with status 0 and puts a note on standard
    // error; one that fails at its first temperature prints no header and ends with status 1. From
    // 20 in steps of 15.17 the temperatures are 20, 35.17 and 50.34, and the last lies above the
    // critical 35.17.
    AddRows({
        // 156 lines of three fields; the first is nitrogen, the 129th propane.
        {"the gas list",
         {"--list"},
         0,
         "氮\t-210\t-147\\.05\n(?:" + entry + "){127}丙烷\t-187\\.69\t96\\.67\n(?:" + entry +
             "){27}",
         ""},
        {"a chart ending exactly at --to, with the decimals its arguments need",
         Chart("乙炔", "20", "35.17", "15.17"), 0,
         Header + "20\\.00,0\\.400,0\\.38\n35\\.17,0\\.230,0\\.22\n", ""},
        {"a chart stopped by the critical temperature, with a note",
         Chart("乙炔", "20", "60", "15.17"), 0,
         Header + "20\\.00,0\\.400,0\\.38\n35\\.17,0\\.230,0\\.22\n",
         "高于临界: above the critical temperature \\(35\\.17 °C\\) from 50\\.34 °C on; the "
         "table ends at 35\\.17 °C\n"},
        // Tenths do not add up exactly in binary: the last row must still be there.
        {"a step of a tenth reaches --to", Chart("丙烷", "0", "0.3", "0.1"), 0,
         Header + Row("0.0") + Row("0.1") + Row("0.2") + Row("0.3"), ""},
        {"--to between two steps ends at the step below it", Chart("丙烷", "-40", "-29", "5"), 0,
         Header + Row("-40") + Row("-35") + Row("-30"), ""},
        {"a chart of one row", Chart("丙烷", "20", "20", "1"), 0, Header + "20,0\\.501,0\\.48\n",
         ""},
        {"full-width arguments", Chart("丙烷", "１９", "２１", "１"), 0,
         Header + Row("19") + "20,0\\.501,0\\.48\n" + Row("21"), ""},
        {"a chart that starts above the critical temperature has no row",
         Chart("丙烷", "100", "110", "1"), 1, "",
         "高于临界: above the critical temperature \\(96\\.67 °C\\)\n"},
        {"a chart that starts below absolute zero", Chart("丙烷", "-300", "0", "10"), 1, "",
         "温度有误: -300 °C lies below absolute zero \\(-273\\.15 °C\\)\n"},
        {"a chart of an unknown gas", Chart("propane", "0", "10", "1"), 1, "",
         "无此气体: no gas is named 'propane'; --list shows the names\n"},
    });
}

// Requests refused before any row is computed, all with status 2. The same text can end
// differently elsewhere: "20,5" as --temperature is a failed calculation with status 1, while
// "10,5" as --to is a bad argument.
void CommandLineTest::rejects_bad_chart_requests_data() {
    AddColumns();
    // A chart has (to - from) / step + 1 rows, both ends included: 100 / 0.01 + 1 = 10001, one
    // above the limit. Where two faults meet, the row fixes which is named: from 10 to 0 by -1
    // reports the step, not the order of the ends. An end of exactly 1000000000 is within the
    // permitted magnitude, so that request fails on its row count instead.
    AddRows({
        {"a zero step", Chart("丙烷", "0", "10", "0"), 2, "",
         ArgumentError("--step: '0' is not above zero\\.")},
        {"a negative step", Chart("丙烷", "10", "0", "-1"), 2, "",
         ArgumentError("--step: '-1' is not above zero\\.")},
        {"one row too many", Chart("丙烷", "-100", "0", "0.01"), 2, "",
         ArgumentError("from -100 to 0 in steps of 0\\.01 makes 10001 rows; at most 10000\\.")},
        {"far too many rows", Chart("丙烷", "-273", "1000000000", "0.001"), 2, "",
         ArgumentError("from -273 to 1000000000 in steps of 0\\.001 makes 1000000273001 rows; at "
                       "most 10000\\.")},
        {"--to below --from", Chart("丙烷", "20", "10", "1"), 2, "",
         ArgumentError("--to 10 lies below --from 20\\.")},
        {"a start that is no number", Chart("丙烷", "abc", "10", "1"), 2, "",
         ArgumentError("--from: 'abc' is not a temperature in °C\\.")},
        {"an end with a decimal comma", Chart("丙烷", "0", "10,5", "1"), 2, "",
         ArgumentError("--to: '10,5' is not a temperature in °C\\.")},
        {"an exponent is no number", Chart("丙烷", "0", "10", "1e-1"), 2, "",
         ArgumentError("--step: '1e-1' is not a temperature in °C\\.")},
        {"a step finer than a millionth", Chart("丙烷", "0", "1", "0.0000001"), 2, "",
         ArgumentError("--step: '0\\.0000001' has more than 6 decimals\\.")},
        {"a start beyond a thousand million degrees", Chart("丙烷", "-10000000000", "0", "1"), 2,
         "", ArgumentError("--from: '-10000000000' lies beyond ±1000000000 °C\\.")},
        {"a chart without a step",
         {"--table", "--gas", "丙烷", "--from", "0", "--to", "10"},
         2,
         "",
         ArgumentError("--table needs --gas, --from, --to and --step; --step is missing\\.")},
        {"a chart without a gas and a start",
         {"--table", "--to", "10", "--step", "1"},
         2,
         "",
         ArgumentError(
             "--table needs --gas, --from, --to and --step; --gas, --from are missing\\.")},
        {"a chart with a temperature",
         {"--table", "--gas", "丙烷", "--temperature", "20"},
         2,
         "",
         ArgumentError("--table takes --from, --to and --step, not --temperature\\.")},
        {"chart options without --table",
         {"--gas", "丙烷", "--from", "0", "--to", "10", "--step", "1"},
         2,
         "",
         ArgumentError("--from, --to and --step go with --table\\.")},
        {"the list with a gas",
         {"--list", "--gas", "丙烷"},
         2,
         "",
         ArgumentError("--list takes no other option\\.")},
        {"a value for the list",
         {"--list=丙烷"},
         2,
         "",
         ArgumentError("Unexpected value after '--list'\\.")},
    });
}

// The body behind four groups of rows. It runs the program once and checks the exit status and
// both streams in full, so an unexpected warning on standard error fails a row just as a wrong
// number does.
void CommandLineTest::answers_without_a_display() {
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
#ifdef Q_OS_WIN
    // Affects just the row without arguments, whose expected outcome depends on the platform. The
    // fetched values are local copies, so replacing them here leaves the table and the other rows
    // alone.
    if (arguments.isEmpty()) {
        // Started without arguments the Windows window program opens its window, which the test
        // under Wine covers; the console program has none to open and asks for an option.
#ifdef LGC_CONSOLE_PROGRAM
        status = 2;
        // An empty pattern, not an ignored one: standard output must stay empty while the
        // complaint goes to standard error.
        out.clear();
        err = ArgumentError("no option given\\.");
#else
        // QSKIP leaves the function, so the program is not started for this row.
        QSKIP("the window program opens its window");
#endif
    }
#endif

    const Run run = RunProgram(arguments, locale);
    // Comes before the status and the streams, so a run that did not exit properly reports its
    // problem instead of a misleading mismatch.
    QVERIFY2(run.Exited(), qPrintable(run.problem));
    QCOMPARE(run.status, status);
    // A failed match alone would say nothing about the cause, so the actual text goes into the
    // message.
    QVERIFY2(FullMatch(out, run.out), qPrintable("standard output:\n" + run.out));
    QVERIFY2(FullMatch(err, run.err), qPrintable("standard error:\n" + run.err));
}

// Too long for one regular expression: the rows are counted. One row more is refused (above).
void CommandLineTest::the_largest_chart_has_ten_thousand_rows() {
    // The range is 99.999 wide and holds 9999 whole steps of 0.01, which with the start makes
    // 10000 rows. The end is never reached: the last temperature is -100 + 9999 * 0.01 = -0.01.
    // Its three decimals still set the form of the whole column.
    const Run run = RunProgram(Chart("丙烷", "-100", "-0.001", "0.01"), "C");
    QVERIFY2(run.Exited(), qPrintable(run.problem));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // The output ends with a line end, so the split leaves one empty text at the back. The header
    // takes index 0, which makes the row number equal to the index: the first row is at 1 and the
    // last at 10000.
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 1 + 10000 + 1); // the header, the rows, the empty text after the end
    QCOMPARE(lines.constFirst() + "\n", Header);
    // Split took the line ends away, and the Row pattern includes one, so it is put back before
    // matching.
    QVERIFY2(FullMatch(Row("-100.000"), lines.at(1) + "\n"), qPrintable(lines.at(1)));
    QVERIFY2(FullMatch(Row("-0.010"), lines.at(10000) + "\n"), qPrintable(lines.at(10000)));
    QCOMPARE(lines.constLast(), QString());
}

void CommandLineTest::a_named_desktop_that_does_not_answer_data() {
    // No X server listens on display 65000, and no Wayland compositor at that socket name.
    QTest::addColumn<QStringList>("settings");
    // The setting the message must quote. It is the one that chose the desktop, so it need not be
    // the last or the sole setting of the row.
    QTest::addColumn<QString>("named");
    QTest::newRow("a dead X display")
        << QStringList{"DISPLAY=:65000"} << QStringLiteral("DISPLAY=:65000");
    // The bare name unsets the runtime folder that the test body sets first.
    QTest::newRow("a dead X display, no runtime folder: Wayland is tried first")
        << QStringList{"DISPLAY=:65000", "XDG_RUNTIME_DIR"} << QStringLiteral("DISPLAY=:65000");
    QTest::newRow("a dead Wayland socket")
        << QStringList{"WAYLAND_DISPLAY=lgc-test-no-compositor"}
        << QStringLiteral("WAYLAND_DISPLAY=lgc-test-no-compositor");
    // No display is set here, yet the plain "neither is set" message is not expected: a platform
    // asked for by name counts as a named desktop.
    QTest::newRow("the X platform asked for, without a display")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringLiteral("QT_QPA_PLATFORM=xcb");
}

// One line and status 1, as without any desktop named; not the toolkit's abort.
void CommandLineTest::a_named_desktop_that_does_not_answer() {
#ifdef Q_OS_WIN
    QSKIP("Windows always has its desktop: there is no display to name");
#endif
    QFETCH(QStringList, settings);
    QFETCH(QString, named);
    // A runtime folder of its own, as a session has, unless the row takes it away: without
    // one the Wayland library writes a complaint of its own before Qt gets to say anything.
    const QTemporaryDir runtime;
    // Without a folder the path would be unusable and the run would test a different situation
    // than the one described.
    QVERIFY(runtime.isValid());
    // The folder comes first in the list and the row's settings after it, because later settings
    // win. Swapped, the row that unsets XDG_RUNTIME_DIR would get the folder back.
    const Run run = RunProgram({}, QStringLiteral("C.UTF-8"),
                               QStringList{"XDG_RUNTIME_DIR=" + runtime.path()} + settings);
    QVERIFY2(run.Exited(), qPrintable(run.problem));
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString());
    // Compared as plain text, so the parentheses stand unescaped, unlike those in the pattern
    // tables. Equality also rules out further lines from the toolkit or a library.
    QCOMPARE(run.err, "liquefied-gas-calculator: 本程序需要图形桌面 / needs a graphical desktop "
                      "(none answers at " +
                          named + "); see --help\n");
}

// Wayland is tried first and fails, the offscreen platform then serves: Qt's warning about the
// first is held while the application is made and written once it is, and the window opens.
void CommandLineTest::messages_on_the_way_to_a_desktop_are_passed_on() {
#ifdef Q_OS_WIN
    QSKIP("Windows always has its desktop: there is no display to name");
#endif
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Starts from the full environment of the test, so what could lead to a real desktop is
    // removed or replaced below. Otherwise the window might open on the screen of whoever runs the
    // test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("lgc-test-no-compositor"));
    // Qt tries the platforms in this order. The first has to fail for a warning to exist, and the
    // second needs no display, so the start succeeds anywhere the plugin is installed.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland;offscreen"));
    // RunProgram reports an exit status and so suits programs that end. This one stays open, so
    // the process is watched and stopped here.
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LGC_PROGRAM), QStringList{});
    QVERIFY2(process.waitForStarted(30000),
             qPrintable("could not start " LGC_PROGRAM ": " + process.errorString()));
    const QByteArray warning = "Could not load the Qt platform plugin \"wayland\"";
    QByteArray err;
    QDeadlineTimer deadline(30000);
    // Ends at the warning, at the end of the program or after 30 seconds, whichever is first. The
    // checks below then tell which it was.
    while (!err.contains(warning) && process.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        // The short wait lets the loop look at the process state and the deadline again even when
        // nothing is written. It also drives the process object, since no event loop runs here.
        process.waitForReadyRead(100);
        // Collected rather than checked piece by piece, because the warning may arrive split over
        // two reads.
        err += process.readAllStandardError();
    }
    // Taken before the kill, after which the program would count as ended in any case.
    const bool running = process.state() == QProcess::Running;
    process.kill(); // by its own process, the window would stay open
    // Lets the process finish before its object goes out of scope and before the runtime folder is
    // deleted.
    process.waitForFinished();
    QVERIFY2(err.contains(warning), err.constData());
    QVERIFY2(running, "the program ended instead of opening its window offscreen");
    // The held warning must be passed on by itself, not together with the line for a start that
    // failed.
    QVERIFY2(!err.contains("needs a graphical desktop"), err.constData());
}

// The guiless variant creates an application object without a platform plugin, so the test itself
// runs where no display exists.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
