// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/published_layout.h"
#include "ui/platform/module1.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace lgc;

namespace {

// A strip that starts the drag from any button press, as the title bar does.
class DragStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        BeginWindowDrag(window(), event->button());
    }
};

// A frameless window with a drag strip along its top, as small as the fault needs.
struct DragFixture {
    QWidget window;
    DragStrip* strip = new DragStrip(&window);

    DragFixture() {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setFixedSize(lgc::published::WindowSize);
        strip->setGeometry(lgc::published::RectOf("Label13"));
        window.move(lgc::published::WindowPlace);
        window.show();
    }
    QWindow* Handle() const { return window.windowHandle(); }
    // Local position in the window of a global pointer position; the window moves meanwhile.
    QPoint Local(QPoint global) const { return Handle()->mapFromGlobal(global); }
};

} // namespace

class TestWindowDrag : public QObject {
    Q_OBJECT

private slots:
    void buttons_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::MouseButton>("otherButton");
        QTest::newRow("left, with a right click meanwhile") << Qt::LeftButton << Qt::RightButton;
        QTest::newRow("right, with a left click meanwhile") << Qt::RightButton << Qt::LeftButton;
        QTest::newRow("middle, with a left click meanwhile") << Qt::MiddleButton << Qt::LeftButton;
        QTest::newRow("extra button, with a middle click meanwhile")
            << Qt::ExtraButton1 << Qt::MiddleButton;
    }

    // The offscreen platform has no window manager, so the window is moved by hand: it follows
    // the pointer while the button is held and stops at that button's release only.
    void window_follows_the_pointer_until_that_button_is_released_data() { buttons_data(); }
    void window_follows_the_pointer_until_that_button_is_released() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::MouseButton, otherButton);
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.Handle()));
        const QPoint startWindow = f.window.pos();
        const QPoint press = f.Handle()->mapToGlobal(QPoint(40, 12));
        // The move measures from where the platform puts the pointer, and the offscreen
        // pointer does not follow synthetic events by itself.
        QCursor::setPos(press);

        QTest::mousePress(f.Handle(), button, {}, f.Local(press));
        QTest::mouseMove(f.Handle(), f.Local(press + QPoint(5, 3)));
        QCOMPARE(f.window.pos(), startWindow + QPoint(5, 3));
        QTest::mouseMove(f.Handle(), f.Local(press + QPoint(-120, 260)));
        QCOMPARE(f.window.pos(), startWindow + QPoint(-120, 260));

        // Another button pressed and released on the way neither ends nor restarts the move.
        QTest::mousePress(f.Handle(), otherButton, {}, f.Local(press + QPoint(-120, 260)));
        QTest::mouseRelease(f.Handle(), otherButton, {}, f.Local(press + QPoint(-120, 260)));
        QTest::mouseMove(f.Handle(), f.Local(press + QPoint(30, 40)));
        QCOMPARE(f.window.pos(), startWindow + QPoint(30, 40));

        QTest::mouseRelease(f.Handle(), button, {}, f.Local(press + QPoint(31, 42)));
        QCOMPARE(f.window.pos(), startWindow + QPoint(31, 42));
        QTest::mouseMove(f.Handle(), f.Local(press + QPoint(90, 90)));
        QCOMPARE(f.window.pos(), startWindow + QPoint(31, 42));
    }

    // Each drag starts from where the last one left the window.
    void a_second_drag_moves_on_from_the_new_place() {
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.Handle()));
        const QPoint startWindow = f.window.pos();
        for (int round = 1; round <= 2; ++round) {
            const QPoint press = f.Handle()->mapToGlobal(QPoint(200, 20));
            QCursor::setPos(press);
            QTest::mousePress(f.Handle(), Qt::RightButton, {}, f.Local(press));
            QTest::mouseMove(f.Handle(), f.Local(press + QPoint(10, -7)));
            QTest::mouseRelease(f.Handle(), Qt::RightButton, {}, f.Local(press + QPoint(10, -7)));
        }
        QCOMPARE(f.window.pos(), startWindow + QPoint(20, -14));
    }

    // A request without a pressed button has nothing to end it, so it must not start.
    void no_button_starts_no_move() {
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.Handle()));
        const QPoint startWindow = f.window.pos();
        BeginWindowDrag(&f.window, Qt::NoButton);
        QTest::mouseMove(f.Handle(), QPoint(100, 100));
        QTest::mouseMove(f.Handle(), QPoint(150, 170));
        QCOMPARE(f.window.pos(), startWindow);
    }
};

QTEST_MAIN(TestWindowDrag)
#include "tst_window_drag.moc"
