// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/window_fixture.h"

#include "tests/support/published_layout.h"

#include <QTemporaryDir>
#include <QtTest>

namespace lgc::test {
namespace {

namespace published = lgc::published;

// Qt's pointer position, in screen coordinates, is global to the process: a new window starts
// where the last test left the pointer.
QPoint lastPointer{-1, -1};

} // namespace

void PrepareWindowTestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QTemporaryDir runtimeDir; // made 0700, as XDG_RUNTIME_DIR must be
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
}

WindowFixture::WindowFixture() : form_(std::make_unique<Form1>()) {
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        qFatal("the main window was never exposed");
    }
    // Park the pointer on the drag strip, where movement does nothing, so the first move of a
    // test always lands on a new pixel.
    const QPoint park(200, 20);
    Move(form_->mapToGlobal(park) == lastPointer ? park + QPoint(1, 0) : park);
}

WindowFixture::~WindowFixture() = default;

QLabel* WindowFixture::Label(const QString& name) const {
    auto* found = form_->findChild<QLabel*>(name);
    if (found == nullptr) {
        qFatal("no label %s", qPrintable(name));
    }
    return found;
}

QComboBox* WindowFixture::Combo() const {
    return form_->findChild<QComboBox*>(QStringLiteral("Combo1"));
}

QLineEdit* WindowFixture::TemperatureBox() const {
    return form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
}

void WindowFixture::NoteMove(QPoint p) {
    const QPoint global = form_->mapToGlobal(p);
    if (global == lastPointer) {
        QTest::qFail("the pointer is already at this pixel; the move would be dropped", __FILE__,
                     __LINE__);
    }
    lastPointer = global;
}

void WindowFixture::Move(QPoint p) {
    NoteMove(p);
    QTest::mouseMove(form_->windowHandle(), p);
}

void WindowFixture::Click(QPoint p, Qt::MouseButton button) {
    // A press away from the pointer first moves it there, as a real pointer would.
    lastPointer = form_->mapToGlobal(p);
    QTest::mouseClick(form_->windowHandle(), button, {}, p);
}

void WindowFixture::Press(QPoint p, Qt::MouseButton button) {
    lastPointer = form_->mapToGlobal(p);
    QTest::mousePress(form_->windowHandle(), button, {}, p);
}

void WindowFixture::Release(QPoint p, Qt::MouseButton button) {
    lastPointer = form_->mapToGlobal(p);
    QTest::mouseRelease(form_->windowHandle(), button, {}, p);
}

void WindowFixture::Leave() {
    if (!elsewhere_) {
        elsewhere_ = std::make_unique<QWidget>();
        elsewhere_->setGeometry(900, 700, 100, 100);
        elsewhere_->show();
        if (!QTest::qWaitForWindowExposed(elsewhere_.get())) {
            qFatal("the other window was never exposed");
        }
    }
    QPoint p(10, 10);
    if (elsewhere_->mapToGlobal(p) == lastPointer) {
        p += QPoint(1, 0);
    }
    lastPointer = elsewhere_->mapToGlobal(p);
    QTest::mouseMove(elsewhere_->windowHandle(), p);
}

void WindowFixture::Run(const Path& path) {
    for (const Step& step : path) {
        switch (step.kind) {
        case Step::Move:
            Move(step.at);
            break;
        case Step::Click:
            Click(step.at);
            break;
        case Step::RightClick:
            Click(step.at, Qt::RightButton);
            break;
        case Step::Press:
            Press(step.at);
            break;
        case Step::Release:
            Release(step.at);
            break;
        case Step::Leave:
            Leave();
            break;
        }
    }
}

void WindowFixture::TypeGasName(const QString& name) {
    // Chinese text arrives from the input method as a committed string, not as key presses.
    QLineEdit* edit = Combo()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(name);
    QCoreApplication::sendEvent(edit, &commit);
}

QStringList WindowFixture::VisibleOverlays() const {
    QStringList shown;
    for (const QString& name : published::OverlayNames()) {
        if (Label(name)->isVisible()) {
            shown << name;
        }
    }
    return shown;
}

QWidget* TopLevelChild(QWidget* form, QWidget* w) {
    while (w != nullptr && w->parentWidget() != form) {
        w = w->parentWidget();
    }
    return w;
}

} // namespace lgc::test
