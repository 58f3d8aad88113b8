// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"
#include "tests/support/utf8.h"

#include <QtTest>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <locale>

using namespace lgc;
using lgc::test::View;

namespace {

// The same cases run under the C locale and under one whose decimal mark is a comma. Windows
// names its locales its own way.
#ifdef Q_OS_WIN
const char* const Locales[] = {"C", "German_Germany.1252"};
#else
// The second name must be installed on the machine that runs the tests. Where it is missing, its
// rows fail with a message instead of being skipped.
const char* const Locales[] = {"C", "de_DE.UTF-8"};
#endif

// MinGW's C++ library knows no named locale but "C": on Windows the C run-time's alone changes.
void SetCxxLocale([[maybe_unused]] const char* name) {
#ifndef Q_OS_WIN
    // std::locale throws for a name it does not know, so this is called only after setlocale has
    // accepted the same name.
    std::locale::global(std::locale(name));
#endif
}

// Holds a locale for the length of one test row. The destructor also runs when a failed check
// returns early, so a comma locale does not leak into the following rows.
class LocaleScope {
public:
    // A null name only asks for the current locale. The answer is copied into a string because a
    // later setlocale call may overwrite the buffer it points to.
    explicit LocaleScope(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
        // setlocale returns null for an unknown name and leaves the locale as it was. The
        // constructor then skips the C++ locale and records the failure in ok_.
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
        if (ok_) {
            SetCxxLocale(name);
        }
    }
    ~LocaleScope() {
        std::setlocale(LC_ALL, saved_.c_str());
        std::locale::global(std::locale::classic());
    }
    // Must be checked before the real test. Without it a missing locale would let the comma rows
    // pass under the old locale, having tested nothing.
    bool Ok() const { return ok_; }

private:
    std::string saved_;
    bool ok_ = false;
};
} // namespace

// Tests reading and writing numbers as text: ParseTemperatureText alone, FormatFixed alone, and
// then ShortestFixed together with the parser. Each _data slot adds its cases once per locale and
// stores the locale's name in the row. The test slot itself sets the locale, through a
// LocaleScope, just before it calls the code under test.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void parsing_accepts_decimal_numbers_only_data();
    void parsing_accepts_decimal_numbers_only();
    void formatting_rounds_the_exact_binary_value_data();
    void formatting_rounds_the_exact_binary_value();
    void shortest_text_reads_back_as_the_value_typed_data();
    void shortest_text_reads_back_as_the_value_typed();
};

void NumberTextTest::parsing_accepts_decimal_numbers_only_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    // 1 << 20 is 1,048,576 zeros. Built once, they serve both as decimals that change nothing and
    // as integer digits that push the value beyond the range of a double.
    const QByteArray megabyteOfZeros(1 << 20, '0');
    struct Case {
        const char* what;
        QByteArray text;
        bool valid;
        double value;
    };
    // Out of range is not invalid: a 1 with a megabyte of zeros reads as infinity, and a 1 after
    // 400 decimal zeros reads as 0. Tabs, blanks and U+3000 are dropped at the ends, but a newline
    // is refused. The truncated UTF-8 case holds two bytes of a three-byte character. The
    // full-width colon is the code point right after the full-width nine, so it catches a digit
    // range that is one too wide. Invalid cases carry a 0 that is not compared.
    const Case cases[] = {
        {"start text", "-196.4", true, -196.4},
        {"integer", "20", true, 20.0},
        {"negative integer range text", "-214", true, -214.0},
        {"two decimals", "-80.75", true, -80.75},
        {"kelvin offset is the nearest double", "273.15", true, 273.15},
        {"zero", "0", true, 0.0},
        {"leading zeros", "00020.500", true, 20.5},
        {"leading plus", "+20", true, 20.0},
        {"point without decimals", "20.", true, 20.0},
        {"point without integer part", ".5", true, 0.5},
        {"negative point without integer part", "-.5", true, -0.5},
        {"blanks around", " \t20 ", true, 20.0},
        {"ideographic spaces around", "\u3000-5\u3000", true, -5.0},
        {"full-width digits and point", "\uFF12\uFF10\uFF0E\uFF15", true, 20.5},
        {"full-width minus", "\uFF0D\uFF11\uFF19\uFF16\uFF0E\uFF14", true, -196.4},
        {"full-width plus", "\uFF0B\uFF13", true, 3.0},
        {"minus sign U+2212", "\u221240", true, -40.0},
        {"more digits than a double holds", "3.14159265358979323846264338327950288", true,
         3.141592653589793},
        {"a megabyte of trailing zeros", "0.1" + megabyteOfZeros, true, 0.1},
        {"a megabyte of digits is infinitely hot", "1" + megabyteOfZeros, true, HUGE_VAL},
        {"too small for a double is zero", "0." + QByteArray(400, '0') + "1", true, 0.0},
        {"empty", "", false, 0},
        {"blanks only", " \u3000 ", false, 0},
        {"letters", "abc", false, 0},
        {"exponent", "1e3", false, 0},
        {"capital exponent", "1E3", false, 0},
        {"decimal comma", "1,5", false, 0},
        {"digit grouping", "1,000", false, 0},
        {"inner blank", "1 000", false, 0},
        {"blank after the sign", "- 1", false, 0},
        {"infinity", "inf", false, 0},
        {"not a number", "nan", false, 0},
        {"hexadecimal", "0x10", false, 0},
        {"two signs", "--1", false, 0},
        {"plus and minus", "+-1", false, 0},
        {"two points", "1.2.3", false, 0},
        {"point only", ".", false, 0},
        {"sign only", "-", false, 0},
        {"trailing sign", "1-", false, 0},
        {"unit typed", "20\u2103", false, 0},
        {"newline is no blank", "20\n", false, 0},
        {"embedded NUL", QByteArray("20\0", 3), false, 0},
        {"truncated UTF-8", "\xEF\xBC", false, 0},
        {"full-width colon", "\uFF1A", false, 0},
        {"Arabic-Indic digit", "\u0663", false, 0},
    };
    for (const char* locale : Locales) {
        // The locale goes in front of the case name, as in "C: zero", so a failure tells which
        // locale broke and row names stay distinct.
        for (const Case& c : cases) {
            QTest::addRow("%s: %s", locale, c.what)
                << QByteArray(locale) << c.text << c.valid << c.value;
        }
    }
}

void NumberTextTest::parsing_accepts_decimal_numbers_only() {
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    // The scope needs a name: an unnamed temporary would be destroyed at the end of this line, and
    // the parser would run under the old locale.
    const LocaleScope scope(locale.constData());
    QVERIFY2(scope.Ok(), "locale missing: scripts/setup-deps.sh generates it");
    const std::optional<double> parsed = ParseTemperatureText(View(text));
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        // Exact equality is meant, since QCOMPARE on doubles accepts close neighbours. The 17
        // digits in the message are enough to tell two different doubles apart.
        QVERIFY2(*parsed == value, qPrintable(QString::number(*parsed, 'g', 17)));
    }
}

void NumberTextTest::formatting_rounds_the_exact_binary_value_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("text");
    struct Case {
        const char* what;
        double value;
        int decimals;
        QByteArray text;
    };
    // Rounding goes by the stored binary value, not the decimal typed: 2.675 lies slightly below
    // the half and gives "2.67", while 0.0005 lies slightly above and gives "0.001". A value that
    // rounds to zero loses its minus sign, which printf would keep as "-0.000".
    const Case cases[] = {
        {"trailing zeros kept", 0.4, 3, "0.400"},
        {"rounds up", 0.8105849, 3, "0.811"},
        {"two decimals", 0.7784047, 2, "0.78"},
        {"above one", 2.95288, 3, "2.953"},
        {"zero", 0.0, 3, "0.000"},
        {"1.0005 is stored just below the half", 1.0005, 3, "1.000"},
        {"2.675 is stored just below the half", 2.675, 2, "2.67"},
        {"0.0005 is stored just above the half", 0.0005, 3, "0.001"},
        {"negative", -1.5, 2, "-1.50"},
        {"negative that rounds to zero reads as zero", -0.0001, 3, "0.000"},
        {"smallest subnormal", 5e-324, 3, "0.000"},
        {"large values never in exponent form", 1e20, 3, "100000000000000000000.000"},
        {"no decimals", 7.6, 0, "8"},
        {"negative decimals count as none", 7.6, -2, "8"},
    };
    for (const char* locale : Locales) {
        for (const Case& c : cases) {
            QTest::addRow("%s: %s", locale, c.what)
                << QByteArray(locale) << c.value << c.decimals << c.text;
        }
        // Stands apart from the table because its expected text is computed. DBL_MAX has 309
        // digits before the point, so a short fixed buffer could not hold the result.
        QTest::addRow("%s: largest double in full", locale)
            << QByteArray(locale) << DBL_MAX << 3
            << QByteArray::number(DBL_MAX, 'f', 3); // QByteArray formats without the C locale
    }
}

void NumberTextTest::formatting_rounds_the_exact_binary_value() {
    QFETCH(QByteArray, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, text);
    const LocaleScope scope(locale.constData());
    QVERIFY2(scope.Ok(), "locale missing: scripts/setup-deps.sh generates it");
    const std::string formatted = FormatFixed(value, decimals);
    QCOMPARE(QByteArray::fromStdString(formatted), text);
}

void NumberTextTest::shortest_text_reads_back_as_the_value_typed_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("text");
    struct Case {
        const char* what;
        QByteArray typed;
        QByteArray text;
    };
    // The expected text is the plain form of the number: no plus, no needless zeros, a digit
    // before the point, and no minus on zero. The last case is 5e-324 written out, with 323 zeros
    // after the point, and must not turn into exponent form.
    const Case cases[] = {
        {"an integer", "20", "20"},
        {"full-width digits", "２０", "20"},
        {"blanks around it", " 20\t", "20"},
        {"an ideographic space",
         "\u3000"
         "20",
         "20"},
        {"full-width sign, digits and point", "－１９６．４", "-196.4"},
        {"U+2212 minus",
         "\u2212"
         "5",
         "-5"},
        {"a trailing zero", "20.50", "20.5"},
        {"a bare point", "20.", "20"},
        {"no digit before the point", ".5", "0.5"},
        {"an explicit plus", "+7", "7"},
        {"minus zero", "-0", "0"},
        {"absolute zero", "-273.15", "-273.15"},
        {"a tenth, which binary cannot hold", "0.1", "0.1"},
        {"the smallest double in full", "0." + QByteArray(323, '0') + "5",
         "0." + QByteArray(323, '0') + "5"},
    };
    for (const char* locale : Locales) {
        for (const Case& c : cases) {
            QTest::addRow("%s: %s", locale, c.what) << QByteArray(locale) << c.typed << c.text;
        }
    }
}

void NumberTextTest::shortest_text_reads_back_as_the_value_typed() {
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, text);
    const LocaleScope scope(locale.constData());
    QVERIFY2(scope.Ok(), "locale missing: scripts/setup-deps.sh generates it");
    // The typed text goes through the parser first, so the formatter sees the double a user's
    // input would produce.
    const std::optional<double> value = ParseTemperatureText(View(typed));
    QVERIFY(value.has_value());
    const std::string shortest = ShortestFixed(*value);
    QCOMPARE(QByteArray::fromStdString(shortest), text);
    // Reading the short text back must give the same double. The optionals are compared whole, so
    // text that the parser refuses fails too. Minus zero passes because -0.0 equals 0.0.
    QCOMPARE(ParseTemperatureText(shortest), value);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
