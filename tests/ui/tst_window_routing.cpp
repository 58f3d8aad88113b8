// SPDX-License-Identifier: GPL-3.0-or-later
// Where pointer movement goes: to the front-most visible item under the pointer, and to the
// window itself, which refreshes the range and puts the lights out, only over the bare skin.

#include "tests/ui/window_fixture.h"

#include <QApplication>
#include <QtTest>

using namespace lgc::test;

// Places the pointer at chosen points of the window and tells from two traces where a move went:
// the highlight pictures left visible, and the range labels, which change when the move reaches
// the window itself. The tests name a listed gas without moving the pointer, so the labels stay
// empty until a refresh happens and then show that gas's numbers. A lit picture takes moves that
// its place would pass to the skin while hidden, so earlier moves matter. Every test and row
// starts with a window of its own.
class WindowRoutingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { w = std::make_unique<WindowFixture>(); }
    void cleanup() { w.reset(); }

    void a_move_reaches_the_item_under_the_pointer_data() {
        QTest::addColumn<Path>("before");
        QTest::addColumn<QPoint>("target");
        // False means that the labels stay empty although a listed gas is named by then, which is
        // how a move kept by an item is recognised.
        QTest::addColumn<bool>("refreshesRange");
        QTest::addColumn<QStringList>("shownAfter");

        QTest::newRow("the bare skin refreshes the range")
            << Path{} << at::BareSkin << true << QStringList{};
        QTest::newRow("the title bar between drag strip and close mark is bare skin")
            << Path{} << at::TitleBarGap << true << QStringList{};
        // This point appears again further down with the avatar entered first: hidden, Image14
        // lets the move through to the skin; lit, it keeps it.
        QTest::newRow("a hidden picture does not count, its place is bare skin")
            << Path{} << at::Image14OutsideLabel11 << true << QStringList{};
        QTest::newRow("the emblem frame without an enlarged logo is bare skin")
            << Path{} << at::EmblemFrame << true << QStringList{};

        QTest::newRow("the lower-limit field keeps the pointer")
            << Path{} << at::LowerLimitField << false << QStringList{};
        QTest::newRow("the critical-temperature field keeps the pointer")
            << Path{} << at::CriticalTempField << false << QStringList{};
        QTest::newRow("the density field keeps the pointer")
            << Path{} << at::DensityField << false << QStringList{};
        QTest::newRow("the filling-coefficient field keeps the pointer")
            << Path{} << at::FillingField << false << QStringList{};
        QTest::newRow("the drag strip keeps the pointer")
            << Path{} << at::DragStrip + QPoint(7, 3) << false << QStringList{};
        QTest::newRow("the selector's text keeps the pointer")
            << Path{} << at::SelectorText << false << QStringList{};
        QTest::newRow("the selector's arrow keeps the pointer")
            << Path{} << at::SelectorArrow << false << QStringList{};
        QTest::newRow("the temperature box keeps the pointer")
            << Path{} << at::TemperatureBox << false << QStringList{};

        QTest::newRow("partner logo 1 lights the enlarged and the small logo")
            << Path{} << at::Partner1 << false << QStringList{"Image1", "Image7"};
        QTest::newRow("partner logo 2 lights the enlarged and the small logo")
            << Path{} << at::Partner2 << false << QStringList{"Image2", "Image8"};
        QTest::newRow("partner logo 3 lights the enlarged and the small logo")
            << Path{} << at::Partner3 << false << QStringList{"Image3", "Image9"};
        QTest::newRow("the close mark lights")
            << Path{} << at::CloseMark << false << QStringList{"Image13"};
        QTest::newRow("the avatar lights")
            << Path{} << at::Avatar << false << QStringList{"Image14"};
        QTest::newRow("the magnifier lights with its hover picture")
            << Path{} << at::Magnifier << false << QStringList{"Image15"};

        QTest::newRow("a shown picture keeps the pointer beyond its hot spot")
            << Path{MoveTo(at::Avatar)} << at::Image14OutsideLabel11 << false
            << QStringList{"Image14"};
        QTest::newRow("the shown close light covers the end of the title bar gap")
            << Path{MoveTo(at::CloseMark)} << at::Image13OutsideLabel10 << false
            << QStringList{"Image13"};
        // Two items are entered in turn so that lights are on when the pointer reaches the skin;
        // the empty list then means that no picture of either is left.
        QTest::newRow("the bare skin puts out the lights and refreshes")
            << Path{MoveTo(at::Avatar), MoveTo(at::Partner1)} << at::BareSkin << true
            << QStringList{};
    }

    void a_move_reaches_the_item_under_the_pointer() {
        QFETCH(Path, before);
        QFETCH(QPoint, target);
        QFETCH(bool, refreshesRange);
        QFETCH(QStringList, shownAfter);

        w->Run(before);
        // Named only now, so that a refresh can have come from the last move alone.
        w->Combo()->setEditText(QStringLiteral("乙炔"));
        w->Move(target);

        QCOMPARE(w->Label("Label1")->text(), refreshesRange ? QStringLiteral("-80.75") : "");
        QCOMPARE(w->Label("Label2")->text(), refreshesRange ? QStringLiteral("35.17") : "");
        // Lists compare in order, so a row must give the names in the order VisibleOverlays
        // returns them, as in Image1 before Image7.
        QCOMPARE(w->VisibleOverlays(), shownAfter);
    }

    // A drag that starts in an input control stays with it, even across the bare skin.
    void a_drag_from_an_input_control_never_reaches_the_window_data() {
        QTest::addColumn<QPoint>("start");
        QTest::newRow("from the temperature box") << at::TemperatureBox;
        QTest::newRow("from the selector's text") << at::SelectorText;
        // Qt offers a press that a control ignores to its parent, so here the window could come to
        // own the drag; the point is given in window coordinates.
        QTest::newRow("from the selector's frame, which leaves the press unused") << QPoint(9, 153);
    }

    void a_drag_from_an_input_control_never_reaches_the_window() {
        QFETCH(QPoint, start);
        // Named before the drag, so that a single refresh on the way would fill Label1 with
        // -80.75.
        w->Combo()->setEditText(QStringLiteral("乙炔"));
        w->Move(start);
        w->Press(start);
        QTest::mouseMove(w->Form().windowHandle(), at::BareSkin);
        QTest::mouseMove(w->Form().windowHandle(), at::BareSkinElsewhere);
        w->Release(at::BareSkinElsewhere);
        QCOMPARE(w->Label("Label1")->text(), QString());
    }

    // Over the bare skin a move with a button held counts like any other.
    void a_drag_over_the_bare_skin_refreshes_all_the_way() {
        // Lights a picture first, so that the empty list at the end shows it was put out.
        w->Move(at::Avatar);
        w->Press(at::BareSkin);
        w->Combo()->setEditText(QStringLiteral("乙炔"));
        // The name was set after the press, so the -80.75 can come from this move alone, made with
        // the button still held.
        QTest::mouseMove(w->Form().windowHandle(), at::BareSkinElsewhere);
        QCOMPARE(w->Label("Label1")->text(), QStringLiteral("-80.75"));
        QCOMPARE(w->VisibleOverlays(), QStringList());
        w->Release(at::BareSkinElsewhere);
    }

    // Every move over the bare skin looks the name up again; nothing is cached.
    void each_move_over_the_bare_skin_looks_the_name_up_anew() {
        w->Combo()->setEditText(QStringLiteral("乙炔"));
        w->Move(at::BareSkin);
        QCOMPARE(w->Label("Label1")->text(), QStringLiteral("-80.75"));
        w->Combo()->setEditText(QStringLiteral("丙烷"));
        // One pixel on is enough to make a new move. The pointer has not left the skin in between,
        // so a refresh done only on entering it would keep -80.75 here.
        w->Move(at::BareSkin + QPoint(1, 0));
        QCOMPARE(w->Label("Label1")->text(), QStringLiteral("-187.69"));
        QCOMPARE(w->Label("Label2")->text(), QStringLiteral("96.67"));
    }

private:
    std::unique_ptr<WindowFixture> w;
};

LGC_WINDOW_TEST_MAIN(WindowRoutingTest)
#include "tst_window_routing.moc"
