// At device pixel ratio 2 the window draws the @2x set: each picture must come out with ratio 2
// and the window-pixel size of its 1x twin. Runs with QT_SCALE_FACTOR=2.
#include <QGuiApplication>
#include <QPixmap>
#include <QtTest>

class TestAssetsHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void double_size_pictures_load_with_ratio_2_data();
    void double_size_pictures_load_with_ratio_2();
};

void TestAssetsHiDpi::initTestCase() {
    // Without the scale factor the test would prove nothing.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestAssetsHiDpi::double_size_pictures_load_with_ratio_2_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("logicalSize");
    QTest::newRow("skin") << "skin" << QSize(316, 444);
    QTest::newRow("Image1") << "Image1" << QSize(70, 46);
    QTest::newRow("Image2") << "Image2" << QSize(70, 47);
    QTest::newRow("Image3") << "Image3" << QSize(70, 46);
    QTest::newRow("Image7") << "Image7" << QSize(42, 36);
    QTest::newRow("Image8") << "Image8" << QSize(43, 36);
    QTest::newRow("Image9") << "Image9" << QSize(42, 36);
    QTest::newRow("Image13") << "Image13" << QSize(28, 23);
    QTest::newRow("Image14") << "Image14" << QSize(47, 50);
    QTest::newRow("Image15") << "Image15" << QSize(77, 62);
    QTest::newRow("Image16") << "Image16" << QSize(67, 62);
}

void TestAssetsHiDpi::double_size_pictures_load_with_ratio_2() {
    QFETCH(QString, name);
    QFETCH(QSize, logicalSize);
    const QPixmap pixmap(QStringLiteral(":/assets/%1@2x.png").arg(name));
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), logicalSize);
}

QTEST_MAIN(TestAssetsHiDpi)
#include "tst_assets_hidpi.moc"
