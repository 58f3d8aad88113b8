// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window, built from the window's design: how an item of each kind
// is made, and the focus order of the two inputs.

#include "core/gas_table.h"
#include "ui/form1.h"
#include "ui/form1_look.h"
#include "ui/pictures.h"
#include "ui/windowless_item.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <array>

namespace lgc {
namespace {

// The gas selector. Its open list may reach beyond the window, so that the longest names show
// whole; the width is measured when the list first opens, since measuring all the names lays
// out every one of them in the Chinese face, which the start of the program need not wait for.
class GasSelector : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        if (!listWidthSet_) {
            // The widest row as the list draws it, the scroll bar, and the few pixels of room
            // beside the longest name that the list has always kept.
            constexpr int RoomBesideLongestName = 9;
            view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                                    view()->verticalScrollBar()->sizeHint().width() +
                                    RoomBesideLongestName);
            listWidthSet_ = true;
        }
        QComboBox::showPopup();
    }

private:
    bool listWidthSet_ = false;
};

QComboBox* BuildGasSelector(QWidget* parent, const design::Item& d) {
    // Picked from the list or typed, the text left exactly as typed.
    auto* combo = new GasSelector(parent);
    combo->setFont(SongFont(d.style.pointSize, d.style.bold));
    // All names in one insertion, so the selector reacts once, not once per name; and before
    // the edit field exists, so that the first name, which an empty selector selects by
    // itself, is never laid out there only to be cleared.
    QStringList names;
    names.reserve(static_cast<qsizetype>(GasSelectorList.size()));
    for (const std::string_view name : GasSelectorList) {
        names.append(QString::fromUtf8(name));
    }
    combo->addItems(names);
    combo->setCurrentIndex(-1);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(15);
    // Typing completes nothing. A completion list would hold the pointer until it is closed,
    // so crossing the skin after typing a name would not show its range; the standard inline
    // completion would rewrite the typed text. A completer stays all the same, an empty and
    // case-sensitive one: when the box is left, the selector matches the typed text to its
    // list through it, and a case-blind match would respell "N-丁烷" as "n-丁烷".
    auto* completer = new QCompleter(QStringList(), combo);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    combo->setCompleter(completer);
    combo->setEditText(QString());
    return combo;
}

} // namespace

void Form1::BuildControls() {
    const qreal ratio = devicePixelRatioF();
    // Back to front: each child is made above those made before it, so the design's order is
    // the stacking order.
    for (auto row = design::Items.rbegin(); row != design::Items.rend(); ++row) {
        const design::Item& d = *row;
        QWidget* child = nullptr;
        switch (d.kind) {
        case design::Kind::Selector:
            child = combo1_ = BuildGasSelector(this, d);
            break;
        case design::Kind::TemperatureBox:
            // Any text, no filter; QLineEdit's limit of 32767 characters stays. Its face before
            // its text, or the text is laid out once in the default face first.
            child = text1_ = new QLineEdit(this);
            text1_->setFont(SongFont(d.style.pointSize, d.style.bold));
            text1_->setText(QString::fromUtf8(d.startText));
            break;
        case design::Kind::TextField: {
            // Texts drawn straight onto the skin: no background, one line, centred,
            // top-aligned.
            auto* field = new WindowlessItem(this, d.role);
            field->setFont(SongFont(d.style.pointSize, d.style.bold));
            QPalette palette = field->palette();
            palette.setColor(QPalette::WindowText, QColor(d.style.colour));
            field->setPalette(palette);
            field->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            field->setWordWrap(false);
            child = field;
            break;
        }
        case design::Kind::HotSpot:
            // A transparent label without text over a button drawn in the skin.
            child = new WindowlessItem(this, d.role);
            break;
        case design::Kind::Overlay: {
            // Hidden until a hot spot shows it; it keeps its picture's own size.
            auto* overlay = new WindowlessItem(this, d.role);
            overlay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            overlay->setPixmap(LoadSkinPicture(QString::fromUtf8(d.name), ratio));
            overlay->hide();
            child = overlay;
            break;
        }
        }
        child->setObjectName(QString::fromUtf8(d.name));
        child->setGeometry(d.rect);
        if (!d.accessibleName.empty()) {
            child->setAccessibleName(QString::fromUtf8(d.accessibleName));
        }
        if (d.kind != design::Kind::Selector && d.kind != design::Kind::TemperatureBox) {
            items_[static_cast<std::size_t>(&d - design::Items.data())] =
                static_cast<WindowlessItem*>(child);
        }
    }

    // The pointer over an input control is that control's alone, also where the control
    // itself leaves an event unused.
    for (QWidget* input : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(text1_),
                           static_cast<QWidget*>(combo1_->lineEdit())}) {
        input->setAttribute(Qt::WA_NoMousePropagation);
    }

    // Only the two inputs take the focus, so Tab goes from one to the other and back.
    setTabOrder(combo1_, text1_);
    combo1_->setFocus();
}

} // namespace lgc
