// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/gas_table.h"
#include "tools/reference_data/reference_data.h"

#include <QtTest>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

using namespace lgc;
using namespace lgc::reference;

// QTest columns store their values through Qt's meta-type system, so an enum used with addColumn
// and QFETCH is declared to it here. The macro has to stand outside any namespace, hence the full
// names.
Q_DECLARE_METATYPE(lgc::reference::SourceKind)
Q_DECLARE_METATYPE(lgc::reference::ConstantKind)

namespace {
// The directory comes from the environment, so the test must be started with LGC_TEST_DATA_DIR
// set. Callers check that the stream opened before they read. The name may also climb out of the
// directory, as the accuracy document's path does.
QString DataPath(const char* file) {
    return qEnvironmentVariable("LGC_TEST_DATA_DIR") + "/" + file;
}

// The size is passed along because a string_view need not end in a NUL.
QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A point for 氮 at its boiling point that the table misses by `deviation`.
ReferencePoint NitrogenPoint(SourceKind kind, double deviation) {
    // 77.35 K is -195.8 °C, the temperature that the expected lines of the weakest-records test
    // contain. Changing it means changing those lines.
    const double kelvin = 77.35;
    const DensityResult computed =
        CalculateDensity(*FindDensityCoefficients("氮"), kelvin - 273.15);
    ReferencePoint p;
    p.row = 0;
    p.name = "氮";
    p.nameEn = "Nitrogen";
    p.temperatureK = kelvin;
    // The deviation is computed / published - 1, so the published density is worked back from it.
    // With 0.08 it becomes computed / 1.08, and the table then reads 8 % too high; a negative
    // deviation makes the table read too low.
    p.density = computed.density / (1 + deviation);
    p.kind = kind;
    p.source = "made up";
    return p;
}

// The part of the document from `heading` to the next heading of the same or a higher level.
QString Section(const QString& document, const QString& heading) {
    // The newlines on both sides make the heading match a whole line, not a mention in the text or
    // a longer heading. The section returned begins with that first newline.
    const qsizetype start = document.indexOf("\n" + heading + "\n");
    // A missing heading gives an empty string, in which a "must not contain" check would pass.
    // Callers that make such a check first verify that the section is not empty.
    if (start < 0) {
        return {};
    }
    // The level is the run of # signs with the blank after it: 3 characters for "## " and 4 for
    // "### ".
    const QString level = heading.left(heading.indexOf(' ') + 1);
    qsizetype end = document.size();
    for (const QString& next : {QString("\n## "), QString("\n### ")}) {
        // The subtracted 1 is the newline in front. For a "## " heading only "\n## " qualifies (3
        // <= 3), so its subsections stay inside; for a "### " heading both do, and the nearer one
        // ends the section.
        if (next.size() - 1 <= level.size()) {
            // The search starts one past the heading's own newline. From start itself it would
            // find that same heading and return an empty section.
            const qsizetype at = document.indexOf(next, start + 1);
            // Without a further heading the end stays at the end of the document.
            end = at < 0 ? end : std::min(end, at);
        }
    }
    return document.mid(start, end - start);
}
} // namespace

// Published saturated liquid densities guard the hand-typed table against a slipped digit.
class ReferenceDensitiesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reference_rows_name_the_same_gas_as_the_table();
    void every_reference_point_is_within_the_tolerance_of_its_kind();
    void every_gas_with_a_published_density_is_checked();
    void accuracy_document_is_up_to_date();
    void tolerance_follows_the_kind_of_source_data();
    void tolerance_follows_the_kind_of_source();
    void weakest_records_are_the_points_beyond_five_percent_data();
    void weakest_records_are_the_points_beyond_five_percent();
    void range_limits_list_the_rows_beyond_their_margin_data();
    void range_limits_list_the_rows_beyond_their_margin();
    void a_row_naming_another_gas_is_refused();
    void notes_go_with_their_gas_data();
    void notes_go_with_their_gas();
    void malformed_csv_is_reported_with_its_line_data();
    void malformed_csv_is_reported_with_its_line();

private:
    // Filled in initTestCase and only read afterwards. The tests on made-up points, constants and
    // notes leave these three alone and build their own input.
    std::vector<ReferencePoint> points_;
    std::vector<PublishedConstant> constants_;
    std::vector<GasNote> notes_;
};

// Qt Test runs this slot before the others and skips them if it fails, so they can rely on the
// three lists being loaded.
void ReferenceDensitiesTest::initTestCase() {
    std::ifstream references(DataPath("reference-densities.csv").toStdString());
    // Checked before reading, because the reader would take a file that did not open for an empty
    // one and complain about a missing header.
    QVERIFY(references.good());
    points_ = ReadReferenceCsv(references);
    // The exact count notices rows lost from the file. Whoever adds or removes a reference point
    // has to change it, and likewise the count of constants below.
    QCOMPARE(points_.size(), std::size_t{387});
    std::ifstream constants(DataPath("published-constants.csv").toStdString());
    QVERIFY(constants.good());
    constants_ = ReadPublishedConstantsCsv(constants);
    QCOMPARE(constants_.size(), std::size_t{26});
    std::ifstream notes(DataPath("gas-notes.csv").toStdString());
    QVERIFY(notes.good());
    notes_ = ReadGasNotesCsv(notes);
}

void ReferenceDensitiesTest::reference_rows_name_the_same_gas_as_the_table() {
    // A failed check returns from the lambda, not from the test, so the loops go on to the
    // remaining rows while the test is already marked as failed.
    const auto check = [](int row, const std::string& name) {
        // The range is checked before the cast and the indexing, since a negative row would turn
        // into a huge index.
        QVERIFY(row >= 0 && row < static_cast<int>(GasTable.size()));
        QCOMPARE(QString::fromStdString(name),
                 FromUtf8(GasTable[static_cast<std::size_t>(row)].name));
    };
    for (const ReferencePoint& p : points_) {
        check(p.row, p.name);
    }
    for (const PublishedConstant& c : constants_) {
        check(c.row, c.name);
    }
    for (const GasNote& n : notes_) {
        check(n.row, n.name);
    }
}

void ReferenceDensitiesTest::every_reference_point_is_within_the_tolerance_of_its_kind() {
    // Failures are collected and reported together, so one run shows each point that is out of
    // tolerance instead of stopping at the first.
    QStringList failures;
    for (const ReferencePoint& p : points_) {
        if (!WithinTolerance(p)) {
            failures << QStringLiteral("row %1 %2 at %3 K: %4 % against a %5 (%6 % allowed)")
                            .arg(p.row)
                            .arg(QString::fromStdString(p.name))
                            .arg(p.temperatureK)
                            .arg(100 * RelativeDeviation(p), 0, 'f', 2)
                            .arg(FromUtf8(KindName(p.kind)))
                            .arg(100 * Tolerance(p.kind));
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void ReferenceDensitiesTest::every_gas_with_a_published_density_is_checked() {
    // No published saturated liquid density was found for these.
    const std::set<std::string_view> unpublished{"五氟化砷", "三氟溴乙烯", "四氟化锗", "八氟环戊烷",
                                                 "三氟化磷"};
    // A gas may have several reference points, at different temperatures; the set reduces them to
    // its row number.
    std::set<int> checked;
    for (const ReferencePoint& p : points_) {
        checked.insert(p.row);
    }
    QStringList wrong;
    for (std::size_t row = 0; row < GasTable.size(); ++row) {
        const bool isChecked = checked.count(static_cast<int>(row)) != 0;
        // A gas is wrong when both sides are equal: checked although listed as unpublished, or
        // unchecked although not listed. For 五氟化砷 the sides are false and true, which is right.
        // When a density is found for a listed gas, its name therefore has to leave the list along
        // with the new point.
        if (isChecked == (unpublished.count(GasTable[row].name) != 0)) {
            wrong << QStringLiteral("%1 %2 is %3")
                         .arg(row)
                         .arg(FromUtf8(GasTable[row].name))
                         .arg(isChecked ? "checked" : "not checked");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void ReferenceDensitiesTest::accuracy_document_is_up_to_date() {
    // Binary mode keeps line endings as they are in the file, because the comparison below is byte
    // for byte.
    std::ifstream in(DataPath("../../docs/data-accuracy.md").toStdString(), std::ios::binary);
    QVERIFY2(in.good(), "docs/data-accuracy.md is missing");
    std::stringstream committed;
    committed << in.rdbuf();
    // The report is rendered anew from the loaded lists and the gas table, so an edit to the data,
    // the table or the renderer fails here until the document is regenerated. The message names
    // the build target that does so.
    QVERIFY2(committed.str() == RenderAccuracyReport(points_, constants_, notes_),
             "docs/data-accuracy.md is stale: cmake --build build/dev --target "
             "update-data-accuracy");
}

// The limits are 5 % for equations of state and correlations and 10 % for handbook values, with
// rows close to either side. A deviation of -5.1 % fails as a correlation and passes as a handbook
// value, so only the kind decides there.
void ReferenceDensitiesTest::tolerance_follows_the_kind_of_source_data() {
    QTest::addColumn<SourceKind>("kind");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<bool>("within");
    using K = SourceKind;
    QTest::newRow("equation of state, 4.9 % under") << K::EquationOfState << -0.049 << true;
    QTest::newRow("equation of state, 5.1 % over") << K::EquationOfState << 0.051 << false;
    QTest::newRow("correlation, 5.1 % under") << K::Correlation << -0.051 << false;
    QTest::newRow("handbook value, 5.1 % under") << K::HandbookValue << -0.051 << true;
    QTest::newRow("handbook value, 9.9 % over") << K::HandbookValue << 0.099 << true;
    QTest::newRow("handbook value, 10.1 % under") << K::HandbookValue << -0.101 << false;
}

void ReferenceDensitiesTest::tolerance_follows_the_kind_of_source() {
    QFETCH(SourceKind, kind);
    QFETCH(double, deviation);
    QFETCH(bool, within);
    const ReferencePoint p = NitrogenPoint(kind, deviation);
    // Confirms that the made-up point really has the deviation asked for, before its tolerance is
    // judged. The 1e-12 leaves room for the rounding of the division and its reversal.
    QVERIFY(std::abs(RelativeDeviation(p) - deviation) < 1e-12);
    QCOMPARE(WithinTolerance(p), within);
}

void ReferenceDensitiesTest::weakest_records_are_the_points_beyond_five_percent_data() {
    QTest::addColumn<double>("deviation");
    QTest::addColumn<QString>("listed"); // empty: not listed
    QTest::newRow("4.9 % over: not weak") << 0.049 << QString();
    // The expected text pins the sign, two decimals and the temperature: 77.35 - 273.15 = -195.8.
    // A positive deviation is written with its plus.
    QTest::newRow("5.1 % under: weak, with its number")
        << -0.051 << QString("- 0 氮 (Nitrogen): -5.10 % at -195.8 °C against");
    QTest::newRow("8 % over: weak, with its number")
        << 0.08 << QString("- 0 氮 (Nitrogen): +8.00 % at -195.8 °C against");
}

void ReferenceDensitiesTest::weakest_records_are_the_points_beyond_five_percent() {
    QFETCH(double, deviation);
    QFETCH(QString, listed);
    // The point is a handbook value, for which 8 % is still within tolerance. It must be listed
    // all the same, so the list follows its own five percent and not the tolerance of the kind.
    const QString document = QString::fromStdString(
        RenderAccuracyReport({NitrogenPoint(SourceKind::HandbookValue, deviation)}, {}));
    const QString weakest = Section(document, "## Weakest records");
    QVERIFY(!weakest.isEmpty());
    if (listed.isEmpty()) {
        // Both halves count: the gas must be absent, and the section must say that there is
        // nothing to list.
        QVERIFY2(!weakest.contains("氮") && weakest.contains("None."), qPrintable(weakest));
    } else {
        QVERIFY2(weakest.contains(listed), qPrintable(weakest));
    }
}

void ReferenceDensitiesTest::range_limits_list_the_rows_beyond_their_margin_data() {
    // 氮: Tc 126.1 K, lower limit -210 °C. Tc is held to 2 K, the lower limit to 3 K.
    QTest::addColumn<ConstantKind>("constant");
    QTest::addColumn<double>("published");
    QTest::addColumn<QString>("heading"); // empty: not listed
    QTest::addColumn<QString>("affected");
    using C = ConstantKind;
    // 126.1 - 124.0 = 2.1 K, just over the margin. The affected span lies between the two critical
    // temperatures in °C, lower end first: 124.0 - 273.15 = -149.15 and 126.1 - 273.15 = -147.05.
    QTest::newRow("table Tc 2.1 K above")
        << C::CriticalTemperatureK << 124.0 << "### Critical temperature above the published one"
        << "-149.15 to -147.05";
    QTest::newRow("table Tc 1.9 K above: within the margin")
        << C::CriticalTemperatureK << 124.2 << QString() << QString();
    // Here the published value is the higher one, so the span starts at the table's -147.05 and
    // ends at 130.0 - 273.15 = -143.15.
    QTest::newRow("table Tc 3.9 K below")
        << C::CriticalTemperatureK << 130.0 << "### Critical temperature below the published one"
        << "-147.05 to -143.15";
    // -210 lies 3.1 K above -213.1. The triple point and the melting point share the headings for
    // the lower limit; this row uses the first and the last row uses the second.
    QTest::newRow("lower limit 3.1 K above the triple point")
        << C::TriplePointC << -213.1
        << "### Lower limit above the published triple or melting point"
        << "-213.1 to -210";
    QTest::newRow("lower limit 2.9 K below the melting point: within the margin")
        << C::MeltingPointC << -207.1 << QString() << QString();
    QTest::newRow("lower limit 10 K below the melting point")
        << C::MeltingPointC << -200.0
        << "### Lower limit below the published triple or melting point"
        << "-210 to -200";
}

void ReferenceDensitiesTest::range_limits_list_the_rows_beyond_their_margin() {
    QFETCH(ConstantKind, constant);
    QFETCH(double, published);
    QFETCH(QString, heading);
    // Looked for in two forms: as a table cell such as "-149.15 to -147.05", and in the explaining
    // sentence, where the replacement turns it into "from -149.15 °C to -147.05 °C."
    QFETCH(QString, affected);
    PublishedConstant c;
    c.row = 0;
    c.name = "氮";
    c.nameEn = "Nitrogen";
    c.constant = constant;
    c.value = published;
    c.source = "made up";
    const QString document = QString::fromStdString(RenderAccuracyReport({}, {c}));
    const QString limits = Section(document, "## Range limits against published constants");
    // Needed for the rows that expect no entry: their check would pass on an empty string, so a
    // missing or renamed section has to fail here.
    QVERIFY(!limits.isEmpty());
    if (heading.isEmpty()) {
        QVERIFY2(!limits.contains("| 0 | 氮 |"), qPrintable(limits));
        return;
    }
    const QString section = Section(document, heading);
    // On failure the whole range section is printed, not just the subsection, which shows whether
    // the row landed under another heading.
    QVERIFY2(section.contains("| 0 | 氮 | Nitrogen |"), qPrintable(limits));
    QVERIFY2(section.contains("| " + affected + " |"), qPrintable(section));
    // The meaning for a user is told with this row as its example.
    QVERIFY2(
        section.contains("for 氮, from " + QString(affected).replace(" to ", " °C to ") + " °C."),
        qPrintable(section));
    // Counted over all the range limits, so the row may not appear under a second heading as well.
    QCOMPARE(limits.count("| 0 | 氮 |"), 1);
}

void ReferenceDensitiesTest::a_row_naming_another_gas_is_refused() {
    ReferencePoint p = NitrogenPoint(SourceKind::EquationOfState, 0.0);
    // Row 0 of the table is 氮, so this name contradicts the point's row. The constant below does
    // the reverse and claims 氮 for row 1.
    p.name = "氧";
    PublishedConstant c;
    c.row = 1;
    c.name = "氮";
    c.value = 154.58;
    // Each pass supplies one wrong row and leaves the other list empty, so points and constants
    // must be refused independently of each other.
    for (const auto& [points, constants] :
         {std::pair{std::vector{p}, std::vector<PublishedConstant>{}},
          std::pair{std::vector<ReferencePoint>{}, std::vector{c}}}) {
        try {
            RenderAccuracyReport(points, constants);
            // QFAIL records the failure and returns; it does not throw, so the catch below cannot
            // mistake it for the expected refusal.
            QFAIL("accepted a row of another gas");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QByteArray(e.what()).contains("in the table, not"), e.what());
        }
    }
}

void ReferenceDensitiesTest::notes_go_with_their_gas_data() {
    // 氮 is checked by the point below; 五氟化砷 (row 10, Tc 357.73 K, lower limit -79.8 °C)
    // is not.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // An empty section also changes the meaning of the next column: line is then a part of the
    // error message and not a line of the document.
    QTest::addColumn<QString>("section"); // empty: refused
    QTest::addColumn<QString>("line");
    QTest::newRow("a rejection, beside its unchecked gas") << 10 << "五氟化砷"
                                                           << "rejected"
                                                           << "## Gases without a published density"
                                                           << "- 10 五氟化砷: the note.\n";
    QTest::newRow("an identity, with the record's Tc and lower limit")
        << 10 << "五氟化砷"
        << "identity"
        << "## Which substance the constants describe"
        << "- 10 五氟化砷 (Tc 357.73 K, lower limit -79.8 °C): the note.\n";
    QTest::newRow("an identity of a checked gas")
        << 0 << "氮"
        << "identity"
        << "## Which substance the constants describe"
        << "- 0 氮 (Tc 126.1 K, lower limit -210 °C): the note.\n";
    // The same kind of note is accepted for row 10. It is refused here because the test supplies a
    // density for row 0, which contradicts a note about a rejected one.
    QTest::newRow("a rejection beside a checked gas is stale")
        << 0 << "氮"
        << "rejected" << QString() << "is checked, yet a rejection is noted";
    QTest::newRow("a note naming another gas than its row holds")
        << 10 << "氮"
        << "identity" << QString() << "in the table, not";
}

void ReferenceDensitiesTest::notes_go_with_their_gas() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, section);
    QFETCH(QString, line);
    // The note is written as CSV and read back, so the reader and the report are tested together.
    // Name and kind are filled in by a single arg call, which does not search the inserted name
    // for further markers.
    std::istringstream csv(QStringLiteral("row,name,note_kind,note\n%1,%2,%3,the note\n")
                               .arg(row)
                               .arg(name, kind)
                               .toStdString());
    // Read outside the try block: the reader has to accept even the notes that are refused later,
    // as the refusal must come from the report, which knows the gas table and the points.
    const std::vector<GasNote> notes = ReadGasNotesCsv(csv);
    // This single point makes row 0 a checked gas and leaves row 10 unchecked, which is what the
    // rows above rely on.
    const std::vector points{NitrogenPoint(SourceKind::EquationOfState, 0.0)};
    if (section.isEmpty()) {
        try {
            RenderAccuracyReport(points, {}, notes);
            QFAIL("accepted the note");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(line), e.what());
        }
        return;
    }
    const QString document = QString::fromStdString(RenderAccuracyReport(points, {}, notes));
    // The newline in front and the one that ends the expected text make this a match of the entire
    // line.
    QVERIFY2(Section(document, section).contains("\n" + line), qPrintable(document));
    // The note may appear only once in the whole document, so a note shown in its own section must
    // not turn up in another.
    QCOMPARE(document.count("the note"), 1);
}

void ReferenceDensitiesTest::malformed_csv_is_reported_with_its_line_data() {
    QTest::addColumn<QByteArray>("file"); // which of the three files
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("message");
    const QByteArray header =
        "row,name,name_en,cas,temperature_K,saturated_liquid_density_g_per_mL,source_kind,source\n";
    const QByteArray constantsHeader = "row,name,name_en,constant,published,source\n";
    const QByteArray notesHeader = "row,name,note_kind,note\n";
    const QByteArray densities = "densities", constants = "constants", notes = "notes";
    QTest::newRow("too few fields")
        << densities << header + "0,氮,Nitrogen,7727-37-9,77.35,0.8,correlation\n"
        << QByteArray("line 2: 7 fields, expected 8");
    QTest::newRow("unclosed quote")
        << densities << header + "0,氮,\"Nitrogen,x,77.35,0.8,correlation,s\n"
        << QByteArray("line 2: unclosed quote");
    // The quotes keep the comma inside the field. The record thus still has 8 fields and fails on
    // the number, not on the field count.
    QTest::newRow("decimal comma") << densities << header + "0,氮,N,x,\"77,35\",0.8,correlation,s\n"
                                   << QByteArray("line 2: bad temperature");
    QTest::newRow("no density") << densities << header + "0,氮,N,x,77.35,0,correlation,s\n"
                                << QByteArray("line 2: temperature and density must be positive");
    QTest::newRow("unknown kind of source")
        << densities << header + "0,氮,N,x,77.35,0.8,textbook,s\n"
        << QByteArray("line 2: unknown source kind 'textbook'");
    QTest::newRow("a file without the kind column")
        << densities
        << QByteArray("row,name,name_en,cas,temperature_K,saturated_liquid_density_g_per_mL,"
                      "source\n0,氮,N,x,77.35,0.8,s\n")
        << QByteArray("line 1: unexpected header");
    QTest::newRow("empty file") << densities << QByteArray() << QByteArray("line 1: no header");
    QTest::newRow("constants: unknown constant")
        << constants << constantsHeader + "0,氮,N,boiling_point_C,-195.8,s\n"
        << QByteArray("line 2: unknown constant 'boiling_point_C'");
    // A file handed to the wrong reader must be recognised by its header, before its records are
    // interpreted.
    QTest::newRow("constants: the densities' file")
        << constants << header + "0,氮,N,x,77.35,0.8,correlation,s\n"
        << QByteArray("line 1: unexpected header");
    // "nan" is text that C's strtod would accept as a number, so the reader has to refuse it on
    // its own account.
    QTest::newRow("constants: no number")
        << constants << constantsHeader + "0,氮,N,critical_temperature_K,nan,s\n"
        << QByteArray("line 2: bad published value");
    QTest::newRow("notes: unknown kind of note")
        << notes << notesHeader + "0,氮,remark,s\n"
        << QByteArray("line 2: unknown note kind 'remark'");
    // The trailing comma still makes a fourth field, an empty one, so the field count is right and
    // the empty note itself is what gets refused.
    QTest::newRow("notes: an empty note") << notes << notesHeader + "0,氮,identity,\n"
                                          << QByteArray("line 2: empty note");
    QTest::newRow("notes: the constants' file")
        << notes << constantsHeader + "0,氮,N,critical_temperature_K,126.2,s\n"
        << QByteArray("line 1: unexpected header");
}

void ReferenceDensitiesTest::malformed_csv_is_reported_with_its_line() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, message);
    std::istringstream in(csv.toStdString());
    try {
        // The file column picks the reader. The last branch takes whatever is neither "constants"
        // nor "notes", so a new kind of file needs a branch of its own.
        if (file == "constants") {
            ReadPublishedConstantsCsv(in);
        } else if (file == "notes") {
            ReadGasNotesCsv(in);
        } else {
            ReadReferenceCsv(in);
        }
        QFAIL("accepted a malformed file");
    } catch (const std::runtime_error& e) {
        // Only the start of the message is compared, so a reader may add detail after it, but the
        // line number has to come first.
        QVERIFY2(QByteArray(e.what()).startsWith(message), e.what());
    }
}

// As no application object is created, the tests have to get by without one; file access and
// string handling in Qt do not need it.
QTEST_APPLESS_MAIN(ReferenceDensitiesTest)
#include "tst_reference_densities.moc"
