// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include "ui/accessibility.h"
#include "ui/pictures.h"
#include "ui/platform/window_place.h"
#include "ui/platform/window_style.h"
#include "ui/windowless_item.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace lgc {

Form1::Form1(QWidget* parent) : QWidget(parent) {
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setAccessibleName(QString::fromUtf8(design::DrawnTitle));
    setWindowIcon(LoadWindowIcon());
    ApplyMainWindowStyle(this);
    setFixedSize(design::WindowSize);
    // The bare skin must hear every pointer movement, also without a button held.
    setMouseTracking(true);

    skin_ = SkinPicture::Load(devicePixelRatioF());
    BuildControls();
    ConnectEvents();
    // A fixed place, not one chosen by the window manager; moved only where the title strip
    // would be off the screen, as the window has no taskbar button to bring it back by.
    move(PlaceOnScreen(design::WindowPlace, size(), design::Named("Label13").rect));
}

Form1::~Form1() = default;

WindowlessItem* Form1::Item(const design::Item& row) const {
    return items_[static_cast<std::size_t>(&row - design::Items.data())];
}

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The picture is one row taller than the window; its last row stays outside.
    skin_.Draw(painter, event->rect());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Form1_MouseMove();
}

} // namespace lgc
