#include "accessibility.h"

#include "form1.h"
#include "windowless_item.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <algorithm>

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

// A text field reads as its name followed by what it shows ("密度 0.501"), since for a label a
// screen reader speaks the name alone; an empty field reads as its name. The text interface
// gives what is shown, character by character where it is drawn. A hot spot reads as a
// button or link that can be pressed like a click.
class WindowlessItemAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit WindowlessItemAccessible(WindowlessItem* item)
        : QAccessibleWidget(item, item->AccessibleRole()) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (!IsText()) {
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
        if (t == QAccessible::TextInterface) {
            return IsText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        }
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

    // Read-only text without a caret or a selection.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString shown = Item()->text();
        // An end of -1 asks for the rest of the text.
        const qsizetype end =
            endOffset < 0 ? shown.size() : std::min<qsizetype>(endOffset, shown.size());
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, end);
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return int(Item()->text().size()); }

    // On one line, where the label draws it: centred or to one side, at the top.
    QRect characterRect(int offset) const override {
        const QString shown = Item()->text();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetricsF metrics(Item()->font());
        const QRect box = Item()->contentsRect();
        const qreal width = metrics.horizontalAdvance(shown);
        qreal left = box.left();
        if (Item()->alignment() & Qt::AlignHCenter) {
            left += (box.width() - width) / 2;
        } else if (Item()->alignment() & Qt::AlignRight) {
            left += box.width() - width;
        }
        const QRectF local(left + metrics.horizontalAdvance(shown.left(offset)), box.top(),
                           metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        return local.toAlignedRect().translated(Item()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point)) {
                return i;
            }
        }
        return -1;
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    WindowlessItem* Item() const { return static_cast<WindowlessItem*>(widget()); }
    bool IsText() const { return role() == QAccessible::StaticText; }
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
    const QString old = field->text();
    if (old == text) {
        return;
    }
    field->setText(text);
    // The name carries the text: a screen reader speaks a label's name, and a client that
    // keeps the name learns from this event to read it anew. The text event is for those
    // that read the text itself.
    QAccessibleEvent nameChanged(field, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleTextUpdateEvent textChanged(field, 0, old, text);
    QAccessible::updateAccessibility(&textChanged);
}

} // namespace lgc
