// SPDX-License-Identifier: GPL-3.0-or-later
// Which highlight pictures are shown after a pointer path: lit by movement over a hot spot,
// put out only by movement over the bare skin.

#include "tests/support/published_layout.h"
#include "tests/support/url_recorder.h"
#include "tests/ui/window_fixture.h"

#include <QApplication>
#include <QtTest>

using namespace lgc::test;

namespace {

// Marks a row that probes no pixel. Widget coordinates start at 0, so this point can never be a
// real place inside the window.
constexpr QPoint NoProbe{-1, -1};

} // namespace

// Each row gives a pointer path, the complete list of pictures expected afterwards and, where
// pictures overlap, a pixel with the picture that must be in front there. The list shows what is
// lit, the probe how it is stacked.
class WindowHighlightsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so each path starts in a new window and no light
    // carries over from the row before.
    void init() {
        w = std::make_unique<WindowFixture>();
        links = std::make_unique<UrlRecorder>();
    }
    // Reverse of the order in init: the recorder goes first and never outlives the window.
    void cleanup() {
        links.reset();
        w.reset();
    }

    void a_path_leaves_these_pictures_shown_data() {
        // The shown list is compared in order, so the names follow the order VisibleOverlays
        // reports and not the order of lighting: logo 3 and then logo 1 is still written Image1,
        // Image3, Image7, Image9.
        QTest::addColumn<Path>("path");
        QTest::addColumn<QStringList>("shown");
        // Optionally, a pixel and the picture seen there, front-most.
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QString>("seenAtProbe");

        QTest::newRow("movement over the bare skin alone shows nothing")
            << Path{MoveTo(at::BareSkin), MoveTo(at::BareSkinElsewhere)} << QStringList{} << NoProbe
            << "";
        QTest::newRow("a partner logo shows its enlarged logo in the emblem frame")
            << Path{MoveTo(at::Partner1)} << QStringList{"Image1", "Image7"} << at::EmblemFrame
            << "Image1";
        QTest::newRow("the bare skin puts every light out")
            << Path{MoveTo(at::Partner1),  MoveTo(at::Partner2),  MoveTo(at::Avatar),
                    MoveTo(at::CloseMark), MoveTo(at::Magnifier), MoveTo(at::BareSkin)}
            << QStringList{} << NoProbe << "";
        // The path jumps straight from one hot spot to the next without touching the bare skin, so
        // nothing is put out and the pictures of both logos add up.
        QTest::newRow("a quick move from logo 1 to logo 2 keeps both lit, 2 in the frame")
            << Path{MoveTo(at::Partner1), MoveTo(at::Partner2)}
            << QStringList{"Image1", "Image2", "Image7", "Image8"} << at::EmblemFrame << "Image2";
        // Logo 3 is lit first here and still wins the frame, while in the row above the logo lit
        // last wins. Only a fixed stacking order satisfies both rows.
        QTest::newRow("the frame shows the topmost logo, not the one under the pointer")
            << Path{MoveTo(at::Partner3), MoveTo(at::Partner1)}
            << QStringList{"Image1", "Image3", "Image7", "Image9"} << at::EmblemFrame << "Image3";
        // The middle step lies on a picture that the first step lit. If it counted as bare skin,
        // Image1 and Image7 would be gone at the end.
        QTest::newRow("from a shown picture to the next logo keeps both lit")
            << Path{MoveTo(at::Partner1), MoveTo(at::Image7OutsideLabel4), MoveTo(at::Partner2)}
            << QStringList{"Image1", "Image2", "Image7", "Image8"} << NoProbe << "";
        QTest::newRow("leaving the window from a hot spot keeps the light")
            << Path{MoveTo(at::Avatar), LeaveWindow()} << QStringList{"Image14"} << NoProbe << "";
        QTest::newRow("leaving the window from a shown picture keeps the light")
            << Path{MoveTo(at::Avatar), MoveTo(at::Image14OutsideLabel11), LeaveWindow()}
            << QStringList{"Image14"} << NoProbe << "";
        // The same start as the two rows above, plus a return over the skin. Together they show
        // that the movement over the skin puts the light out, not the leaving.
        QTest::newRow("coming back over the bare skin puts it out")
            << Path{MoveTo(at::Avatar), LeaveWindow(), MoveTo(at::BareSkin)} << QStringList{}
            << NoProbe << "";
        QTest::newRow("a click on a link hides nothing")
            << Path{MoveTo(at::Partner1), MoveTo(at::Partner2), ClickAt(at::Partner2)}
            << QStringList{"Image1", "Image2", "Image7", "Image8"} << NoProbe << "";
        // No step moves to the avatar first, yet Image14 is expected: a click step alone has to
        // bring the hover light as well.
        QTest::newRow("a click on the avatar link hides nothing")
            << Path{MoveTo(at::Partner3), ClickAt(at::Avatar)}
            << QStringList{"Image3", "Image9", "Image14"} << NoProbe << "";
        QTest::newRow("a click on the magnifier shows the pressed picture over the hover one")
            << Path{ClickAt(at::Magnifier)} << QStringList{"Image15", "Image16"}
            << at::Image16OutsideLabel12 << "Image16";
        QTest::newRow("beside the pressed picture a strip of the hover picture shows")
            << Path{ClickAt(at::Magnifier)} << QStringList{"Image15", "Image16"} << at::Image15Strip
            << "Image15";
        QTest::newRow("the pressed picture goes out with the rest over the bare skin")
            << Path{ClickAt(at::Magnifier), MoveTo(at::BareSkin)} << QStringList{} << NoProbe << "";
        // Qt keeps sending movement to the widget that took the press until the button is
        // released, so the skin gets none of it and Image15 stays lit. Image16 must be absent,
        // since the release falls outside the magnifier.
        QTest::newRow("a press on the magnifier released outside is no click")
            << Path{MoveTo(at::Magnifier), PressAt(at::Magnifier), MoveTo(at::BareSkin),
                    ReleaseAt(at::BareSkin)}
            << QStringList{"Image15"} << NoProbe << "";
        QTest::newRow("a right click on the magnifier is no click")
            << Path{RightClickAt(at::Magnifier)} << QStringList{"Image15"} << NoProbe << "";
        // If one of these places counted as bare skin, the list would end up empty; if one counted
        // as a hot spot, further pictures would appear.
        QTest::newRow("the drag strip, the inputs and the fields neither show nor hide")
            << Path{MoveTo(at::Partner1),          MoveTo(at::DragStrip),
                    MoveTo(at::SelectorText),      MoveTo(at::SelectorArrow),
                    MoveTo(at::TemperatureBox),    MoveTo(at::LowerLimitField),
                    MoveTo(at::CriticalTempField), MoveTo(at::DensityField),
                    MoveTo(at::FillingField)}
            << QStringList{"Image1", "Image7"} << NoProbe << "";
        // The gap behaves as bare skin does, unlike the drag strip in the row above.
        QTest::newRow("the title bar gap beside the close light puts it out")
            << Path{MoveTo(at::CloseMark), MoveTo(at::TitleBarGap)} << QStringList{} << NoProbe
            << "";
    }

    void a_path_leaves_these_pictures_shown() {
        QFETCH(Path, path);
        QFETCH(QStringList, shown);
        QFETCH(QPoint, probe);
        QFETCH(QString, seenAtProbe);

        w->Run(path);
        QCOMPARE(w->VisibleOverlays(), shown);
        if (probe != NoProbe) {
            // childAt finds the front-most visible child at the pixel, which the list of visible
            // pictures cannot tell. It returns null where there is no child, hence the check
            // before the name is read.
            QWidget* found = TopLevelChild(&w->Form(), w->Form().childAt(probe));
            QVERIFY(found != nullptr);
            QCOMPARE(found->objectName(), seenAtProbe);
        }
    }

    // The pictures carry the look: each must be there and keep its rectangle's size.
    void each_picture_is_drawn_at_its_own_size() {
        for (const QString& name : lgc::published::OverlayNames()) {
            const QLabel* overlay = w->Label(name);
            QVERIFY2(!overlay->pixmap().isNull(), qPrintable(name));
            // The size is taken after dividing by the device pixel ratio: a pixmap of 200 by 100
            // pixels at ratio 2 counts as 100 by 50, so the check holds on scaled displays too.
            QCOMPARE(overlay->pixmap().deviceIndependentSize().toSize(), overlay->size());
        }
    }

private:
    std::unique_ptr<WindowFixture> w;
    std::unique_ptr<UrlRecorder> links;
};

LGC_WINDOW_TEST_MAIN(WindowHighlightsTest)
#include "tst_window_highlights.moc"
