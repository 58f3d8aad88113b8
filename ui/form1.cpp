#include "form1.h"

#include "accessibility.h"
#include "form1_look.h"
#include "pictures.h"
#include "platform/window_style.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace lgc {

Form1::Form1(QWidget* parent) : QWidget(parent) {
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(LoadWindowIcon());
    ApplyMainWindowStyle(this);
    setFixedSize(316, 443);
    // A fixed place, not one chosen by the window manager.
    move(477, 140);
    // The bare skin must hear every pointer movement, also without a button held.
    setMouseTracking(true);

    skin_ = SkinPicture::Load(devicePixelRatioF());
    BuildControls();
    ConnectEvents();
}

Form1::~Form1() = default;

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (skin_.isNull()) {
        painter.fillRect(rect(), SkinBackground);
        return;
    }
    // The picture is one row taller than the window; its last row stays outside.
    skin_.Draw(painter, event->rect());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Form1_MouseMove();
}

} // namespace lgc
