// SPDX-License-Identifier: GPL-3.0-or-later
// The link hot spots open their pages, the drag strip moves the window with any button, and
// neither touches the fields.

#include "tests/support/url_recorder.h"
#include "tests/ui/window_fixture.h"
#include "ui/platform/web_links.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QWindow>
#include <QtTest>

using namespace lgc::test;

// Sends simulated clicks, drags and accessible presses to a real window and compares the addresses
// a recorder caught, the window's position and the labels' texts with what is expected. Qt Test
// runs init and cleanup around each test function and around each row of its _data function, so a
// recorded list starts empty and a moved window is not handed on. Where a link must leave the
// fields alone, the range is filled first, so that a change would show.
class WindowLinksTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        w = std::make_unique<WindowFixture>();
        links = std::make_unique<UrlRecorder>();
    }
    // Both are dropped here, not by the next assignment in init, which would build a second window
    // while the old one still stood. The recorder goes first, the reverse of the order in which
    // init made them.
    void cleanup() {
        links.reset();
        w.reset();
    }

    void a_click_on_a_link_opens_its_page_data() {
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("partner logo 1") << at::Partner1 << lgc::PartnerUrl1();
        QTest::newRow("partner logo 2") << at::Partner2 << lgc::PartnerUrl2();
        QTest::newRow("partner logo 3") << at::Partner3 << lgc::PartnerUrl3();
        QTest::newRow("the avatar") << at::Avatar << lgc::AuthorPageUrl();
    }

    void a_click_on_a_link_opens_its_page() {
        QFETCH(QPoint, hotSpot);
        QFETCH(QUrl, page);
        // With a listed gas named, the move over the bare skin fills the range, so the click has a
        // shown text that it could disturb; no calculation ran, so Label3 must stay empty.
        w->TypeGasName(QStringLiteral("丙烷"));
        w->Move(at::BareSkin);
        w->Click(hotSpot);
        QCOMPARE(links->opened, QList<QUrl>{page});
        // Nothing else happens: the fields stay as they were.
        QCOMPARE(w->Label("Label1")->text(), QStringLiteral("-187.69"));
        QCOMPARE(w->Label("Label3")->text(), QString());
        // Each click opens the page anew.
        w->Click(hotSpot + QPoint(1, 1));
        QCOMPARE(links->opened, (QList<QUrl>{page, page}));
    }

    void only_a_whole_left_click_inside_opens_a_page_data() {
        QTest::addColumn<Path>("path");
        QTest::newRow("released outside the hot spot")
            << Path{PressAt(at::Partner1), MoveTo(at::BareSkin), ReleaseAt(at::BareSkin)};
        QTest::newRow("a right click") << Path{RightClickAt(at::Partner2)};
        QTest::newRow("pressed elsewhere, released on the hot spot")
            << Path{PressAt(at::BareSkin), MoveTo(at::Partner3), ReleaseAt(at::Partner3)};
        // The avatar is entered first because its picture takes the pointer at this point only
        // while lit; the click is whole, yet on the picture and not on the hot spot.
        QTest::newRow("a click on the avatar's glow beside the hot spot")
            << Path{MoveTo(at::Avatar), ClickAt(at::Image14OutsideLabel11)};
    }

    void only_a_whole_left_click_inside_opens_a_page() {
        QFETCH(Path, path);
        w->Run(path);
        QCOMPARE(links->opened, QList<QUrl>{});
    }

    // On a desktop without a window manager the window follows the pointer by hand.
    void a_press_of_any_button_on_the_drag_strip_moves_the_window_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void a_press_of_any_button_on_the_drag_strip_moves_the_window() {
        QFETCH(Qt::MouseButton, button);
        QWindow* handle = w->Form().windowHandle();
        const QPoint start = w->Form().pos();
        const QPoint press = handle->mapToGlobal(at::DragStrip);
        // The offscreen platform's cursor does not follow simulated events by itself.
        QCursor::setPos(press);
        w->Press(at::DragStrip, button);
        // Both points are fixed on the screen and mapped into the window at the moment of sending.
        // If the strip is pressed at p, the move goes to p + (20, 10); once the window has
        // followed by that much, the same screen point maps back to p for the release.
        QTest::mouseMove(handle, handle->mapFromGlobal(press + QPoint(20, 10)));
        QTest::mouseRelease(handle, button, {}, handle->mapFromGlobal(press + QPoint(20, 10)));
        QCOMPARE(w->Form().pos(), start + QPoint(20, 10));
        QCOMPARE(w->VisibleOverlays(), QStringList{});
    }

    void a_press_outside_the_drag_strip_moves_nothing_data() {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("the title bar gap") << at::TitleBarGap;
        QTest::newRow("the bare skin") << at::BareSkin;
        QTest::newRow("the magnifier") << at::Magnifier;
    }

    void a_press_outside_the_drag_strip_moves_nothing() {
        QFETCH(QPoint, at);
        const QPoint start = w->Form().pos();
        // The right button moves the window from the drag strip too, so the place alone must
        // explain why nothing moves here.
        w->Press(at, Qt::RightButton);
        QTest::mouseMove(w->Form().windowHandle(), at + QPoint(20, 10));
        w->Release(at + QPoint(20, 10), Qt::RightButton);
        QCOMPARE(w->Form().pos(), start);
    }

    // A screen reader presses the hot spots as a click would.
    void assistive_technology_presses_a_hot_spot_like_a_click() {
        QAccessibleInterface* partner = QAccessible::queryAccessibleInterface(w->Label("Label5"));
        QVERIFY(partner != nullptr && partner->actionInterface() != nullptr);
        partner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(links->opened, QList<QUrl>{lgc::PartnerUrl2()});

        w->TypeGasName(QStringLiteral("丙烷"));
        w->Move(at::BareSkin);
        w->TemperatureBox()->setText(QStringLiteral("20"));
        QAccessibleInterface* calculate =
            QAccessible::queryAccessibleInterface(w->Label("Label12"));
        // No pointer goes to the magnifier here: the press alone has to start the calculation,
        // which needs the range filled by the move above and the temperature 20.
        calculate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w->Label("Label3")->text(), QStringLiteral("0.501"));
        QCOMPARE(calculate->text(QAccessible::Name), QStringLiteral("计算"));
        QAccessibleInterface* density = QAccessible::queryAccessibleInterface(w->Label("Label3"));
        QCOMPARE(density->text(QAccessible::Value), QStringLiteral("0.501"));
    }

private:
    std::unique_ptr<WindowFixture> w;
    std::unique_ptr<UrlRecorder> links;
};

LGC_WINDOW_TEST_MAIN(WindowLinksTest)
#include "tst_window_links.moc"
