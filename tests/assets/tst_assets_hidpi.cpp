// SPDX-License-Identifier: GPL-3.0-or-later
// At device pixel ratio 2 the window draws the @2x set: each picture must come out with ratio 2
// and the window-pixel size of its 1x twin. Runs with QT_SCALE_FACTOR=2.
#include "tests/support/published_layout.h"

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
    QTest::newRow("skin") << "skin" << lgc::published::SkinSize;
    for (const lgc::published::Overlay& overlay : lgc::published::Overlays) {
        QTest::newRow(overlay.name) << overlay.name << overlay.rect.size();
    }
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
