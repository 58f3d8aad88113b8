// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/window_move_by_hand.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#ifdef LGC_HAVE_XCB
#include "ui/platform/x11_window_move.h"
#endif

namespace lgc::detail {

namespace {

// Where the window really is. Qt's record misses a move that a window manager did not finish
// reporting before it died; a move by hand from there would make the window jump.
QPoint RealPosition(QWidget* window) {
#ifdef LGC_HAVE_XCB
    if (const auto position = X11WindowPosition(window)) {
        // Qt moves nothing to a place it believes the window already has.
        if (*position != window->pos())
            window->move(*position);
        return *position;
    }
#endif
    return window->pos();
}

// Follows the pointer through an application-wide filter, so that it sees the moves whichever
// widget holds the implicit grab of the press. Positions are global: the window itself moves.
class WindowMoveByHand final : public QObject {
public:
    WindowMoveByHand(QWidget* window, Qt::MouseButton button)
        : window_(window), button_(button), startPointer_(QCursor::pos()),
          startWindow_(RealPosition(window)) {
        qApp->installEventFilter(this);
    }

    static inline QPointer<WindowMoveByHand> running;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        if (!window_) {
            Finish();
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pointer = mouse->globalPosition().toPoint();
        window_->move(startWindow_ + (pointer - startPointer_));
        // Ends at the release of the button that began the move, or at any event that shows
        // it is no longer held (its release went elsewhere). Other buttons change nothing.
        const bool released = event->type() == QEvent::MouseButtonRelease
                                  ? mouse->button() == button_
                                  : !(mouse->buttons() & button_);
        if (released)
            Finish();
        // Nothing is swallowed: the release must still reach the pressed widget.
        return false;
    }

private:
    void Finish() {
        qApp->removeEventFilter(this);
        deleteLater();
        running = nullptr;
    }

    QPointer<QWidget> window_;
    Qt::MouseButton button_;
    QPoint startPointer_;
    QPoint startWindow_;
};

} // namespace

void BeginWindowMoveByHand(QWidget* window, Qt::MouseButton button) {
    if (window == nullptr || button == Qt::NoButton || WindowMoveByHand::running)
        return;
    WindowMoveByHand::running = new WindowMoveByHand(window, button);
}

} // namespace lgc::detail
