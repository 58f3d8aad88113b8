// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <memory>

namespace lgc::test {

// Sets up the process for window tests; call before the QApplication is made. Uses the
// offscreen platform unless another one is set, and a private XDG_RUNTIME_DIR.
void PrepareWindowTestEnvironment();

// The direct child of the window that holds `w` (the selector's inner edit field belongs to
// the selector), or null.
QWidget* TopLevelChild(QWidget* form, QWidget* w);

// Representative pixels of the window's items (window coordinates).
namespace at {
inline constexpr QPoint BareSkin{20, 200};
inline constexpr QPoint BareSkinElsewhere{300, 300};
inline constexpr QPoint TitleBarGap{270, 15}; // between the drag strip and the close mark
inline constexpr QPoint DragStrip{100, 15};
inline constexpr QPoint CloseMark{296, 16};
inline constexpr QPoint Partner1{156, 68};
inline constexpr QPoint Partner2{208, 68};
inline constexpr QPoint Partner3{256, 68};
inline constexpr QPoint Avatar{288, 416};
inline constexpr QPoint Magnifier{152, 408};
inline constexpr QPoint LowerLimitField{97, 255};
inline constexpr QPoint CriticalTempField{224, 252};
inline constexpr QPoint DensityField{92, 348};
inline constexpr QPoint FillingField{236, 348};
inline constexpr QPoint SelectorText{40, 162};
inline constexpr QPoint SelectorArrow{138, 162};
inline constexpr QPoint TemperatureBox{230, 162};
// Parts of highlight pictures that reach beyond their hot spot.
inline constexpr QPoint Image7OutsideLabel4{138, 50};
inline constexpr QPoint Image13OutsideLabel10{285, 5};
inline constexpr QPoint Image14OutsideLabel11{268, 395};
inline constexpr QPoint Image16OutsideLabel12{122, 380};
inline constexpr QPoint Image15Strip{190, 400}; // the hover picture beside the pressed one
inline constexpr QPoint EmblemFrame{40, 70};    // where the enlarged logos show
} // namespace at

// One pointer action of a test path.
struct Step {
    enum Kind { Move, Click, RightClick, Press, Release, Leave };
    Kind kind;
    QPoint at;
};
using Path = QList<Step>;

inline Step MoveTo(QPoint p) {
    return {Step::Move, p};
}
inline Step ClickAt(QPoint p) {
    return {Step::Click, p};
}
inline Step RightClickAt(QPoint p) {
    return {Step::RightClick, p};
}
inline Step PressAt(QPoint p) {
    return {Step::Press, p};
}
inline Step ReleaseAt(QPoint p) {
    return {Step::Release, p};
}
inline Step LeaveWindow() {
    return {Step::Leave, {}};
}

// The main window, built, shown at its place and exposed, driven through its native window so
// that each pointer event goes to the item under the pointer as on a real desktop.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    Form1& Form() { return *form_; }
    QLabel* Label(const QString& name) const;
    QComboBox* Combo() const;
    QLineEdit* TemperatureBox() const;

    // Pointer input. A second move to the same pixel produces no event, so each move must
    // go to a new pixel; a repeated one fails the test.
    void Move(QPoint p);
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton);
    // Takes the pointer out of the window, onto another window of the desktop.
    void Leave();
    void Run(const Path& path);

    // Types into the selector as a user would, leaving the pointer where it is.
    void TypeGasName(const QString& name);

    // The shown highlight pictures, in the order Image1, Image2, ... Image16.
    QStringList VisibleOverlays() const;

private:
    void NoteMove(QPoint p);

    std::unique_ptr<Form1> form_;
    std::unique_ptr<QWidget> elsewhere_;
};

} // namespace lgc::test

Q_DECLARE_METATYPE(lgc::test::Path)

// main() for a window test: the environment first, then the application and the tests. A
// desktop close would end a running event loop; the tests that want that say so.
#define LGC_WINDOW_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv) {                                                              \
        lgc::test::PrepareWindowTestEnvironment();                                                 \
        QApplication app(argc, argv);                                                              \
        QApplication::setQuitOnLastWindowClosed(false);                                            \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
