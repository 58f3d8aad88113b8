#include "accessibility.h"

#include "windowless_item.h"

#include <QAccessibleWidget>

namespace lgc {
namespace {

// A text field reads as its name ("密度") with its text as the value; a hot spot reads as a
// button or link that can be pressed like a click.
class WindowlessItemAccessible : public QAccessibleWidget {
public:
    explicit WindowlessItemAccessible(WindowlessItem* item)
        : QAccessibleWidget(item, item->AccessibleRole()) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && role() == QAccessible::StaticText) {
            return Item()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        if (IsPressable()) {
            return {pressAction()};
        }
        return {};
    }

    void doAction(const QString& actionName) override {
        if (IsPressable() && actionName == pressAction()) {
            Item()->Click();
        }
    }

private:
    WindowlessItem* Item() const { return static_cast<WindowlessItem*>(widget()); }
    bool IsPressable() const {
        return role() == QAccessible::Button || role() == QAccessible::Link;
    }
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(WindowlessItem::staticMetaObject.className())) {
        if (auto* item = qobject_cast<WindowlessItem*>(object)) {
            return new WindowlessItemAccessible(item);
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

} // namespace lgc
