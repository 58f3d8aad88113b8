#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace lgc::bench {

// Ends the process right after `window` has painted for the first time, reporting it on stdout,
// so the start-up driver times process start to first frame and nothing after.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QObject* window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Posted, so it runs once this paint has been drawn and flushed.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

} // namespace lgc::bench
