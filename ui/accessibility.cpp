// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/form1.h"
#include "ui/windowless_item.h"

#include <QAccessibleWidget>

namespace lgc {
namespace {

// The calculate button's press follows the pointer, which on its way to the magnifier crosses
// the bare skin and so shows the range of the gas now named; without that crossing the
// calculation would find no range and show nothing.
constexpr QLatin1StringView CalculateHotSpot("Label12");

// The highlight pictures only light buttons that are in the tree already: decoration.
bool IsDecoration(const QObject* object) {
    const auto* item = qobject_cast<const WindowlessItem*>(object);
    return item != nullptr && item->AccessibleRole() == QAccessible::Graphic;
}

// A text field reads as its name followed by what it shows ("密度 0.501"), an empty one as its
// name alone: for a label a screen reader speaks the name, and in its review of the window it
// reads a label's name unless the label offers a text interface, whose bare number would come
// without the field's name. A hot spot reads as a button or link that can be pressed like a
// click.
class WindowlessItemAccessible : public QAccessibleWidget {
public:
    explicit WindowlessItemAccessible(WindowlessItem* item)
        : QAccessibleWidget(item, item->AccessibleRole()) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (role() != QAccessible::StaticText) {
            return own;
        }
        const QString shown = Item()->text();
        if (t == QAccessible::Value) {
            return shown;
        }
        if (t == QAccessible::Name && !shown.isEmpty()) {
            return own.isEmpty() ? shown : own + QLatin1Char(' ') + shown;
        }
        return own;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && !IsPressable()) {
            return nullptr;
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override {
        if (IsPressable()) {
            return {pressAction()};
        }
        return {};
    }

    void doAction(const QString& actionName) override {
        if (!IsPressable() || actionName != pressAction()) {
            return;
        }
        if (Item()->objectName() == CalculateHotSpot) {
            if (auto* form = qobject_cast<Form1*>(Item()->parentWidget())) {
                form->HideAllOverlays();
                form->RefreshRangeFields();
            }
            Item()->MoveOver();
        }
        Item()->Click();
    }

private:
    WindowlessItem* Item() const { return static_cast<WindowlessItem*>(widget()); }
    bool IsPressable() const {
        return role() == QAccessible::Button || role() == QAccessible::Link;
    }
};

// The window lists its controls and hot spots but not the highlight pictures.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Client) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = Children();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QWidgetList Children() const {
        QWidgetList children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !IsDecoration(child)) {
                children.append(child);
            }
        }
        return children;
    }
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(WindowlessItem::staticMetaObject.className())) {
        if (auto* item = qobject_cast<WindowlessItem*>(object)) {
            return new WindowlessItemAccessible(item);
        }
    }
    if (className == QLatin1String(Form1::staticMetaObject.className())) {
        if (auto* window = qobject_cast<Form1*>(object)) {
            return new WindowAccessible(window);
        }
    }
    return nullptr;
}

} // namespace

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    (void)installed;
}

void SetFieldText(WindowlessItem* field, const QString& text) {
    if (field->text() == text) {
        return;
    }
    field->setText(text);
    // The name carries the text. A client that keeps names, as the AT-SPI library does, reads
    // the name anew on this event.
    QAccessibleEvent nameChanged(field, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

} // namespace lgc
