// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/reference_data/reference_data.h"

#include "core/calculation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace lgc::reference {
namespace {

// A critical temperature this far from the published one, or a lower limit this far from the
// published triple or melting point, is worth telling a user about.
constexpr double CriticalTemperatureLimitK = 2.0;
// Compared with a strict greater-than, so a difference of exactly 3 K is not listed. The report
// prints this constant in its text, which therefore follows a change made here.
constexpr double LowerLimitLimitK = 3.0;

// A B or n that this many records share is no fit to one gas.
constexpr int SharedByManyRecords = 3;

// The order gives the rows of the coverage table, and ParseKind() accepts just the kinds listed
// here. A new SourceKind has to be added here, in KindName() and, if its limit differs, in
// Tolerance().
constexpr std::array Kinds{SourceKind::EquationOfState, SourceKind::Correlation,
                           SourceKind::HandbookValue};

struct ConstantName {
    ConstantKind kind;
    std::string_view csv;  // the CSV's text
    std::string_view text; // as the document names it
};
// Read in both directions: ParseConstant() goes from the CSV text to the kind, ConstantText() from
// the kind to the wording of the report. Rewording the last column leaves the CSV format alone.
constexpr std::array ConstantNames{
    ConstantName{ConstantKind::CriticalTemperatureK, "critical_temperature_K",
                 "critical temperature"},
    ConstantName{ConstantKind::TriplePointC, "triple_point_C", "triple point"},
    ConstantName{ConstantKind::MeltingPointC, "melting_point_C", "melting point"},
};

struct NoteName {
    NoteKind kind;
    std::string_view csv;
};
// A note of kind rejected is printed with the unchecked gases, one of kind identity in the section
// on substances.
constexpr std::array NoteNames{
    NoteName{NoteKind::Rejected, "rejected"},
    NoteName{NoteKind::Identity, "identity"},
};

// Being noreturn, it lets the parsers below end in a call to it without a return value. The line
// number at the front leads the user to the bad record.
[[noreturn]] void Throw(int lineNumber, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

// Splits one line in a single pass with one flag for being inside quotes. For example a,"b,""c""",
// gives three fields: a, then b,"c" and then an empty one, since the last comma opens a field that
// nothing fills.
std::vector<std::string> SplitCsvLine(const std::string& line, int lineNumber) {
    // Starting with one field makes n commas give n + 1 fields and keeps back() valid from the
    // first character on.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one, or the first of the pair
            // would end the field. The length test keeps the look ahead inside the line.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, so files with Windows line ends give
            // the same fields.
            fields.back().push_back(c);
        }
    }
    // A quoted field cannot run over a line break, because the reader hands over one line at a
    // time. A quote still open here is therefore an error.
    if (quoted) {
        Throw(lineNumber, "unclosed quote");
    }
    return fields;
}

// Every record of a CSV file with exactly this header, as fields, each with its line number.
void ForEachCsvRecord(std::istream& in, const std::vector<std::string>& header,
                      const std::function<void(const std::vector<std::string>&, int)>& use) {
    std::string line;
    // Blank lines are counted although they are skipped, so the number in an error message matches
    // the one an editor shows.
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line == "\r") {
            continue;
        }
        const std::vector<std::string> fields = SplitCsvLine(line, lineNumber);
        // The header is expected on the very first line; a blank line before it would make the
        // header count as a record.
        if (lineNumber == 1) {
            // Columns are read by position: another order would mix them up silently.
            if (fields != header) {
                Throw(lineNumber, "unexpected header, expected the columns of this file");
            }
            continue;
        }
        // Checked before the callback runs, because the callbacks index the fields by fixed
        // positions.
        if (fields.size() != header.size()) {
            Throw(lineNumber, std::to_string(fields.size()) + " fields, expected " +
                                  std::to_string(header.size()));
        }
        use(fields, lineNumber);
    }
    // Reached with zero when the stream gave no line at all, as an empty file does.
    if (lineNumber == 0) {
        Throw(1, "no header");
    }
}

// Takes the whole text or throws. from_chars ignores the locale, so the decimal point is a point
// everywhere, and it accepts neither leading blanks nor a plus sign.
template <typename T> T ParseNumber(const std::string& text, int lineNumber, const char* what) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses leftovers: 3.5 read as an int stops at the point, and 12a at the
    // letter. The finite test is needed because from_chars reads inf and nan as valid doubles.
    if (error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(static_cast<double>(value))) {
        Throw(lineNumber, std::string("bad ") + what + " '" + text + "'");
    }
    return value;
}

// The CSV spells the kinds just as KindName() prints them, so changing a name there also changes
// what the file must contain.
SourceKind ParseKind(const std::string& text, int lineNumber) {
    for (const SourceKind kind : Kinds) {
        if (text == KindName(kind)) {
            return kind;
        }
    }
    Throw(lineNumber, "unknown source kind '" + text + "'");
}

ConstantKind ParseConstant(const std::string& text, int lineNumber) {
    for (const ConstantName& c : ConstantNames) {
        if (text == c.csv) {
            return c.kind;
        }
    }
    Throw(lineNumber, "unknown constant '" + text + "'");
}

NoteKind ParseNoteKind(const std::string& text, int lineNumber) {
    for (const NoteName& n : NoteNames) {
        if (text == n.csv) {
            return n.kind;
        }
    }
    Throw(lineNumber, "unknown note kind '" + text + "'");
}

std::string_view ConstantText(ConstantKind kind) {
    for (const ConstantName& c : ConstantNames) {
        if (c.kind == kind) {
            return c.text;
        }
    }
    return {};
}

// Row and name must both agree with the table. If rows were inserted or reordered, the name check
// stops the run instead of comparing a gas with another gas's data.
const GasRecord& RecordAt(int row, const std::string& name) {
    if (row < 0 || static_cast<std::size_t>(row) >= GasTable.size()) {
        throw std::runtime_error("row " + std::to_string(row) + " is not in the table");
    }
    const GasRecord& gas = GasTable[static_cast<std::size_t>(row)];
    if (gas.name != name) {
        throw std::runtime_error("row " + std::to_string(row) + " is " + std::string(gas.name) +
                                 " in the table, not " + name);
    }
    return gas;
}

std::string Percent(double fraction) {
    return FormatFixed(100.0 * fraction, 2) + " %";
}

std::string SignedPercent(double fraction) {
    std::string text = Percent(fraction);
    // The minus sign comes with the formatted number, so just the plus is added; zero gets one
    // too.
    if (fraction >= 0) {
        text.insert(text.begin(), '+');
    }
    return text;
}

// At most `decimals` decimals, without trailing zeros: 368, 358.9, 85.75.
std::string Short(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Without a decimal point the zeros are part of the number: stripping 100 would leave 1.
    if (text.find('.') != std::string::npos) {
        // The point found above stops this loop at the latest, so the text cannot run empty:
        // 85.750 becomes 85.75, and 368.00 becomes 368. and then loses its point.
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A small negative value such as -0.001 rounds to -0.00 and would be left as -0 after the
    // stripping.
    return text == "-0" ? "0" : text;
}

std::string Celsius(double kelvin) {
    // Rounding to two decimals also hides the binary remainder of the subtraction: 300 K gives
    // 26.85.
    return Short(kelvin - 273.15, 2);
}

// Takes a copy because it sorts. An even count gives the mean of the middle two: 3, 1, 2, 10 sorts
// to 1, 2, 3, 10 and gives 2.5. An empty list gives 0, so a kind without points still gets a row.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The signed deviation of largest magnitude, and where it lies.
struct Worst {
    double deviation = 0;
    double atK = 0;
    // Lets the first deviation in even when it is exactly 0, so that its temperature is recorded.
    bool any = false;

    void Add(double d, double kelvin) {
        // Magnitudes are compared but the sign is kept, and a tie keeps the earlier point: 0.02,
        // -0.03, 0.03 leaves -0.03 with the temperature of the second.
        if (!any || std::abs(d) > std::abs(deviation)) {
            deviation = d;
            atK = kelvin;
            any = true;
        }
    }
};

// What RenderAccuracyReport() gathers over the points of one gas. The sets drop repeated sources
// and kinds and fix their order in the report, so it does not depend on the order of the points.
struct GasSummary {
    std::string nameEn;
    std::set<std::string> sources;
    std::set<SourceKind> kinds;
    int count = 0;
    Worst worst;
    std::map<SourceKind, Worst> worstByKind;
};

// The member pointer chooses the column. Exact comparison of doubles fits here because the value
// is itself taken from the table, and so the count is at least 1.
int RecordsSharing(double GasRecord::*field, double value) {
    return static_cast<int>(std::count_if(GasTable.begin(), GasTable.end(),
                                          [&](const GasRecord& r) { return r.*field == value; }));
}

void WriteSummary(std::ostream& out, const std::vector<ReferencePoint>& points,
                  const std::map<int, GasSummary>& byRow) {
    // One magnitude per gas goes into the median, so a gas with many reference points weighs no
    // more than one with a single point.
    std::vector<double> worst;
    for (const auto& [row, s] : byRow) {
        worst.push_back(std::abs(s.worst.deviation));
    }
    out << "## Summary\n\n"
        << "- Gases checked: " << byRow.size() << " of " << GasTable.size() << "\n"
        << "- Reference points: " << points.size() << "\n"
        << "- Median of the per-gas worst deviation: " << Percent(Median(worst)) << "\n"
        << "- Worst deviation: "
        << Percent(worst.empty() ? 0.0 : *std::max_element(worst.begin(), worst.end())) << "\n\n";

    out << "## Coverage by kind of source\n\n"
        << "A test fails while any point lies outside the tolerance of its kind. A gas checked "
           "against\n"
        << "more than one kind counts under each.\n\n"
        << "| Kind of source | Tolerance | Gases | Points | Median of the per-gas worst "
           "deviation | Worst deviation |\n"
        << "|---|---|---|---|---|---|\n";
    for (const SourceKind kind : Kinds) {
        // Uses the worst deviation within this kind, not the gas's overall worst. A gas with 1 %
        // against an equation of state and 8 % against a handbook adds 1 % to one row and 8 % to
        // the other.
        std::vector<double> perGas;
        for (const auto& [row, s] : byRow) {
            if (const auto w = s.worstByKind.find(kind); w != s.worstByKind.end()) {
                perGas.push_back(std::abs(w->second.deviation));
            }
        }
        const auto count = std::count_if(points.begin(), points.end(),
                                         [&](const ReferencePoint& p) { return p.kind == kind; });
        out << "| " << KindName(kind) << " | " << Short(100 * Tolerance(kind), 2) << " % | "
            << perGas.size() << " | " << count << " | " << Percent(Median(perGas)) << " | "
            << Percent(perGas.empty() ? 0.0 : *std::max_element(perGas.begin(), perGas.end()))
            << " |\n";
    }
    out << "\n";
}

// The notes of one kind on the gas in `row`, in the order of the file.
std::vector<const GasNote*> NotesOn(const std::vector<GasNote>& notes, std::size_t row,
                                    NoteKind kind) {
    // The pointers lead into the caller's notes and hold as long as that vector is left unchanged.
    std::vector<const GasNote*> found;
    for (const GasNote& n : notes) {
        if (n.row == static_cast<int>(row) && n.kind == kind) {
            found.push_back(&n);
        }
    }
    return found;
}

void WriteUnchecked(std::ostream& out, const std::map<int, GasSummary>& byRow,
                    const std::vector<GasNote>& notes) {
    // Collected before printing because the introduction states their number.
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < GasTable.size(); ++row) {
        if (byRow.count(static_cast<int>(row)) == 0) {
            rows.push_back(row);
        }
    }
    out << "## Gases without a published density\n\n"
        << "No published saturated liquid density was found for these " << rows.size()
        << " gases. Their\n"
        << "records are as the published table gives them and are not checked here. What was "
           "found and\n"
        << "rejected is named with its gas.\n\n";
    for (const std::size_t row : rows) {
        out << "- " << row << " " << GasTable[row].name;
        for (const GasNote* n : NotesOn(notes, row, NoteKind::Rejected)) {
            out << ": " << n->note << ".";
        }
        out << "\n";
    }
    out << "\n";
}

void WriteIdentities(std::ostream& out, const std::vector<GasNote>& notes) {
    out << "## Which substance the constants describe\n\n"
        << "Where a record's constants fit a substance other than the one its name suggests. "
           "The names\n"
        << "stay as the published table gives them.\n\n";
    bool any = false;
    // Going through the table rather than the notes gives table order, whatever the order of the
    // file. Rows outside the table were refused in RenderAccuracyReport() before this runs.
    for (std::size_t row = 0; row < GasTable.size(); ++row) {
        for (const GasNote* n : NotesOn(notes, row, NoteKind::Identity)) {
            const GasRecord& gas = GasTable[row];
            out << "- " << row << " " << gas.name << " (Tc " << Short(gas.criticalTempK, 2)
                << " K, lower limit " << gas.lowerLimitText << " °C): " << n->note << ".\n";
            any = true;
        }
    }
    out << (any ? "\n" : "None.\n\n");
}

void WriteWeakest(std::ostream& out, const std::vector<ReferencePoint>& points) {
    // This one limit applies to the points of every kind, so a handbook value off by 7 % is within
    // its own 10 % and still listed here.
    const double strictest = Tolerance(SourceKind::EquationOfState);
    std::map<int, std::vector<const ReferencePoint*>> weak;
    for (const ReferencePoint& p : points) {
        if (std::abs(RelativeDeviation(p)) > strictest) {
            weak[p.row].push_back(&p);
        }
    }
    out << "## Weakest records\n\n"
        << "The gases with a point beyond " << Short(100 * strictest, 2)
        << " %, the tolerance of an equation of state or a correlation.\n"
        << "Their data are not changed: no slipped digit is proven.\n\n";
    if (weak.empty()) {
        out << "None.\n\n";
    }
    for (const auto& [row, weakPoints] : weak) {
        // The row is known to be in range: RelativeDeviation() looked it up through RecordAt()
        // when the map was filled.
        const GasRecord& gas = GasTable[static_cast<std::size_t>(row)];
        out << "- " << row << " " << gas.name << " (" << weakPoints.front()->nameEn << "):";
        // Becomes a semicolon after the first point, so the points join without a trailing
        // separator.
        const char* separator = " ";
        for (const ReferencePoint* p : weakPoints) {
            out << separator << SignedPercent(RelativeDeviation(*p)) << " at "
                << Celsius(p->temperatureK) << " °C against " << Short(p->density, 5) << " g/mL ("
                << KindName(p->kind) << ")";
            separator = "; ";
        }
        out << ".";
        // A B or n that many gases share is a generic value, not a fit to this gas.
        std::vector<std::pair<std::string, int>> shared;
        // Handles both columns with the same code by pairing the printed letter with a member
        // pointer. At most two entries result, B before n, which the wording below depends on.
        for (const auto& [letter, field] :
             {std::pair{"B", &GasRecord::coefB}, std::pair{"n", &GasRecord::exponentN}}) {
            const double value = gas.*field;
            const int records = RecordsSharing(field, value);
            if (records >= SharedByManyRecords) {
                shared.emplace_back(std::string(letter) + " (" + Short(value, 5) + ")", records);
            }
        }
        if (shared.size() == 1) {
            out << " Its " << shared[0].first << " stands in " << shared[0].second
                << " records of the table: a value shared among gases,";
        } else if (shared.size() == 2) {
            out << " Its " << shared[0].first << " and " << shared[1].first << " stand in "
                << shared[0].second << " and " << shared[1].second
                << " records of the table: values shared among gases,";
        }
        // Finishes the sentence that either branch above left open at a comma.
        if (!shared.empty()) {
            out << " an estimated curve rather than one fitted to this gas.";
        }
        // Published values at one temperature that disagree bound what any curve can do.
        std::map<double, std::vector<double>> byTemperature;
        // Looks at all points of the gas, not just the weak ones, since a value within the limit
        // may be one side of the disagreement. Points group when their temperatures are the same
        // double.
        for (const ReferencePoint& p : points) {
            if (p.row == row) {
                byTemperature[p.temperatureK].push_back(p.density);
            }
        }
        for (const auto& [kelvin, densities] : byTemperature) {
            if (densities.size() < 2) {
                continue;
            }
            const auto [low, high] = std::minmax_element(densities.begin(), densities.end());
            out << " The published values at " << Celsius(kelvin) << " °C are";
            for (std::size_t i = 0; i < densities.size(); ++i) {
                // Picks what goes before the value: two values read as a and b, three as a, b and
                // c.
                out << (i == 0                      ? " "
                        : i + 1 == densities.size() ? " and "
                                                    : ", ")
                    << Short(densities[i], 5);
            }
            // The gap is relative to the lowest value: 0.80 and 0.84 are 5.00 % apart.
            // ReadReferenceCsv() refuses densities that are not positive, so the divisor is not
            // zero for points read there.
            out << " g/mL, " << Percent(*high / *low - 1) << " apart.";
        }
        out << "\n";
    }
    out << "\n";
}

// One published constant beside the table's value, in kelvin differences.
struct Limit {
    // Points into the vector given to WriteRangeLimits(), which outlives these entries.
    const PublishedConstant* constant;
    double table;      // K for a critical temperature, °C for a lower limit
    double difference; // table - published, K
};

// Where the two values differ, in °C: the temperatures at which the difference matters.
std::pair<double, double> Affected(const Limit& l, bool critical) {
    // Critical temperatures are held in kelvin on both sides, lower limits in °C already. A table
    // value of 370 K against a published 373.15 K gives the range 96.85 to 100.
    const double offset = critical ? 273.15 : 0.0;
    const double a = l.table - offset, b = l.constant->value - offset;
    return {std::min(a, b), std::max(a, b)};
}

void WriteLimitKind(std::ostream& out, std::string_view heading, const std::vector<Limit>& rows,
                    std::string_view meaning, bool critical) {
    out << "### " << heading << "\n\n";
    // Returns before front() is used, which needs at least one row.
    if (rows.empty()) {
        out << "None.\n\n";
        return;
    }
    const Limit& example = rows.front();
    const auto [from, to] = Affected(example, critical);
    // The meaning comes without a final full stop because this line continues it with the first
    // row as an example.
    out << meaning << ": for " << GasTable[static_cast<std::size_t>(example.constant->row)].name
        << ", from " << Short(from, 2) << " °C to " << Short(to, 2) << " °C.\n\n";
    // Both headers have the same eight columns, so one loop can write the rows for either.
    if (critical) {
        out << "| Row | Gas | | Table Tc (K) | Published Tc (K) | Difference (K) | Affected (°C) "
               "| Source |\n"
            << "|---|---|---|---|---|---|---|---|\n";
    } else {
        out << "| Row | Gas | | Lower limit (°C) | Published (°C) | Difference (K) | Affected "
               "(°C) | Source |\n"
            << "|---|---|---|---|---|---|---|---|\n";
    }
    for (const Limit& l : rows) {
        const PublishedConstant& c = *l.constant;
        const auto [a, b] = Affected(l, critical);
        // For lower limits the published cell also names the constant, since a gas may be compared
        // with its triple point or its melting point. For critical temperatures the heading says
        // it already.
        out << "| " << c.row << " | " << c.name << " | " << c.nameEn << " | " << Short(l.table, 2)
            << " | " << Short(c.value, 2)
            << (critical ? std::string() : " (" + std::string(ConstantText(c.constant)) + ")")
            << " | " << (l.difference >= 0 ? "+" : "") << FormatFixed(l.difference, 2) << " | "
            << Short(a, 2) << " to " << Short(b, 2) << " | " << c.source << " |\n";
    }
    out << "\n";
}

void WriteRangeLimits(std::ostream& out, const std::vector<PublishedConstant>& constants) {
    std::vector<Limit> tcAbove, tcBelow, lowAbove, lowBelow;
    for (const PublishedConstant& c : constants) {
        const GasRecord& gas = RecordAt(c.row, c.name);
        if (c.constant == ConstantKind::CriticalTemperatureK) {
            const double d = gas.criticalTempK - c.value;
            if (std::abs(d) > CriticalTemperatureLimitK) {
                (d > 0 ? tcAbove : tcBelow).push_back({&c, gas.criticalTempK, d});
            }
            continue;
        }
        // The table keeps the lower limit as text, so it has to be parsed first. Text that is no
        // number ends the report rather than dropping the row unnoticed.
        const std::optional<double> lower = ParseTemperatureText(gas.lowerLimitText);
        if (!lower) {
            throw std::runtime_error(std::string(gas.name) + ": the lower limit is no number");
        }
        // A difference in °C equals one in kelvin, so it can be held against the limit directly. A
        // table value of -80 against a published -85.5 gives +5.5 and goes to the rows above the
        // published point.
        const double d = *lower - c.value;
        if (std::abs(d) > LowerLimitLimitK) {
            (d > 0 ? lowAbove : lowBelow).push_back({&c, *lower, d});
        }
    }
    // The loop takes pointers so that the four vectors themselves are sorted. The stable sort
    // keeps the file order where a gas has both a triple and a melting point in one list.
    for (auto* rows : {&tcAbove, &tcBelow, &lowAbove, &lowBelow}) {
        std::stable_sort(rows->begin(), rows->end(), [](const Limit& a, const Limit& b) {
            return a.constant->row < b.constant->row;
        });
    }

    out << "## Range limits against published constants\n\n"
        << "The rows whose critical temperature differs from the published one by more than "
        << Short(CriticalTemperatureLimitK, 2) << " K, and\n"
        << "those whose lower limit differs from the published triple or melting point by more "
           "than "
        << Short(LowerLimitLimitK, 2) << " K\n"
        << "(`tests/data/published-constants.csv`; a source marked as an estimate-grade "
           "compilation is\n"
        << "itself an estimate). The table stays as it is: each Tc is part of its fitted "
           "correlation, and\n"
        << "the lower limit is shown beside the result, never enforced.\n\n";
    struct LimitKind {
        std::string_view heading;
        // A reference, so the rows are not copied; the vectors must live as long as the entry,
        // which they do inside this function.
        const std::vector<Limit>& rows;
        bool critical;
        std::string_view meaning; // for a user, told with the first row as its example
    };
    const LimitKind kinds[] = {
        {"Critical temperature above the published one", tcAbove, true,
         "Between the published critical temperature and the table's, the calculator gives a "
         "liquid density\nwhere the real fluid is above its critical point and no liquid exists"},
        {"Critical temperature below the published one", tcBelow, true,
         "Between the table's critical temperature and the published one, the calculator answers "
         "\"高于临界\"\nwhere the real fluid is still a liquid"},
        {"Lower limit above the published triple or melting point", lowAbove, false,
         "Below the lower limit shown, down to the published point, the real fluid is still a "
         "liquid; the\ncalculator gives a density there too, but from outside the range the table "
         "states"},
        {"Lower limit below the published triple or melting point", lowBelow, false,
         "Between the lower limit shown and the published point, the real substance is a solid, "
         "yet the\nrange shown includes it and the calculator gives a liquid density"},
    };
    for (const LimitKind& kind : kinds) {
        WriteLimitKind(out, kind.heading, kind.rows, kind.meaning, kind.critical);
    }
}

} // namespace

// The texts serve the report and the CSV reader alike. The final return covers a value outside the
// enumerators.
std::string_view KindName(SourceKind kind) {
    switch (kind) {
    case SourceKind::EquationOfState:
        return "equation of state";
    case SourceKind::Correlation:
        return "correlation";
    case SourceKind::HandbookValue:
        return "handbook value";
    }
    return {};
}

// A fraction, not a percentage: 0.05 stands for 5 %. WriteSummary() and WriteWeakest() multiply by
// 100 for printing.
double Tolerance(SourceKind kind) {
    return kind == SourceKind::HandbookValue ? 0.10 : 0.05;
}

std::vector<ReferencePoint> ReadReferenceCsv(std::istream& in) {
    std::vector<ReferencePoint> points;
    ForEachCsvRecord(in,
                     {"row", "name", "name_en", "cas", "temperature_K",
                      "saturated_liquid_density_g_per_mL", "source_kind", "source"},
                     [&](const std::vector<std::string>& f, int lineNumber) {
                         ReferencePoint p;
                         p.row = ParseNumber<int>(f[0], lineNumber, "row");
                         p.name = f[1];
                         p.nameEn = f[2];
                         p.cas = f[3];
                         p.temperatureK = ParseNumber<double>(f[4], lineNumber, "temperature");
                         p.density = ParseNumber<double>(f[5], lineNumber, "density");
                         // RelativeDeviation() divides by the density, so zero must not get
                         // through.
                         if (!(p.temperatureK > 0) || !(p.density > 0)) {
                             Throw(lineNumber, "temperature and density must be positive");
                         }
                         p.kind = ParseKind(f[6], lineNumber);
                         p.source = f[7];
                         points.push_back(std::move(p));
                     });
    return points;
}

std::vector<GasNote> ReadGasNotesCsv(std::istream& in) {
    std::vector<GasNote> notes;
    ForEachCsvRecord(in, {"row", "name", "note_kind", "note"},
                     [&](const std::vector<std::string>& f, int lineNumber) {
                         GasNote n;
                         n.row = ParseNumber<int>(f[0], lineNumber, "row");
                         n.name = f[1];
                         n.kind = ParseNoteKind(f[2], lineNumber);
                         n.note = f[3];
                         // The report prints the note after a colon and adds a full stop, so an
                         // empty one would leave bare punctuation.
                         if (n.note.empty()) {
                             Throw(lineNumber, "empty note");
                         }
                         notes.push_back(std::move(n));
                     });
    return notes;
}

std::vector<PublishedConstant> ReadPublishedConstantsCsv(std::istream& in) {
    std::vector<PublishedConstant> constants;
    ForEachCsvRecord(in, {"row", "name", "name_en", "constant", "published", "source"},
                     [&](const std::vector<std::string>& f, int lineNumber) {
                         PublishedConstant c;
                         c.row = ParseNumber<int>(f[0], lineNumber, "row");
                         c.name = f[1];
                         c.nameEn = f[2];
                         c.constant = ParseConstant(f[3], lineNumber);
                         // The unit follows the constant: kelvin for a critical temperature, °C
                         // for the two others. Those may well be negative, so the sign is not
                         // checked.
                         c.value = ParseNumber<double>(f[4], lineNumber, "published value");
                         c.source = f[5];
                         constants.push_back(std::move(c));
                     });
    return constants;
}

// Runs the calculator on the gas's own constants at the reference temperature. Positive means the
// computed density is too high: 0.84 against a published 0.80 gives +0.05.
double RelativeDeviation(const ReferencePoint& point) {
    const GasRecord& gas = RecordAt(point.row, point.name);
    // The calculator takes °C, the reference points hold kelvin.
    const DensityResult r = CalculateDensity(
        {gas.coefA, gas.coefB, gas.exponentN, gas.criticalTempK}, point.temperatureK - 273.15);
    // Without a density there is no deviation to report, so the point stops the run with the gas
    // and temperature named instead of being left out.
    if (r.outcome != CalculationOutcome::Computed) {
        throw std::runtime_error(std::string(gas.name) + ": no density at " +
                                 FormatFixed(point.temperatureK, 2) + " K");
    }
    return (r.density - point.density) / point.density;
}

bool WithinTolerance(const ReferencePoint& point) {
    // A deviation equal to the tolerance still passes. A point the calculator cannot answer throws
    // from RelativeDeviation() and does not return false.
    return std::abs(RelativeDeviation(point)) <= Tolerance(point.kind);
}

// Gathers the points per gas, checks the notes and then writes the sections from those results. An
// inconsistency in the input throws, so the caller gets a whole report or none.
std::string RenderAccuracyReport(const std::vector<ReferencePoint>& points,
                                 const std::vector<PublishedConstant>& constants,
                                 const std::vector<GasNote>& notes) {
    // A map sorted by row, so the per-gas table comes out in table order whatever the order of the
    // points.
    std::map<int, GasSummary> byRow;
    for (const ReferencePoint& p : points) {
        GasSummary& s = byRow[p.row];
        // Also checks row and name against the table, which lets the sections below index the
        // table by row.
        const double d = RelativeDeviation(p);
        // Overwritten by later points, so the last one of a gas decides the English name shown.
        s.nameEn = p.nameEn;
        s.sources.insert(p.source);
        s.kinds.insert(p.kind);
        s.worst.Add(d, p.temperatureK);
        s.worstByKind[p.kind].Add(d, p.temperatureK);
        ++s.count;
    }

    for (const GasNote& n : notes) {
        // Called for its check alone: it throws if the note's row and name do not match the table.
        RecordAt(n.row, n.name);
        // A rejection explains why a gas is not checked; beside a checked gas it is stale.
        if (n.kind == NoteKind::Rejected && byRow.count(n.row) != 0) {
            throw std::runtime_error(n.name + " is checked, yet a rejection is noted for it");
        }
    }

    std::ostringstream out;
    out << "# Data accuracy\n\n"
        << "Generated by `tools/data_accuracy` from `tests/data/reference-densities.csv`,\n"
        << "`tests/data/published-constants.csv`, `tests/data/gas-notes.csv` and the built-in "
           "gas table;\n"
        << "regenerate it after any change to them (a test fails while it is stale).\n\n"
        << "Each published saturated liquid density is compared with the density the calculator\n"
        << "computes at the same temperature. The deviation is (computed - published) / "
           "published.\n\n";
    // The note check has to come before this: WriteUnchecked() prints rejections for unchecked
    // gases alone, so one noted for a checked gas would vanish without a word.
    WriteSummary(out, points, byRow);
    WriteUnchecked(out, byRow, notes);
    WriteWeakest(out, points);
    WriteRangeLimits(out, constants);
    WriteIdentities(out, notes);

    out << "## Per gas\n\n"
        << "| Row | Gas | | Points | Worst deviation | at (K) | Kind | Source |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    for (const auto& [row, s] : byRow) {
        std::string kinds;
        // Kinds and sources come from sets, so they appear once per gas; the separator is put
        // before each item but the first.
        for (const SourceKind kind : s.kinds) {
            kinds += (kinds.empty() ? "" : ", ") + std::string(KindName(kind));
        }
        std::string sources;
        for (const std::string& source : s.sources) {
            sources += (sources.empty() ? "" : "; ") + source;
        }
        out << "| " << row << " | " << GasTable[static_cast<std::size_t>(row)].name << " | "
            << s.nameEn << " | " << s.count << " | " << SignedPercent(s.worst.deviation) << " | "
            << FormatFixed(s.worst.atK, 2) << " | " << kinds << " | " << sources << " |\n";
    }
    return out.str();
}

} // namespace lgc::reference
