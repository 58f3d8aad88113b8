// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gas_table.h"
#include "core/number_text.h"
#include "tests/support/utf8.h"

#include <QtTest>
#include <set>
#include <string>

using namespace lgc;
using lgc::test::Utf8;

// Checks the gas table from four sides: lookups by name, the selector list, the agreement of
// critical temperature texts with kelvin values, and some records pinned by row number. Expected
// values are literals, except that the kelvin test derives one column from another. Qt Test calls
// a slot ending in _data first and then runs its partner once per row added there; the two slots
// without such a partner run once. The table is only read, so no slot depends on another having
// run.
class GasTableTest : public QObject {
    Q_OBJECT

private slots:
    void lookups_find_exactly_the_stored_name_data();
    void lookups_find_exactly_the_stored_name();
    void selector_lists_every_record_once_in_table_order();
    void critical_temperature_text_is_the_kelvin_value_less_273_15();
    void mended_records_carry_their_corrected_data_data();
    void mended_records_carry_their_corrected_data();
};

// The column names and types must match the QFETCH calls in the test, which look them up by name
// at run time. Rows with found set to false fill the remaining columns with placeholders that the
// test does not read.
void GasTableTest::lookups_find_exactly_the_stored_name_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("lower");
    QTest::addColumn<QByteArray>("critical");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("tc");

    QTest::newRow("first row") << QByteArray("氮") << true << QByteArray("-210")
                               << QByteArray("-147.05") << 0.31205 << 0.28479 << 0.2925 << 126.1;
    QTest::newRow("acetylene") << QByteArray("乙炔") << true << QByteArray("-80.75")
                               << QByteArray("35.17") << 0.23017 << 0.27091 << 0.28571 << 308.32;
    // 393.15 K less 273.15 is 120 °C exactly, and the stored text is "120". A lookup that built
    // its text from the number with two decimals would give "120.00" and fail here.
    QTest::newRow("text shown as stored, no decimals added")
        << QByteArray("丙二烯") << true << QByteArray("-136.28") << QByteArray("120") << 0.24731
        << 0.27017 << 0.30300 << 393.15;
    QTest::newRow("hexafluoroethane")
        << QByteArray("六氟乙烷") << true << QByteArray("-100.7") << QByteArray("19.65") << 0.61625
        << 0.26693 << 0.29794 << 292.8;
    // The stored name holds the full-width comma, so the key must match it byte for byte. A row
    // below asks for the same name with an ASCII comma and must find nothing.
    QTest::newRow("full-width comma kept")
        << QByteArray("1，3-丁二烯") << true << QByteArray("-108.9") << QByteArray("152.22")
        << 0.24597 << 0.27227 << 0.29074 << 425.37;
    QTest::newRow("last row") << QByteArray("氙") << true << QByteArray("-111.79")
                              << QByteArray("16.59") << 1.10648 << 0.28552 << 0.28967 << 289.74;
    QTest::newRow("empty text") << QByteArray("") << false << QByteArray() << QByteArray() << 0.0
                                << 0.0 << 0.0 << 0.0;
    // The lookup must not trim: a name with a blank on either side is a different key, though the
    // bare name is the first row.
    QTest::newRow("trailing blank")
        << QByteArray("氮 ") << false << QByteArray() << QByteArray() << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("leading blank")
        << QByteArray(" 氮") << false << QByteArray() << QByteArray() << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("ASCII comma for the full-width one")
        << QByteArray("1,3-丁二烯") << false << QByteArray() << QByteArray() << 0.0 << 0.0 << 0.0
        << 0.0;
    QTest::newRow("capital letter") << QByteArray("N-丁烷") << false << QByteArray() << QByteArray()
                                    << 0.0 << 0.0 << 0.0 << 0.0;
    // 氯乙 begins both 氯乙烷 and 氯乙烯, which are in the table. A search that compared only the length
    // of the key would wrongly return one of them.
    QTest::newRow("prefix of a name")
        << QByteArray("氯乙") << false << QByteArray() << QByteArray() << 0.0 << 0.0 << 0.0 << 0.0;
    // The length is given because QByteArray would otherwise stop at the NUL and hold just the
    // stored name. The 4 bytes are the three of 氮 in UTF-8 and the NUL.
    QTest::newRow("embedded NUL after a name") << QByteArray("氮\0", 4) << false << QByteArray()
                                               << QByteArray() << 0.0 << 0.0 << 0.0 << 0.0;
}

void GasTableTest::lookups_find_exactly_the_stored_name() {
    QFETCH(QByteArray, name);
    QFETCH(bool, found);
    // Pointer and size are passed together so that an embedded NUL stays part of the key. A view
    // made from the pointer alone would end there and find 氮.
    const std::string_view key(name.constData(), static_cast<std::size_t>(name.size()));
    // Both lookups are asked before the branch, so they must agree on whether a name exists.
    const auto range = FindLiquidRange(key);
    const auto coefficients = FindDensityCoefficients(key);
    QCOMPARE(range.has_value(), found);
    QCOMPARE(coefficients.has_value(), found);
    // The checks above have ended the test if a lookup disagreed with found. Past this return both
    // optionals therefore hold a value and may be dereferenced.
    if (!found) {
        return;
    }
    QFETCH(QByteArray, lower);
    QFETCH(QByteArray, critical);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, n);
    QFETCH(double, tc);
    QCOMPARE(Utf8(range->lowerLimitText), lower);
    QCOMPARE(Utf8(range->criticalTempText), critical);
    // Bit-exact: each coefficient is the double nearest its published decimal.
    QVERIFY(*coefficients == (DensityCoefficients{a, b, n, tc}));
}

void GasTableTest::selector_lists_every_record_once_in_table_order() {
    // The sizes are compared before the loop because one index runs through both containers.
    // Adding or removing a gas means changing both numbers here.
    QCOMPARE(GasSelectorList.size(), std::size_t{156});
    QCOMPARE(GasTable.size(), std::size_t{156});
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < GasSelectorList.size(); ++i) {
        QCOMPARE(Utf8(GasSelectorList[i]), Utf8(GasTable[i].name));
        // insert reports false in its second member when the name was already there, so a
        // duplicate fails and is named in the message.
        QVERIFY2(seen.insert(GasSelectorList[i]).second, Utf8(GasSelectorList[i]).constData());
        // The ordered walk finds this very record, so no entry is shadowed.
        const auto range = FindLiquidRange(GasSelectorList[i]);
        QVERIFY(range.has_value());
        // Addresses are compared, not characters: the lookup has to hand out a view of the table's
        // own text, and a copy with equal content would fail.
        QCOMPARE(range->lowerLimitText.data(), GasTable[i].lowerLimitText.data());
    }
}

void GasTableTest::critical_temperature_text_is_the_kelvin_value_less_273_15() {
    for (const GasRecord& r : GasTable) {
        // The published table's one deviation, kept as it stands.
        if (r.name == "环氧丙烷") {
            // The exception is pinned to its exact text before it is skipped, so a change to this
            // record still fails the test.
            QCOMPARE(Utf8(r.criticalTempText), QByteArray("208.85"));
            continue;
        }
        // Two decimals remove the binary noise of the subtraction. For 氮, 126.1 - 273.15 gives
        // "-147.05", which is the stored text.
        std::string expected = FormatFixed(r.criticalTempK - 273.15, 2);
        // Zeros go first and the point after them: "120.00" becomes "120." and then "120". The
        // loop stops at the point at the latest, so the zero that belongs to 120 survives.
        while (expected.back() == '0') {
            expected.pop_back();
        }
        if (expected.back() == '.') {
            expected.pop_back();
        }
        QVERIFY2(r.criticalTempText == expected,
                 qPrintable(QStringLiteral("%1: shows %2, kelvin value gives %3")
                                .arg(QString::fromUtf8(Utf8(r.name)),
                                     QString::fromUtf8(Utf8(r.criticalTempText)),
                                     QString::fromStdString(expected))));
    }
}

// Each row gives the record's position as well as its data, so inserting or moving a record in the
// table means adjusting these numbers.
void GasTableTest::mended_records_carry_their_corrected_data_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("lower");
    QTest::addColumn<QByteArray>("critical");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("tc");
    // The published table held these records wrongly; docs/data-notes.md gives the sources.
    // 乙硅烷's mended A is guarded by its measured density in the reference data instead.
    QTest::newRow("chlorine exponent regained its lost digit")
        << 32 << QByteArray("氯") << QByteArray("-101.03") << QByteArray("144") << 0.566 << 0.27315
        << 0.2883 << 417.15;
    QTest::newRow("cyclobutane shows its critical temperature")
        << 41 << QByteArray("环丁烷") << QByteArray("-90.67") << QByteArray("186.78") << 0.26698
        << 0.29634 << 0.23814 << 459.93;
    QTest::newRow("dimethylamine has its own data, not difluoromethane's")
        << 60 << QByteArray("二甲胺") << QByteArray("-92.18") << QByteArray("164.05") << 0.24932
        << 0.27675 << 0.25623 << 437.2;
    QTest::newRow("chloroethane data under its own name")
        << 69 << QByteArray("氯乙烷") << QByteArray("-136.4") << QByteArray("187.2") << 0.32259
        << 0.27464 << 0.2314 << 460.35;
    QTest::newRow("ethylene shows its critical temperature")
        << 70 << QByteArray("乙烯") << QByteArray("-169.14") << QByteArray("9.21") << 0.21428
        << 0.28061 << 0.28571 << 282.36;
    QTest::newRow("perfluoropropane exponent and critical temperature")
        << 123 << QByteArray("全氟丙烷") << QByteArray("-147.69") << QByteArray("71.9") << 0.62735
        << 0.2724 << 0.27677 << 345.05;
    QTest::newRow("trichlorofluoromethane B is no copy of A")
        << 144 << QByteArray("氟三氯甲烷") << QByteArray("-111.11") << QByteArray("198.05")
        << 0.56082 << 0.27546 << 0.28571 << 471.2;
    QTest::newRow("vinyl chloride has the record of its own")
        << 153 << QByteArray("氯乙烯") << QByteArray("-153.79") << QByteArray("158.85") << 0.34897
        << 0.2707 << 0.2716 << 432.0;
}

void GasTableTest::mended_records_carry_their_corrected_data() {
    QFETCH(int, row);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, lower);
    QFETCH(QByteArray, critical);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, n);
    QFETCH(double, tc);
    // The record is reached by position, not through the lookup, so a record that moved shows up
    // as a wrong name. The highest row used is 153, below the size of 156 that the selector test
    // demands.
    const GasRecord& r = GasTable[static_cast<std::size_t>(row)];
    QCOMPARE(Utf8(r.name), name);
    QCOMPARE(Utf8(r.lowerLimitText), lower);
    QCOMPARE(Utf8(r.criticalTempText), critical);
    // Bit-exact, not QCOMPARE's fuzzy double comparison.
    QVERIFY((DensityCoefficients{r.coefA, r.coefB, r.exponentN, r.criticalTempK} ==
             DensityCoefficients{a, b, n, tc}));
}

// The APPLESS form runs the tests without creating an application object. The .moc include after
// it supplies the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(GasTableTest)
#include "tst_gas_table.moc"
