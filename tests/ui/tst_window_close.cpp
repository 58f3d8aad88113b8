// SPDX-License-Identifier: GPL-3.0-or-later
// The close mark and any close request of the desktop end the program's event loop with
// status 0, whatever the window shows.

#include "tests/support/url_recorder.h"
#include "tests/ui/window_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace lgc::test;

namespace {

// Runs the program's event loop with `action` as its first event. A loop that does not end
// within seconds returns 99.
int RunEventLoopWith(const std::function<void()>& action) {
    QTimer::singleShot(0, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    return QApplication::exec();
}

} // namespace

class WindowCloseTest : public QObject {
    Q_OBJECT

private slots:
    // As in the program: closing the last window ends the loop.
    void init() {
        QApplication::setQuitOnLastWindowClosed(true);
        w = std::make_unique<WindowFixture>();
    }
    void cleanup() { w.reset(); }

    void a_click_on_the_close_mark_ends_the_program_data() {
        QTest::addColumn<Path>("before");
        QTest::newRow("right after start") << Path{};
        QTest::newRow("with the close light and other lights shown")
            << Path{MoveTo(at::Partner1), MoveTo(at::Avatar), MoveTo(at::CloseMark)};
        QTest::newRow("with a result and the pressed picture shown")
            << Path{MoveTo(at::BareSkin), ClickAt(at::Magnifier)};
    }

    void a_click_on_the_close_mark_ends_the_program() {
        QFETCH(Path, before);
        UrlRecorder links;
        w->Run(before);
        const int status = RunEventLoopWith([this] { w->Click(at::CloseMark + QPoint(1, 0)); });
        QCOMPARE(status, 0);
    }

    void a_press_on_the_close_mark_released_elsewhere_ends_nothing() {
        const int status = RunEventLoopWith([this] {
            w->Press(at::CloseMark);
            w->Release(at::TitleBarGap);
            QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
        });
        QCOMPARE(status, 7);
    }

    void a_close_request_of_the_desktop_ends_the_program() {
        const int status = RunEventLoopWith([this] {
            // What the window system delivers when the desktop asks the window to close.
            QCloseEvent request;
            QCoreApplication::sendEvent(w->Form().windowHandle(), &request);
        });
        QCOMPARE(status, 0);
    }

private:
    std::unique_ptr<WindowFixture> w;
};

LGC_WINDOW_TEST_MAIN(WindowCloseTest)
#include "tst_window_close.moc"
