// SPDX-License-Identifier: GPL-3.0-or-later
// The window's face, described once: every item with its place, its stacking place, its text
// style, the pictures a hot spot lights and what a click or a press on it does, and the drawing
// of the skin beneath it. The window is built, stacked and routed from this table and lights
// its hot spots from it; the picture generator draws the skin's boxes and the highlight
// pictures from it. Moving a button is one row here and a redrawn set of pictures.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace lgc::design {

// In window pixels at 100 % scaling. The skin is one row taller than the window; its last row
// stays outside.
inline constexpr QSize WindowSize{316, 443};
inline constexpr QPoint WindowPlace{477, 140};
inline constexpr QSize SkinSize{316, 444};
inline constexpr QRgb SkinBackground = qRgb(33, 31, 32);
// The title the skin draws across the top. The window's own title is never drawn; a screen
// reader names the window by this one, the name its user sees.
inline constexpr std::string_view DrawnTitle = "液化气体密度计算";

enum class Kind {
    Selector,       // the editable gas list
    TemperatureBox, // the single-line text box
    TextField,      // a transparent label the window writes into
    HotSpot,        // a transparent label without text over a button drawn in the skin
    Overlay,        // a highlight picture, hidden at start
};

enum class Click {
    None,
    Calculate,
    Close,
    OpenPartnerUrl1,
    OpenPartnerUrl2,
    OpenPartnerUrl3,
    OpenAuthorPageUrl,
};

enum class Press {
    None,
    DragWindow, // any button
};

// The desktop's own text colour, for the inputs: never a colour a field is painted in.
inline constexpr QRgb DesktopColour = 0;

struct TextStyle {
    int pointSize = 0; // 0: no text
    bool bold = false;
    QRgb colour = DesktopColour;
};

struct Item {
    std::string_view name; // the Qt object name
    Kind kind;
    QRect rect;
    // What the skin draws beneath: a field's box, a hot spot's button; both corners inside.
    QRect drawn = {};
    TextStyle style = {};
    std::string_view startText = {};
    // The highlight pictures a pointer move over the hot spot shows, in this order.
    std::array<std::string_view, 2> lights = {};
    // The picture a click shows before it does anything else.
    std::string_view clickLights = {};
    Click click = Click::None;
    Press press = Press::None;
    std::string_view accessibleName = {};
    QAccessible::Role role = QAccessible::NoRole;
};

// A box given by its first and last pixel, both included.
constexpr QRect Box(int x0, int y0, int x1, int y1) {
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Every child of the window, topmost first. Each hot spot lies above the pictures that light
// it, so it keeps the pointer and its click while they are shown; the pressed picture lies
// above the hover picture, and the enlarged logos lie 3 over 2 over 1.
// clang-format off
inline constexpr std::array Items = {
    Item{.name = "Text1", .kind = Kind::TemperatureBox, .rect = {176, 152, 113, 20},
         .style = {9, false}, .startText = "-196.4", .accessibleName = "温度",
         .role = QAccessible::EditableText},
    Item{.name = "Combo1", .kind = Kind::Selector, .rect = {8, 152, 137, 20},
         .style = {9, false}, .accessibleName = "气体名称", .role = QAccessible::ComboBox},
    Item{.name = "Label27", .kind = Kind::TextField, .rect = {176, 336, 121, 25},
         .drawn = Box(170, 329, 297, 367), .style = {15, true, qRgb(0, 0, 192)},
         .accessibleName = "充装系数", .role = QAccessible::StaticText},
    Item{.name = "Label13", .kind = Kind::HotSpot, .rect = {0, 0, 257, 33},
         .press = Press::DragWindow, .accessibleName = "移动窗口", .role = QAccessible::StaticText},
    Item{.name = "Label12", .kind = Kind::HotSpot, .rect = {128, 384, 49, 49},
         .drawn = Box(131, 383, 177, 431), .lights = {"Image15"}, .clickLights = "Image16",
         .click = Click::Calculate, .accessibleName = "计算", .role = QAccessible::Button},
    Item{.name = "Image16", .kind = Kind::Overlay, .rect = {120, 377, 67, 62},
         .role = QAccessible::Graphic},
    Item{.name = "Image15", .kind = Kind::Overlay, .rect = {120, 377, 77, 62},
         .role = QAccessible::Graphic},
    Item{.name = "Label5", .kind = Kind::HotSpot, .rect = {192, 56, 33, 25},
         .drawn = Box(193, 59, 222, 78), .lights = {"Image2", "Image8"},
         .click = Click::OpenPartnerUrl2, .accessibleName = "合作伙伴 2",
         .role = QAccessible::Link},
    Item{.name = "Label11", .kind = Kind::HotSpot, .rect = {272, 400, 33, 33},
         .drawn = Box(273, 398, 307, 432), .lights = {"Image14"},
         .click = Click::OpenAuthorPageUrl, .accessibleName = "作者主页",
         .role = QAccessible::Link},
    Item{.name = "Label10", .kind = Kind::HotSpot, .rect = {288, 8, 17, 17},
         .drawn = Box(288, 7, 304, 19), .lights = {"Image13"}, .click = Click::Close,
         .accessibleName = "关闭", .role = QAccessible::Button},
    Item{.name = "Label6", .kind = Kind::HotSpot, .rect = {240, 56, 33, 25},
         .drawn = Box(246, 59, 275, 78), .lights = {"Image3", "Image9"},
         .click = Click::OpenPartnerUrl3, .accessibleName = "合作伙伴 3",
         .role = QAccessible::Link},
    Item{.name = "Label4", .kind = Kind::HotSpot, .rect = {144, 56, 25, 25},
         .drawn = Box(140, 59, 169, 78), .lights = {"Image1", "Image7"},
         .click = Click::OpenPartnerUrl1, .accessibleName = "合作伙伴 1",
         .role = QAccessible::Link},
    Item{.name = "Label3", .kind = Kind::TextField, .rect = {32, 336, 121, 25},
         .drawn = Box(27, 330, 154, 368), .style = {15, true, qRgb(0, 0, 192)},
         .accessibleName = "密度", .role = QAccessible::StaticText},
    // Lighter, 3 px higher and 2 px narrower than Label1: each follows the box drawn for it.
    Item{.name = "Label2", .kind = Kind::TextField, .rect = {184, 240, 81, 25},
         .drawn = Box(171, 234, 281, 265), .style = {12, true, qRgb(0, 0, 255)},
         .accessibleName = "临界温度", .role = QAccessible::StaticText},
    Item{.name = "Label1", .kind = Kind::TextField, .rect = {56, 243, 83, 25},
         .drawn = Box(39, 237, 149, 268), .style = {12, true, qRgb(0, 0, 192)},
         .accessibleName = "计算范围下限", .role = QAccessible::StaticText},
    Item{.name = "Image14", .kind = Kind::Overlay, .rect = {266, 392, 47, 50},
         .role = QAccessible::Graphic},
    Item{.name = "Image13", .kind = Kind::Overlay, .rect = {283, 3, 28, 23},
         .role = QAccessible::Graphic},
    Item{.name = "Image9", .kind = Kind::Overlay, .rect = {240, 48, 42, 36},
         .role = QAccessible::Graphic},
    Item{.name = "Image8", .kind = Kind::Overlay, .rect = {187, 48, 43, 36},
         .role = QAccessible::Graphic},
    Item{.name = "Image7", .kind = Kind::Overlay, .rect = {136, 48, 42, 36},
         .role = QAccessible::Graphic},
    Item{.name = "Image3", .kind = Kind::Overlay, .rect = {24, 48, 70, 46},
         .role = QAccessible::Graphic},
    Item{.name = "Image2", .kind = Kind::Overlay, .rect = {24, 48, 70, 47},
         .role = QAccessible::Graphic},
    Item{.name = "Image1", .kind = Kind::Overlay, .rect = {24, 48, 70, 46},
         .role = QAccessible::Graphic},
};
// clang-format on

// The place of the item named `name` in Items, or Items.size() where there is none.
constexpr std::size_t Find(std::string_view name) {
    std::size_t i = 0;
    while (i < Items.size() && Items[i].name != name) {
        ++i;
    }
    return i;
}

// The item named `name`; a name that is not in the table does not compile.
consteval const Item& Named(std::string_view name) {
    const std::size_t i = Find(name);
    if (i == Items.size()) {
        throw std::invalid_argument("no item of that name in the window's design");
    }
    return Items[i];
}

} // namespace lgc::design
