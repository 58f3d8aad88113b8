// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Ends the process after the first paint of `window`, unless the program was started with
// --keep-open: then it stays open for a driver that watches the screen for its face.
inline void EndAfterFirstPaint(QObject* window, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep-open") == 0) {
            return;
        }
    }
    new FirstPaintProbe(window);
}

} // namespace lgc::bench
