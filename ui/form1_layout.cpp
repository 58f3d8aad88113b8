// The controls of the main window: their names, places, fonts, colours, start texts and their
// stacking order.

#include "core/gas_table.h"
#include "form1.h"
#include "form1_look.h"
#include "pictures.h"
#include "windowless_item.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace lgc {
namespace {

struct TextFieldDesign {
    const char* name;
    WindowlessItem* Form1::*member;
    QRect geometry;
    QFont font;
    QColor colour;
    const char* accessibleName;
};

struct HotSpotDesign {
    const char* name;
    WindowlessItem* Form1::*member;
    QRect geometry;
    QAccessible::Role role;
    const char* accessibleName;
};

struct OverlayDesign {
    const char* name;
    WindowlessItem* Form1::*member;
    QRect geometry;
};

// Every child by name, topmost first. Each hot spot lies above the pictures that light it, so
// it keeps the pointer and its click while they are shown; the pressed picture lies above the
// hover picture, and the enlarged logos lie 3 over 2 over 1.
constexpr std::array StackingTopmostFirst = {
    "Text1",   "Combo1",  "Label27", "Label13", "Label12", "Image16", "Image15", "Label5",
    "Label11", "Label10", "Label6",  "Label4",  "Label3",  "Label2",  "Label1",  "Image14",
    "Image13", "Image9",  "Image8",  "Image7",  "Image3",  "Image2",  "Image1",
};

// The gas selector. Its open list may reach beyond the window, so that the longest names show
// whole; the width is measured when the list first opens, since measuring all the names lays
// out every one of them in the Chinese face, which the start of the program need not wait for.
class GasSelector : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        if (!listWidthSet_) {
            int widestName = 0;
            const QFontMetrics metrics = fontMetrics();
            for (int i = 0; i < count(); ++i) {
                widestName = std::max(widestName, metrics.horizontalAdvance(itemText(i)));
            }
            view()->setMinimumWidth(widestName + view()->verticalScrollBar()->sizeHint().width() +
                                    16);
            listWidthSet_ = true;
        }
        QComboBox::showPopup();
    }

private:
    bool listWidthSet_ = false;
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void Form1::BuildControls() {
    // Texts drawn straight onto the skin: no background, one line, centred, top-aligned.
    // clang-format off
    const std::array<TextFieldDesign, 4> textFields = {{
        {"Label1",  &Form1::label1_,  {56, 243, 83, 25},   SongFont(12, true), NumberBlue,      "计算范围下限"},
        {"Label2",  &Form1::label2_,  {184, 240, 81, 25},  SongFont(12, true), LightNumberBlue, "临界温度"},
        {"Label3",  &Form1::label3_,  {32, 336, 121, 25},  ResultFont(),       NumberBlue,      "密度"},
        {"Label27", &Form1::label27_, {176, 336, 121, 25}, ResultFont(),       NumberBlue,      "充装系数"},
    }};
    // clang-format on
    for (const TextFieldDesign& design : textFields) {
        auto* field = new WindowlessItem(this, QAccessible::StaticText);
        field->setObjectName(QLatin1String(design.name));
        field->setGeometry(design.geometry);
        field->setFont(design.font);
        QPalette palette = field->palette();
        palette.setColor(QPalette::WindowText, design.colour);
        field->setPalette(palette);
        field->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        field->setWordWrap(false);
        field->setAccessibleName(QString::fromUtf8(design.accessibleName));
        this->*design.member = field;
    }

    // Transparent labels without text over the buttons drawn in the skin.
    const std::array<HotSpotDesign, 7> hotSpots = {{
        {"Label4", &Form1::label4_, {144, 56, 25, 25}, QAccessible::Link, "合作伙伴 1"},
        {"Label5", &Form1::label5_, {192, 56, 33, 25}, QAccessible::Link, "合作伙伴 2"},
        {"Label6", &Form1::label6_, {240, 56, 33, 25}, QAccessible::Link, "合作伙伴 3"},
        {"Label10", &Form1::label10_, {288, 8, 17, 17}, QAccessible::Button, "关闭"},
        {"Label11", &Form1::label11_, {272, 400, 33, 33}, QAccessible::Link, "作者主页"},
        {"Label12", &Form1::label12_, {128, 384, 49, 49}, QAccessible::Button, "计算"},
        {"Label13", &Form1::label13_, {0, 0, 257, 33}, QAccessible::StaticText, "移动窗口"},
    }};
    for (const HotSpotDesign& design : hotSpots) {
        auto* hotSpot = new WindowlessItem(this, design.role);
        hotSpot->setObjectName(QLatin1String(design.name));
        hotSpot->setGeometry(design.geometry);
        hotSpot->setAccessibleName(QString::fromUtf8(design.accessibleName));
        this->*design.member = hotSpot;
    }

    // Highlight pictures, hidden until a hot spot shows them; each keeps its picture's own size.
    const qreal ratio = devicePixelRatioF();
    const std::array<OverlayDesign, 10> overlays = {{
        {"Image1", &Form1::image1_, {24, 48, 70, 46}},
        {"Image2", &Form1::image2_, {24, 48, 70, 47}},
        {"Image3", &Form1::image3_, {24, 48, 70, 46}},
        {"Image7", &Form1::image7_, {136, 48, 42, 36}},
        {"Image8", &Form1::image8_, {187, 48, 43, 36}},
        {"Image9", &Form1::image9_, {240, 48, 42, 36}},
        {"Image13", &Form1::image13_, {283, 3, 28, 23}},
        {"Image14", &Form1::image14_, {266, 392, 47, 50}},
        {"Image15", &Form1::image15_, {120, 377, 77, 62}},
        {"Image16", &Form1::image16_, {120, 377, 67, 62}},
    }};
    for (const OverlayDesign& design : overlays) {
        auto* overlay = new WindowlessItem(this, QAccessible::Graphic);
        overlay->setObjectName(QLatin1String(design.name));
        overlay->setGeometry(design.geometry);
        overlay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        overlay->setPixmap(LoadSkinPicture(QLatin1String(design.name), ratio));
        overlay->hide();
        this->*design.member = overlay;
    }

    // The gas selector: picked from the list or typed, the text left exactly as typed.
    combo1_ = new GasSelector(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(8, 152, 137, 20);
    combo1_->setFont(SongFont(9, false));
    // All names in one insertion, so the selector reacts once, not once per name; and before
    // the edit field exists, so that the first name, which an empty selector selects by
    // itself, is never laid out there only to be cleared.
    QStringList names;
    names.reserve(static_cast<qsizetype>(GasSelectorList.size()));
    for (const std::string_view name : GasSelectorList) {
        names.append(FromUtf8(name));
    }
    combo1_->addItems(names);
    combo1_->setCurrentIndex(-1);
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setMaxVisibleItems(15);
    // Typing completes nothing. A completion list would hold the pointer until it is closed,
    // so crossing the skin after typing a name would not show its range; the standard inline
    // completion would rewrite the typed text. A completer stays all the same, an empty and
    // case-sensitive one: when the box is left, the selector matches the typed text to its
    // list through it, and a case-blind match would respell "N-丁烷" as "n-丁烷".
    auto* completer = new QCompleter(QStringList(), combo1_);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    combo1_->setCompleter(completer);
    combo1_->setEditText(QString());
    combo1_->setAccessibleName(QStringLiteral("气体名称"));

    // The temperature box: any text, no filter; QLineEdit's limit of 32767 characters stays.
    // Its face before its text, or the text is laid out once in the default face first.
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(176, 152, 113, 20);
    text1_->setFont(SongFont(9, false));
    text1_->setText(QStringLiteral("-196.4"));
    text1_->setAccessibleName(QStringLiteral("温度"));

    // The pointer over an input control is that control's alone, also where the control
    // itself leaves an event unused.
    for (QWidget* input : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(text1_),
                           static_cast<QWidget*>(combo1_->lineEdit())}) {
        input->setAttribute(Qt::WA_NoMousePropagation);
    }

    for (auto it = StackingTopmostFirst.rbegin(); it != StackingTopmostFirst.rend(); ++it) {
        findChild<QWidget*>(QLatin1String(*it), Qt::FindDirectChildrenOnly)->raise();
    }

    // Only the two inputs take the focus, so Tab goes from one to the other and back.
    setTabOrder(combo1_, text1_);
    combo1_->setFocus();
}

} // namespace lgc
