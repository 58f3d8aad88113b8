// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowless_item.h"

#include <QMouseEvent>

namespace lgc {

WindowlessItem::WindowlessItem(QWidget* parent, QAccessible::Role role)
    : QLabel(parent), role_(role) {
    // Moves without a button reach only widgets that track the mouse; without tracking they
    // would be dropped here and the item would not light its button.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
}

void WindowlessItem::Click() {
    emit Clicked();
}

void WindowlessItem::MoveOver() {
    emit PointerMoved();
}

void WindowlessItem::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftPressInside_ = rect().contains(event->position().toPoint());
    }
    emit ButtonPressed(event->button());
}

// The second press of a quick double click is a press like any other: each click counts.
void WindowlessItem::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void WindowlessItem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The press grabbed the pointer, so the release arrives here wherever it happens; one
    // outside the item cancels the click.
    const bool click = leftPressInside_ && rect().contains(event->position().toPoint());
    leftPressInside_ = false;
    if (click) {
        emit Clicked();
    }
}

void WindowlessItem::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit PointerMoved();
}

} // namespace lgc
