// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLabel>

namespace lgc {

// A windowless item of the main window: a transparent text field, a hot spot or a highlight
// picture. While visible it takes every pointer event over its whole rectangle and never passes
// one on to what lies behind it, so the window itself hears of the pointer only over the bare
// skin. Hidden, it receives nothing.
class WindowlessItem : public QLabel {
    Q_OBJECT

public:
    WindowlessItem(QWidget* parent, QAccessible::Role role);

    // What assistive technology is told this item is (a button, static text, a picture).
    QAccessible::Role AccessibleRole() const { return role_; }

    // Runs the click handler as a left-button click inside the item would.
    void Click();
    // Runs the pointer-move handler as a movement over the item would.
    void MoveOver();

signals:
    // Every pointer movement the item receives, with or without a button held.
    void PointerMoved();
    // Every button press, whichever button.
    void ButtonPressed(Qt::MouseButton button);
    // The left button pressed and then released inside the item.
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QAccessible::Role role_;
    bool leftPressInside_ = false;
};

} // namespace lgc
