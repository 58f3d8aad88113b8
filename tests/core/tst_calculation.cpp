// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "tests/support/utf8.h"

#include <QtTest>
#include <cmath>

using namespace lgc;
using lgc::test::Utf8;
using lgc::test::View;

// Checks the calculation at two levels: from the texts a user enters to the texts shown, and from
// plain numbers to unrounded density and filling coefficient. The text level also fixes which
// outcome wins when several apply, and the numeric level uses made-up coefficients where the
// built-in ones cannot reach a case. A last pass takes every gas of the table to its critical
// temperature and just past it. The metatype declarations let outcomes and coefficients be used as
// columns of test data.
Q_DECLARE_METATYPE(lgc::CalculationOutcome)
Q_DECLARE_METATYPE(lgc::DensityCoefficients)

namespace {

// A name not found ends the whole run at once: it is a mistake in the test's own data and should
// not look like a wrong density.
DensityCoefficients CoefficientsOf(const char* name) {
    const auto c = FindDensityCoefficients(name);
    if (!c) {
        qFatal("no gas %s", name);
    }
    return *c;
}
} // namespace

// Names and temperatures are kept as UTF-8 bytes in the tables and passed on as views, so the
// calculation sees exactly the bytes written here, including trailing blanks.
class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    void results_follow_the_outcome_rules_data();
    void results_follow_the_outcome_rules();
    void density_and_filling_match_the_worked_examples_data();
    void density_and_filling_match_the_worked_examples();
    void base_zero_gives_coefficient_a_exactly();
    void a_density_that_is_no_finite_number_is_reported_data();
    void a_density_that_is_no_finite_number_is_reported();
    void every_gas_computes_at_its_shown_critical_temperature_and_fails_just_above();
};

// The rows together fix an order of precedence: an empty lower limit comes first, then a bad
// temperature, then an unknown gas, then a temperature above the critical one. Whatever is not
// computed must leave both result texts empty.
void CalculationTest::results_follow_the_outcome_rules_data() {
    QTest::addColumn<QByteArray>("gas");
    QTest::addColumn<QByteArray>("temperature");
    QTest::addColumn<QByteArray>("lowerLimit");
    QTest::addColumn<CalculationOutcome>("outcome");
    QTest::addColumn<QByteArray>("density");
    QTest::addColumn<QByteArray>("filling");
    using O = CalculationOutcome;

    // Worked examples.
    QTest::newRow("nitrogen at its start temperature")
        << QByteArray("氮") << QByteArray("-196.4") << QByteArray("-210") << O::Computed
        << QByteArray("0.811") << QByteArray("0.78");
    // The unrounded values are 0.399884 and 0.384009; with three decimals the density becomes
    // 0.400, and its zeros must not be dropped.
    QTest::newRow("acetylene at 20, trailing zero kept")
        << QByteArray("乙炔") << QByteArray("20") << QByteArray("-80.75") << O::Computed
        << QByteArray("0.400") << QByteArray("0.38");
    QTest::newRow("propane at 20")
        << QByteArray("丙烷") << QByteArray("20") << QByteArray("-187.69") << O::Computed
        << QByteArray("0.501") << QByteArray("0.48");
    QTest::newRow("carbon dioxide at 0")
        << QByteArray("二氧化碳") << QByteArray("0") << QByteArray("-56.57") << O::Computed
        << QByteArray("0.926") << QByteArray("0.89");
    QTest::newRow("xenon, density above 1")
        << QByteArray("氙") << QByteArray("-108") << QByteArray("-111.79") << O::Computed
        << QByteArray("2.953") << QByteArray("2.84");
    QTest::newRow("hydrogen, density below 0.1")
        << QByteArray("氢") << QByteArray("-253") << QByteArray("-259.2") << O::Computed
        << QByteArray("0.071") << QByteArray("0.07");

    // Edge cases of the correlation.
    QTest::newRow("base exactly zero at the critical temperature")
        << QByteArray("乙炔") << QByteArray("35.17") << QByteArray("-80.75") << O::Computed
        << QByteArray("0.230") << QByteArray("0.22");
    // At 0 K the base is 1, and 1 raised to any power stays 1, so the density is A times B to the
    // power -1.
    QTest::newRow("absolute zero gives A over B")
        << QByteArray("丙烷") << QByteArray("-273.15") << QByteArray("-187.69") << O::Computed
        << QByteArray("0.798") << QByteArray("0.77");
    QTest::newRow("below the shown lower limit still computes")
        << QByteArray("氮") << QByteArray("-250") << QByteArray("-210") << O::Computed
        << QByteArray("1.019") << QByteArray("0.98");
    QTest::newRow("a hundredth above the critical temperature")
        << QByteArray("乙炔") << QByteArray("35.18") << QByteArray("-80.75") << O::AboveCritical
        << QByteArray() << QByteArray();
    // A one with 400 zeros exceeds the largest double, about 1.8e308. It is still a well-formed
    // number, so it counts as too hot and not as unreadable.
    QTest::newRow("a temperature too large for a double is above critical")
        << QByteArray("氮") << QByteArray("1" + QByteArray(400, '0')) << QByteArray("-210")
        << O::AboveCritical << QByteArray() << QByteArray();

    // Below absolute zero: no temperature, whatever the gas.
    QTest::newRow("below 0 K is a bad temperature")
        << QByteArray("乙炔") << QByteArray("-300") << QByteArray("-80.75") << O::BadTemperature
        << QByteArray() << QByteArray();
    // Differs from the limit only in the thirteenth decimal, so a comparison with any tolerance or
    // rounding would let it through.
    QTest::newRow("the nearest double below -273.15 is a bad temperature")
        << QByteArray("丙烷") << QByteArray("-273.1500000000001") << QByteArray("-187.69")
        << O::BadTemperature << QByteArray() << QByteArray();
    QTest::newRow("far below 0 K, where the density would overflow")
        << QByteArray("氮") << QByteArray("-1000000000000") << QByteArray("-210")
        << O::BadTemperature << QByteArray() << QByteArray();
    QTest::newRow("a temperature too negative for a double is a bad temperature")
        << QByteArray("氮") << QByteArray("-1" + QByteArray(400, '0')) << QByteArray("-210")
        << O::BadTemperature << QByteArray() << QByteArray();
    QTest::newRow("below 0 K beats an unknown gas")
        << QByteArray("unknown") << QByteArray("-300") << QByteArray("-210") << O::BadTemperature
        << QByteArray() << QByteArray();
    QTest::newRow("an empty lower limit beats below 0 K")
        << QByteArray("乙炔") << QByteArray("-300") << QByteArray() << O::NoRange << QByteArray()
        << QByteArray();

    // The gate and the precedence of the outcomes.
    QTest::newRow("empty lower limit clears whatever the gas")
        << QByteArray("氮") << QByteArray("-196.4") << QByteArray() << O::NoRange << QByteArray()
        << QByteArray();
    QTest::newRow("empty lower limit beats a bad temperature")
        << QByteArray("氮") << QByteArray() << QByteArray() << O::NoRange << QByteArray()
        << QByteArray();
    QTest::newRow("empty lower limit beats an unknown gas")
        << QByteArray("unknown") << QByteArray("abc") << QByteArray() << O::NoRange << QByteArray()
        << QByteArray();
    // The limit given belongs to nitrogen while the gas is propane; only its being non-empty
    // matters, and the result is that of the propane row above.
    QTest::newRow("a stale lower limit of another gas opens the gate")
        << QByteArray("丙烷") << QByteArray("20") << QByteArray("-210") << O::Computed
        << QByteArray("0.501") << QByteArray("0.48");
    QTest::newRow("the lower limit is not parsed, any text opens the gate")
        << QByteArray("丙烷") << QByteArray("20") << QByteArray("x") << O::Computed
        << QByteArray("0.501") << QByteArray("0.48");
    QTest::newRow("empty temperature") << QByteArray("氮") << QByteArray() << QByteArray("-210")
                                       << O::BadTemperature << QByteArray() << QByteArray();
    QTest::newRow("bad temperature beats an unknown gas")
        << QByteArray("unknown") << QByteArray("2o") << QByteArray("-210") << O::BadTemperature
        << QByteArray() << QByteArray();
    // The name ends in a blank. Names are compared as they stand, so this is not nitrogen.
    QTest::newRow("unknown gas behind a stale gate")
        << QByteArray("氮 ") << QByteArray("20") << QByteArray("-210") << O::NoCoefficients
        << QByteArray() << QByteArray();
    QTest::newRow("unknown gas beats a temperature above critical")
        << QByteArray("nitrogen") << QByteArray("1000") << QByteArray("-210") << O::NoCoefficients
        << QByteArray() << QByteArray();
}

void CalculationTest::results_follow_the_outcome_rules() {
    QFETCH(QByteArray, gas);
    QFETCH(QByteArray, temperature);
    QFETCH(QByteArray, lowerLimit);
    QFETCH(CalculationOutcome, outcome);
    QFETCH(QByteArray, density);
    QFETCH(QByteArray, filling);
    // The views point into the fetched byte arrays, which live until the end of the function.
    const CalculationResult r = CalculateResults(View(gas), View(temperature), View(lowerLimit));
    QCOMPARE(r.outcome, outcome);
    // For outcomes without a result the expected value is a null byte array, which compares equal
    // to an empty one.
    QCOMPARE(Utf8(r.densityText), density);
    QCOMPARE(Utf8(r.fillingCoefficientText), filling);
}

// In each row the filling coefficient is 0.9603 times the density, for propane 0.501047 x 0.9603 =
// 0.481155. The tolerance is half a unit of the last decimal given: 5e-8 for seven decimals, 5e-7
// for six.
void CalculationTest::density_and_filling_match_the_worked_examples_data() {
    QTest::addColumn<QByteArray>("gas");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("filling");
    QTest::addColumn<double>("tolerance");
    // Step by step: T 76.75, q 0.6086439, base 0.3913561, p 0.7600240, x 2.5976122.
    QTest::newRow("nitrogen, seven decimals")
        << QByteArray("氮") << -196.4 << 0.8105849 << 0.7784047 << 5e-8;
    QTest::newRow("acetylene") << QByteArray("乙炔") << 20.0 << 0.399884 << 0.384009 << 5e-7;
    QTest::newRow("propane") << QByteArray("丙烷") << 20.0 << 0.501047 << 0.481155 << 5e-7;
    QTest::newRow("carbon dioxide")
        << QByteArray("二氧化碳") << 0.0 << 0.925914 << 0.889155 << 5e-7;
    QTest::newRow("xenon") << QByteArray("氙") << -108.0 << 2.952880 << 2.835651 << 5e-7;
    QTest::newRow("hydrogen") << QByteArray("氢") << -253.0 << 0.070769 << 0.067959 << 5e-7;
    QTest::newRow("propane at absolute zero")
        << QByteArray("丙烷") << -273.15 << 0.798407 << 0.766710 << 5e-7;
}

void CalculationTest::density_and_filling_match_the_worked_examples() {
    QFETCH(QByteArray, gas);
    QFETCH(double, celsius);
    QFETCH(double, density);
    QFETCH(double, filling);
    QFETCH(double, tolerance);
    const DensityResult r = CalculateDensity(CoefficientsOf(gas.constData()), celsius);
    QCOMPARE(r.outcome, CalculationOutcome::Computed);
    // On failure the value is printed with 17 significant digits, enough to identify a double
    // exactly.
    QVERIFY2(std::abs(r.density - density) < tolerance,
             qPrintable(QString::number(r.density, 'g', 17)));
    const double f = FillingCoefficient(r.density);
    QVERIFY2(std::abs(f - filling) < tolerance, qPrintable(QString::number(f, 'g', 17)));
}

void CalculationTest::base_zero_gives_coefficient_a_exactly() {
    const DensityCoefficients c = CoefficientsOf("乙炔");
    const DensityResult r = CalculateDensity(c, 35.17);
    QCOMPARE(r.outcome, CalculationOutcome::Computed);
    // Compared with == on purpose, since QCOMPARE allows doubles a small difference. With a base
    // of exactly zero the exponent is zero, B to that power is exactly 1, and A comes through
    // unchanged. This needs 35.17 °C to convert to the very kelvin value stored for the gas.
    QVERIFY(r.density == c.coefA);
}

// The built-in data cannot give such a density from a temperature of 0 K or more, so these
// coefficients are made up to reach the check.
void CalculationTest::a_density_that_is_no_finite_number_is_reported_data() {
    QTest::addColumn<DensityCoefficients>("coefficients");
    QTest::addColumn<double>("celsius");
    QTest::newRow("B of zero: its negative power is infinite")
        << DensityCoefficients{0.3, 0.0, 0.29, 300.0} << -273.15;
    // At absolute zero the density is A / B = 1e308 / 0.25 = 4e308, more than a double can hold.
    QTest::newRow("A times the power beyond the largest double")
        << DensityCoefficients{1e308, 0.25, 0.29, 300.0} << -273.15;
    // Needs a temperature above absolute zero. At 0 K the exponent would be -1 and the power a
    // finite -4; at 0 °C it is about -0.5, and a negative number has no real power of that kind.
    QTest::newRow("negative B: its fractional power is not a number")
        << DensityCoefficients{0.3, -0.25, 0.29, 300.0} << 0.0;
}

void CalculationTest::a_density_that_is_no_finite_number_is_reported() {
    QFETCH(DensityCoefficients, coefficients);
    QFETCH(double, celsius);
    const DensityResult r = CalculateDensity(coefficients, celsius);
    QCOMPARE(r.outcome, CalculationOutcome::NotFinite);
}

void CalculationTest::every_gas_computes_at_its_shown_critical_temperature_and_fails_just_above() {
    for (const GasRecord& gas : GasTable) {
        const QString name = QString::fromUtf8(Utf8(gas.name));
        // Uses the table's own texts, so it also shows that they can be read back as input and
        // that the displayed critical temperature is not rounded up past the one computed with.
        const CalculationResult at =
            CalculateResults(gas.name, gas.criticalTempText, gas.lowerLimitText);
        QVERIFY2(at.outcome == CalculationOutcome::Computed, qPrintable(name));
        // Text that cannot be read becomes -1, which then falls below the lower bound. The 0.0005
        // in both bounds is half a unit of the third decimal, the most that rounding the text can
        // shift it.
        const double density = ParseTemperatureText(at.densityText).value_or(-1.0);
        // At or just below the critical point the density is A, give or take the last digit;
        // 环氧丙烷 shows a critical temperature 0.25 K below its kelvin value.
        QVERIFY2(gas.name == "环氧丙烷" ||
                     (density >= gas.coefA - 0.0005 && density <= gas.coefA * 1.002 + 0.0005),
                 qPrintable(name + ": " + QString::fromStdString(at.densityText)));

        // Starts from the kelvin value and not from the displayed text: for the gas whose display
        // lies 0.25 K lower, a hundredth above the text would still be below critical. For
        // acetylene this gives 35.18.
        const std::string above = FormatFixed(gas.criticalTempK + 0.01 - 273.15, 2);
        const CalculationResult r = CalculateResults(gas.name, above, gas.lowerLimitText);
        QVERIFY2(r.outcome == CalculationOutcome::AboveCritical,
                 qPrintable(name + " at " + QString::fromStdString(above)));
        QVERIFY(r.densityText.empty() && r.fillingCoefficientText.empty());
    }
}

// No application object is created, because the calculation needs neither an event loop nor a
// desktop.
QTEST_APPLESS_MAIN(CalculationTest)
#include "tst_calculation.moc"
