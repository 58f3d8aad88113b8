// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer path of the real window, offscreen: one bare-skin move, one calculate click, and
// the repaints that moves over the bare skin cause while nothing changes.
#include "ui/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Window {
    Window() {
        form.show();
        QApplication::processEvents();
        form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("丙烷"));
    }
    // A move the platform delivers to the window, routed to the item under the pointer.
    void MoveTo(QPointF local) {
        QMouseEvent move(QEvent::MouseMove, local, form.mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.windowHandle(), &move);
    }
    void Press(QEvent::Type type, QPointF local) {
        QMouseEvent e(type, local, form.mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(form.windowHandle(), &e);
    }
    lgc::Form1 form;
};

std::unique_ptr<Window> window;

// Bare skin: right of the drag strip's end and below the title bar, no control there.
constexpr QPointF BareSkin{20.0, 200.0};
constexpr QPointF Magnifier{150.0, 405.0};

void BareSkinMove_Handlers(benchmark::State& state) {
    for (auto _ : state) {
        window->form.HideAllOverlays();
        window->form.RefreshRangeFields();
    }
}
BENCHMARK(BareSkinMove_Handlers);

void BareSkinMove_Routed(benchmark::State& state) {
    qreal x = 0;
    for (auto _ : state) {
        // A new pixel each time: Qt drops a move to the pixel it already reported.
        x = x >= 40 ? 0 : x + 1;
        window->MoveTo(BareSkin + QPointF(x, 0));
    }
}
BENCHMARK(BareSkinMove_Routed);

void CalculateClick_Routed(benchmark::State& state) {
    for (auto _ : state) {
        window->Press(QEvent::MouseButtonPress, Magnifier);
        window->Press(QEvent::MouseButtonRelease, Magnifier);
    }
}
BENCHMARK(CalculateClick_Routed);

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Not a timing: the count of repaints a thousand unchanged bare-skin moves cause (goal 0).
void BareSkinMoves_Repaints(benchmark::State& state) {
    PaintCounter counter;
    for (auto _ : state) {
        window->MoveTo(BareSkin);
        QApplication::processEvents();
        qApp->installEventFilter(&counter);
        counter.paints = 0;
        for (int i = 0; i < 1000; ++i) {
            window->MoveTo(BareSkin + QPointF(1 + i % 40, 0));
        }
        QApplication::processEvents();
        qApp->removeEventFilter(&counter);
    }
    state.counters["repaints_per_1000_moves"] = counter.paints;
}
BENCHMARK(BareSkinMoves_Repaints)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The focused selector's blinking cursor repaints it, and the window behind it, twice a
    // second whatever the pointer does; a blink that falls into the count below is no repaint
    // of the moves. Without the blink the count holds the moves' own repaints alone.
    QApplication::setCursorFlashTime(0);
    window = std::make_unique<Window>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
