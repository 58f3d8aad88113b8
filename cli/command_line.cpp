// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/program_arguments.h"
#include "cli/text_stream.h"
#include "core/filling_table.h"
#include "core/gas_report.h"
#include "core/gas_table.h"
#include "core/number_text.h"
#include "core/outcome_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace lgc {
namespace {

// Runs the calculator from the command line: it parses the arguments, turns down combinations that
// make no sense, and prints the help, the version, the gas list, a filling table or one
// calculation. RunCommandLine drives this with the options declared in Options, has
// CombinationError check them, and leaves the last two jobs to RunTable and RunCalculation.
// Results go to standard output and messages to standard error, through Write and as UTF-8. The
// functions that do a job return an ExitStatus, which RunCommandLine hands back to its caller.
constexpr char ProgramName[] = "liquefied-gas-calculator";

// Unscoped, so that the values convert to the int the functions below return. HelpText spells out
// the same three numbers for the user, so a change here needs one there.
enum ExitStatus { Done = 0, CalculationFailed = 1, BadArguments = 2 };

// The FILE pointer only selects the target and is not written to here: stderr maps to the error
// stream, and whatever else is passed maps to the output stream.
void Write(std::FILE* stream, std::string_view utf8) {
    WriteUtf8(stream == stderr ? TextStream::Error : TextStream::Out, utf8);
}

// The encoded bytes need a named local, because the view passed on only points into them and must
// not outlive them.
void Write(std::FILE* stream, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    Write(stream, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString UsageLine() {
    return QStringLiteral("Usage: %1 [OPTION]...\n").arg(QLatin1StringView(ProgramName));
}

// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The help's examples are computed from the built-in data, so that they cannot drift from it.
constexpr std::string_view ExampleGas = "丙烷";

// Runs a real calculation at 20 °C and quotes its texts. The placeholder %1 stands in the sentence
// twice, and the one arg call fills both places.
QString CalculationExample() {
    const CalculationResult r = CalculateForGas(ExampleGas, "20");
    return QStringLiteral("--gas %1 --temperature 20 prints %1, 20, %2 and %3.")
        .arg(FromUtf8(ExampleGas), FromUtf8(r.densityText), FromUtf8(r.fillingCoefficientText));
}

// The numbers 11 to 13 are tested first because their last digit would pick the wrong suffix: 1
// gives 1st and 22 gives 22nd, but 11 gives 11th and 112, whose last two digits are 12, gives
// 112th.
QString Ordinal(std::size_t n) {
    const std::size_t lastTwo = n % 100, last = n % 10;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return QString::number(n) + QLatin1StringView(suffix);
}

// The line number counts from 1 as a reader would, so line n is entry n - 1. The loop tests the
// bound before it reads the entry, which keeps the index inside the list even when the gas is not
// in it.
QString ListExample() {
    std::size_t line = 1;
    while (line <= GasSelectorList.size() && GasSelectorList[line - 1] != ExampleGas) {
        ++line;
    }
    // A lookup without a result falls back to a default range, so the help text can still be put
    // together.
    const LiquidRange range = FindLiquidRange(ExampleGas).value_or(LiquidRange{});
    return QStringLiteral("in --list the %1 line is %2, %3 and %4.")
        .arg(Ordinal(line), FromUtf8(ExampleGas), FromUtf8(range.lowerLimitText),
             FromUtf8(range.criticalTempText));
}

// Builds a real table and quotes its row count with its first and last row. From -40 to 60 in
// steps of 5 there are 21 temperatures, but the count is taken from the table, which can end
// early.
QString TableExample() {
    const FillingTable table = MakeFillingTable(ExampleGas, "-40", "60", "5");
    // Empty pieces are skipped, so a newline at the end of the CSV does not leave an empty string
    // where the last row is looked for.
    QStringList lines = FromUtf8(table.csv).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeFirst(); // the header
    // The arg calls fill the lowest placeholder still open, so their order matters: gas, row
    // count, then the two rows. value() gives an empty string for an index outside the list
    // instead of reading past it.
    return QStringLiteral("--table --gas %1 --from -40 --to 60 --step 5 prints %2 rows, from %3 "
                          "to %4.")
        .arg(FromUtf8(ExampleGas))
        .arg(table.rows)
        .arg(lines.value(0), lines.value(lines.size() - 1));
}

// The descriptions are built by the member initializers, so creating an Options runs the three
// example functions, whether or not the help is asked for. Options with a value name at the end,
// such as NAME or T, expect a value; the others are plain switches.
struct Options {
    QCommandLineOption gas{QStringLiteral("gas"),
                           QStringLiteral("The gas, named exactly as the window's list names it. "
                                          "Example: --gas %1.")
                               .arg(FromUtf8(ExampleGas)),
                           QStringLiteral("NAME")};
    QCommandLineOption temperature{
        QStringLiteral("temperature"),
        QStringLiteral("One calculation for --gas at T °C: prints the name, T as read (in "
                       "ASCII), the density in g/mL and the filling coefficient, separated by "
                       "tabs. Example: ") +
            CalculationExample(),
        QStringLiteral("T")};
    // The count is filled into the literal before the example is appended, so the example's own
    // text is not searched for placeholders.
    QCommandLineOption list{
        QStringLiteral("list"),
        QStringLiteral("Prints the %1 entries of the window's gas list in its order, each with "
                       "its lower limit and critical temperature in °C, separated by tabs. "
                       "Example: ")
                .arg(GasCount) +
            ListExample()};
    QCommandLineOption table{
        QStringLiteral("table"),
        QStringLiteral("Prints a filling chart of --gas as CSV: a header, then the temperature, "
                       "the density and the filling coefficient from --from to --to °C in steps "
                       "of --step, at most %1 rows. Above the critical temperature the chart "
                       "ends with a note on standard error. Example: ")
                .arg(MaxTableRows) +
            TableExample()};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("The chart's first temperature in °C. Example: --from "
                                           "-40."),
                            QStringLiteral("A")};
    QCommandLineOption to{QStringLiteral("to"),
                          QStringLiteral("The chart's last temperature in °C, or the nearest step "
                                         "below it. Example: --to 60."),
                          QStringLiteral("B")};
    QCommandLineOption step{QStringLiteral("step"),
                            QStringLiteral("The chart's step in °C, above zero, with at most 6 "
                                           "decimals. Example: --step 0.5."),
                            QStringLiteral("S")};
    // The short name comes first and the long one last, the position from which Dashed takes a
    // name.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version and exits.")};
};

QString HelpText(const QCommandLineParser& parser) {
    // The parser lays out the options. The synopsis is written here, as without an application
    // object the parser knows no program name.
    QString options = parser.helpText();
    // Cuts off the parser's own usage text, which UsageLine and the paragraph below replace. The
    // cut depends on the exact wording of the parser's heading.
    options.remove(0, options.indexOf(QLatin1StringView("Options:")));
    // The arg call belongs to the middle literal alone. The options are joined on afterwards, so a
    // percent sign in their descriptions stays as it is.
    return UsageLine() +
           QStringLiteral(
               "Saturated liquid density and filling coefficient of liquefied gases.\n"
               "\n"
               "Started without options, it opens its window: pick one of %1 gases or type a\n"
               "name, enter a temperature in °C and click the magnifier. The window needs a\n"
               "graphical desktop; the options below do not. They compute as the window does:\n"
               "a name must match exactly, a temperature is read as the window's temperature\n"
               "box reads it (the full-width digits of an input method too), and the output is\n"
               "UTF-8 with a decimal point whatever the locale.\n"
               "\n")
               .arg(GasCount) +
           options +
           QStringLiteral("\n"
                          "Exit status:\n"
                          "  0  done\n"
                          "  1  the calculation failed: the window's message and its meaning are\n"
                          "     on standard error\n"
                          "  2  the arguments are wrong\n");
}

QString VersionText() {
    return QStringLiteral("%1 %2\n"
                          "Copyright (C) 2026 The Liquefied Gas Calculator developers\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QLatin1StringView(ProgramName), QLatin1StringView(LGC_VERSION));
}

// Adds the program name, the line end, the usage line and a hint to the message, so callers pass a
// bare sentence. It returns the exit status, which lets them report and leave in one statement.
int ArgumentError(const QString& message) {
    Write(stderr, QStringLiteral("%1: %2\n").arg(QLatin1StringView(ProgramName), message) +
                      UsageLine() +
                      QStringLiteral("Try '%1 --help' for more information.\n")
                          .arg(QLatin1StringView(ProgramName)));
    return BadArguments;
}

// Takes the last name, which for an option with a single name is that name.
QString Dashed(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constLast();
}

// What is wrong with the combination of options, or an empty text.
QString CombinationError(const QCommandLineParser& parser, const Options& o) {
    // The parser accepts a repeated option, and value() would then return just the last one given,
    // so repeats are turned down here. --list and --table carry no value and may be repeated.
    for (const QCommandLineOption* option : {&o.gas, &o.temperature, &o.from, &o.to, &o.step}) {
        if (parser.values(*option).size() > 1) {
            return QStringLiteral("%1 is given more than once.").arg(Dashed(*option));
        }
    }
    const bool chartPart = parser.isSet(o.from) || parser.isSet(o.to) || parser.isSet(o.step);
    // The modes are tested in turn, and each block returns. The checks after it can therefore rely
    // on --list being absent, and those after the next block on --table being absent too.
    if (parser.isSet(o.list)) {
        if (parser.isSet(o.gas) || parser.isSet(o.temperature) || parser.isSet(o.table) ||
            chartPart) {
            return QStringLiteral("--list takes no other option.");
        }
        return {};
    }
    if (parser.isSet(o.table)) {
        if (parser.isSet(o.temperature)) {
            return QStringLiteral("--table takes --from, --to and --step, not --temperature.");
        }
        // Collects what is missing so that one message names it all: --table with just --gas and
        // --from ends in "--to, --step are missing."
        QStringList missing;
        for (const QCommandLineOption* option : {&o.gas, &o.from, &o.to, &o.step}) {
            if (!parser.isSet(*option)) {
                missing.append(Dashed(*option));
            }
        }
        if (!missing.isEmpty()) {
            return QStringLiteral("--table needs --gas, --from, --to and --step; %1 missing.")
                .arg(missing.join(QLatin1StringView(", ")) +
                     (missing.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are")));
        }
        return {};
    }
    // Without --table these three have no use, and ignoring them would hide a forgotten option.
    if (chartPart) {
        return QStringLiteral("--from, --to and --step go with --table.");
    }
    // The two sides differ when exactly one of the pair is given; both together or neither pass
    // on.
    if (parser.isSet(o.gas) != parser.isSet(o.temperature)) {
        return parser.isSet(o.gas) ? QStringLiteral("--gas needs --temperature (or --table).")
                                   : QStringLiteral("--temperature needs --gas.");
    }
    // Both are set or both unset by now, so testing --gas covers --temperature as well. A start
    // without options ends here.
    if (!parser.isSet(o.gas)) {
        return QStringLiteral("no option given.");
    }
    return {};
}

// Copies the bytes out, since the encoded array is gone when the function returns.
std::string Utf8(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

std::string FailureLine(CalculationOutcome outcome, std::string_view gas,
                        std::string_view temperature) {
    std::string line = ExplainedOutcome(outcome, gas, temperature);
    // A name without coefficients may be a misspelled one, so this outcome alone gets a pointer to
    // the list of names.
    if (outcome == CalculationOutcome::NoCoefficients) {
        line += "; --list shows the names";
    }
    return line + "\n";
}

// The calculation receives the text as typed; the rewritten number serves the output only. On
// failure nothing goes to standard output, so a script reading it gets either a full result line
// or nothing.
int RunCalculation(const std::string& gas, const std::string& typed) {
    const CalculationResult result = CalculateForGas(gas, typed);
    // A number is written back as read, in ASCII, as a chart writes it: scripts get one form
    // whether "20", " 20 " or full-width digits were typed. Text that is no number is quoted
    // as typed.
    const std::optional<double> value = ParseTemperatureText(typed);
    const std::string temperature = value ? ShortestFixed(*value) : typed;
    if (result.outcome != CalculationOutcome::Computed) {
        Write(stderr, FailureLine(result.outcome, gas, temperature));
        return CalculationFailed;
    }
    Write(stdout, ResultLine(gas, temperature, result));
    return Done;
}

QString TableProblemText(const FillingTable& table, const QString& from, const QString& to,
                         const QString& step) {
    // The table says which argument is at fault, and the option name and its value are chosen by
    // the same test so that they belong together. The value is the user's own text, not the number
    // read from it.
    const QString option = table.argument == TableArgument::From ? QStringLiteral("--from")
                           : table.argument == TableArgument::To ? QStringLiteral("--to")
                                                                 : QStringLiteral("--step");
    const QString value = table.argument == TableArgument::From ? from
                          : table.argument == TableArgument::To ? to
                                                                : step;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a newly added problem. None leads to the empty text at the end, and RunTable does not
    // ask for it.
    switch (table.problem) {
    case TableProblem::NotANumber:
        return QStringLiteral("%1: '%2' is not a temperature in °C.").arg(option, value);
    case TableProblem::TooManyDecimals:
        return QStringLiteral("%1: '%2' has more than %3 decimals.")
            .arg(option, value)
            .arg(MaxTableDecimals);
    case TableProblem::OutOfRange:
        return QStringLiteral("%1: '%2' lies beyond ±%3 °C.")
            .arg(option, value)
            .arg(MaxTableMagnitude, 0, 'f', 0);
    case TableProblem::StepNotPositive:
        return QStringLiteral("--step: '%1' is not above zero.").arg(step);
    case TableProblem::ToBelowFrom:
        return QStringLiteral("--to %1 lies below --from %2.").arg(to, from);
    case TableProblem::TooManyRows:
        // The row count is a floating-point number and is printed in fixed form without decimals;
        // the default form would show a count of 1000000000 as 1e+09.
        return QStringLiteral("from %1 to %2 in steps of %3 makes %4 rows; at most %5.")
            .arg(from, to, step)
            .arg(table.requestedRows, 0, 'f', 0)
            .arg(MaxTableRows);
    case TableProblem::None:
        break;
    }
    return {};
}

int RunTable(const std::string& gas, const QString& from, const QString& to, const QString& step) {
    const FillingTable table = MakeFillingTable(gas, Utf8(from), Utf8(to), Utf8(step));
    // Faulty arguments end with status 2 and the usage line, whereas a calculation that fails on
    // well-formed arguments ends with status 1 further down.
    if (table.problem != TableProblem::None) {
        return ArgumentError(TableProblemText(table, from, to, step));
    }
    // A chart that stops above the critical temperature is still a chart; one without a single
    // row, or cut short by any other failure, is a failed calculation.
    const bool chart = table.rows > 0 && (table.end == CalculationOutcome::Computed ||
                                          table.end == CalculationOutcome::AboveCritical);
    // Rows computed before such a failure are not printed, so a partial chart cannot be taken for
    // a complete one.
    if (!chart) {
        Write(stderr, FailureLine(table.end, gas, table.endTemperatureText));
        return CalculationFailed;
    }
    // The note about the early end goes to standard error, which keeps a redirected standard
    // output pure CSV. The status is still Done.
    Write(stdout, table.csv);
    if (table.end == CalculationOutcome::AboveCritical) {
        std::string note = ExplainedOutcome(table.end, gas, table.endTemperatureText);
        note += " from " + table.endTemperatureText + " °C on; the table ends at " +
                table.lastTemperatureText + " °C\n";
        Write(stderr, note);
    }
    return Done;
}

} // namespace

// The order of the steps decides which message wins: first what the parser cannot read, then stray
// arguments, then help and version, then the combination of options, and last the work itself.
int RunCommandLine(int argc, char* argv[]) {
    const QStringList arguments = ProgramArguments(argc, argv);

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options o;
    // The help lists the options in the order in which they are added here.
    for (const QCommandLineOption* option : {&o.gas, &o.temperature, &o.list, &o.table, &o.from,
                                             &o.to, &o.step, &o.help, &o.version}) {
        parser.addOption(*option);
    }

    // parse() only records an error and returns false, where process() would print it and end the
    // program itself. Help and version are likewise left to the code below. The first element of
    // the list is taken as the program name and skipped.
    if (!parser.parse(arguments)) {
        return ArgumentError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return ArgumentError(QStringLiteral("unexpected argument '%1'.")
                                 .arg(parser.positionalArguments().constFirst()));
    }
    // Comes before the check of combinations, so --help answers even beside options that do not go
    // together. When both are given, help wins over version.
    if (parser.isSet(o.help)) {
        Write(stdout, HelpText(parser));
        return Done;
    }
    if (parser.isSet(o.version)) {
        Write(stdout, VersionText());
        return Done;
    }
    if (const QString error = CombinationError(parser, o); !error.isEmpty()) {
        return ArgumentError(error);
    }
    if (parser.isSet(o.list)) {
        Write(stdout, GasListText());
        return Done;
    }
    // CombinationError has passed, so the values read from here on were given: all four for a
    // table, otherwise the gas and the temperature. They can still be empty or no number, which
    // the calculations report.
    const std::string gas = Utf8(parser.value(o.gas));
    if (parser.isSet(o.table)) {
        return RunTable(gas, parser.value(o.from), parser.value(o.to), parser.value(o.step));
    }
    return RunCalculation(gas, Utf8(parser.value(o.temperature)));
}

} // namespace lgc
