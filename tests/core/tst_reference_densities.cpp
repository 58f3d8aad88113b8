#include "core/gas_table.h"
#include "reference_data/reference_data.h"

#include <QtTest>
#include <cmath>
#include <fstream>
#include <sstream>

using namespace lgc;
using namespace lgc::reference;

namespace {
QString DataPath(const char* file) {
    return qEnvironmentVariable("LGC_TEST_DATA_DIR") + "/" + file;
}
} // namespace

// Published saturated liquid densities guard the hand-typed table against a slipped digit.
class ReferenceDensitiesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reference_rows_name_the_same_gas_as_the_table();
    void every_reference_point_is_within_five_percent();
    void accuracy_document_is_up_to_date();
    void malformed_csv_is_reported_with_its_line_data();
    void malformed_csv_is_reported_with_its_line();

private:
    std::vector<ReferencePoint> points_;
};

void ReferenceDensitiesTest::initTestCase() {
    std::ifstream in(DataPath("reference-densities.csv").toStdString());
    QVERIFY(in.good());
    points_ = ReadReferenceCsv(in);
    QCOMPARE(points_.size(), std::size_t{321});
}

void ReferenceDensitiesTest::reference_rows_name_the_same_gas_as_the_table() {
    for (const ReferencePoint& p : points_) {
        QVERIFY(p.row >= 0 && p.row < static_cast<int>(GasTable.size()));
        QCOMPARE(QString::fromStdString(p.name),
                 QString::fromUtf8(GasTable[static_cast<std::size_t>(p.row)].name.data(),
                                   static_cast<qsizetype>(
                                       GasTable[static_cast<std::size_t>(p.row)].name.size())));
    }
}

void ReferenceDensitiesTest::every_reference_point_is_within_five_percent() {
    QStringList failures;
    for (const ReferencePoint& p : points_) {
        const double d = RelativeDeviation(p);
        if (!(std::abs(d) <= 0.05)) {
            failures << QStringLiteral("row %1 %2 at %3 K: %4 %")
                            .arg(p.row)
                            .arg(QString::fromStdString(p.name))
                            .arg(p.temperatureK)
                            .arg(100 * d, 0, 'f', 2);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void ReferenceDensitiesTest::accuracy_document_is_up_to_date() {
    std::ifstream in(DataPath("../../docs/data-accuracy.md").toStdString(), std::ios::binary);
    QVERIFY2(in.good(), "docs/data-accuracy.md is missing");
    std::stringstream committed;
    committed << in.rdbuf();
    QVERIFY2(committed.str() == RenderAccuracyReport(points_),
             "docs/data-accuracy.md is stale: rerun lgc_data_accuracy");
}

void ReferenceDensitiesTest::malformed_csv_is_reported_with_its_line_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("message");
    const QByteArray header = "row,name,name_en,cas,temperature_K,density,source\n";
    QTest::newRow("too few fields") << header + "0,氮,Nitrogen,7727-37-9,77.35,0.8\n"
                                    << QByteArray("line 2: 6 fields");
    QTest::newRow("unclosed quote") << header + "0,氮,\"Nitrogen,x,77.35,0.8,s\n"
                                    << QByteArray("line 2: unclosed quote");
    QTest::newRow("decimal comma") << header + "0,氮,N,x,\"77,35\",0.8,s\n"
                                   << QByteArray("line 2: bad temperature");
}

void ReferenceDensitiesTest::malformed_csv_is_reported_with_its_line() {
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, message);
    std::istringstream in(csv.toStdString());
    try {
        ReadReferenceCsv(in);
        QFAIL("accepted a malformed file");
    } catch (const std::runtime_error& e) {
        QVERIFY2(QByteArray(e.what()).startsWith(message), e.what());
    }
}

QTEST_APPLESS_MAIN(ReferenceDensitiesTest)
#include "tst_reference_densities.moc"
