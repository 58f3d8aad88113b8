// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/form1.h"
#include "ui/windowless_item.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace lgc {
namespace {

// The calculate button's press calculates as the pointer would.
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
        if (role() == QAccessible::StaticText && t == QAccessible::Value) {
            return Item()->text();
        }
        if (role() == QAccessible::StaticText && t == QAccessible::Name) {
            return FieldReading(Item());
        }
        return QAccessibleWidget::text(t);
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
                form->CalculateAsThePointerWould();
                return;
            }
        }
        Item()->Click();
    }

private:
    WindowlessItem* Item() const { return static_cast<WindowlessItem*>(widget()); }
    bool IsPressable() const {
        return role() == QAccessible::Button || role() == QAccessible::Link;
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 there is no announcement to send. A screen reader speaks a notification as it
// comes to show, so the window holds one that is nothing else: not a widget, so it has no
// pixels, takes no pointer event and stands in no stacking order.
class ResultNotice : public QObject {
public:
    using QObject::QObject;

    QString sentence;
    bool shown = false;
};

ResultNotice* FindNotice(const QObject* window) {
    for (QObject* child : window->children()) {
        if (auto* notice = dynamic_cast<ResultNotice*>(child)) {
            return notice;
        }
    }
    return nullptr;
}

class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(ResultNotice* notice) : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Notice()->shown;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Notice()->sentence : QString();
    }

private:
    ResultNotice* Notice() const { return static_cast<ResultNotice*>(object()); }
};
#endif

// The window lists its controls and hot spots but not the highlight pictures; before Qt 6.8
// also the notification that tells of a result, once there is one.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Client) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QObjectList children = Children();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return int(Children().indexOf(child->object()));
    }

private:
    QObjectList Children() const {
        QObjectList children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !IsDecoration(child)) {
                children.append(child);
            }
        }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (ResultNotice* notice = FindNotice(widget())) {
            children.append(notice);
        }
#endif
        return children;
    }
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* notice = dynamic_cast<ResultNotice*>(object)) {
        return new NoticeAccessible(notice);
    }
#endif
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

QString FieldReading(const WindowlessItem* field) {
    const QString name = field->accessibleName();
    const QString shown = field->text();
    if (name.isEmpty() || shown.isEmpty()) {
        return name + shown;
    }
    return name + QLatin1Char(' ') + shown;
}

void Announce(QWidget* window, const QString& sentence) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    // Hidden, renamed, shown: each sentence comes to show anew, the same one again too.
    ResultNotice* notice = FindNotice(window);
    if (notice == nullptr) {
        notice = new ResultNotice(window);
        QAccessibleEvent created(notice, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    if (notice->shown) {
        notice->shown = false;
        QAccessibleEvent hidden(notice, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    notice->sentence = sentence;
    QAccessibleEvent renamed(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    notice->shown = true;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace lgc
