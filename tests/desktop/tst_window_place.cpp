// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: at its fixed place wherever its title strip is on the screen, else
// moved just far enough onto the screen's available area to be reached and dragged.

#include "tests/support/published_layout.h"
#include "ui/form1.h"
#include "ui/platform/window_place.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace lgc;
namespace published = lgc::published;

namespace {
constexpr QPoint FixedPlace = published::WindowPlace;
constexpr QSize WindowSize = published::WindowSize;
const QRect TitleStrip = published::RectOf("Label13");
} // namespace

class TestWindowPlace : public QObject {
    Q_OBJECT

private slots:
    void place_on_an_area_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("a large screen: the fixed place") << QRect(0, 0, 1280, 1024) << FixedPlace;
        QTest::newRow("the strip fits, the bottom of the window not: still the fixed place")
            << QRect(0, 0, 800, 500) << FixedPlace;
        QTest::newRow("the strip one pixel too wide: pushed left the least, to the right edge")
            << QRect(0, 0, 733, 600) << QPoint(733 - 316, 140);
        QTest::newRow("400 x 300: fully across, and at the top as the window is taller")
            << QRect(0, 0, 400, 300) << QPoint(84, 0);
        QTest::newRow("a panel along the top: below it")
            << QRect(0, 30, 400, 270) << QPoint(84, 30);
        QTest::newRow("the area begins right of the fixed place: to its left edge")
            << QRect(600, 0, 800, 600) << QPoint(600, 140);
        QTest::newRow("the area ends above the strip: pulled up the least")
            << QRect(0, 0, 1280, 150) << QPoint(477, 0);
        QTest::newRow("narrower than the window: its left edge on the area's")
            << QRect(50, 0, 280, 1000) << QPoint(50, 140);
        QTest::newRow("no area known: the fixed place") << QRect() << FixedPlace;
    }
    void place_on_an_area() {
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceOnArea(FixedPlace, WindowSize, TitleStrip, available), place);
    }

    // The window itself, on the screen the test runs on (a small and a large one are set up
    // for it): the strip lies on the available area, and the fixed place holds where it can.
    void the_window_opens_with_its_title_strip_on_the_screen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY2(available.contains(TitleStrip.translated(form.pos())),
                 qPrintable(QStringLiteral("window at %1,%2 on %3 x %4")
                                .arg(form.pos().x())
                                .arg(form.pos().y())
                                .arg(available.width())
                                .arg(available.height())));
        if (available.size() == QSize(400, 300))
            QCOMPARE(form.pos(), QPoint(84, 0));
        else if (available.contains(TitleStrip.translated(FixedPlace)))
            QCOMPARE(form.pos(), FixedPlace);
        else
            QFAIL("the test knows no place for this screen");
    }
};

QTEST_MAIN(TestWindowPlace)
#include "tst_window_place.moc"
