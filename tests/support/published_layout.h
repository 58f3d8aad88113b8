// SPDX-License-Identifier: GPL-3.0-or-later
// The window's published layout, as the tests accept it: written down from the published
// tables, apart from the program's own design, so that a slip in either shows. The start,
// asset, soak and design tests read it; nothing else of the window's geometry is written in a
// test.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

namespace lgc::published {

inline constexpr QSize WindowSize{316, 443};
inline constexpr QPoint WindowPlace{477, 140};
inline constexpr QSize SkinSize{316, 444};
inline constexpr QRgb SkinBackground = qRgb(33, 31, 32);

// A box given by its first and last pixel, both included, as the skin's elements are given.
constexpr QRect Box(int x0, int y0, int x1, int y1) {
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

struct Input {
    const char* name;
    QRect rect; // left, top, width, height
    int pointSize;
    const char* startText;
};
inline constexpr Input Inputs[] = {
    {"Combo1", {8, 152, 137, 20}, 9, ""},
    {"Text1", {176, 152, 113, 20}, 9, "-196.4"},
};

struct TextField {
    const char* name;
    QRect rect;
    int pointSize; // all bold
    QRgb colour;
    QRect box; // the box the skin draws behind it
};
inline constexpr TextField TextFields[] = {
    {"Label1", {56, 243, 83, 25}, 12, qRgb(0, 0, 192), Box(39, 237, 149, 268)},
    {"Label2", {184, 240, 81, 25}, 12, qRgb(0, 0, 255), Box(171, 234, 281, 265)},
    {"Label3", {32, 336, 121, 25}, 15, qRgb(0, 0, 192), Box(27, 330, 154, 368)},
    {"Label27", {176, 336, 121, 25}, 15, qRgb(0, 0, 192), Box(170, 329, 297, 367)},
};

struct HotSpot {
    const char* name;
    QRect rect;
    QRect liesOver; // the element drawn in the skin beneath it; empty for the drag strip
    std::array<const char*, 2> shows; // on pointer movement, in this order
    const char* clickShows;           // first thing a click does
};
inline constexpr HotSpot HotSpots[] = {
    {"Label4", {144, 56, 25, 25}, Box(140, 59, 169, 78), {"Image1", "Image7"}, nullptr},
    {"Label5", {192, 56, 33, 25}, Box(193, 59, 222, 78), {"Image2", "Image8"}, nullptr},
    {"Label6", {240, 56, 33, 25}, Box(246, 59, 275, 78), {"Image3", "Image9"}, nullptr},
    {"Label10", {288, 8, 17, 17}, Box(288, 7, 304, 19), {"Image13"}, nullptr},
    {"Label11", {272, 400, 33, 33}, Box(273, 398, 307, 432), {"Image14"}, nullptr},
    {"Label12", {128, 384, 49, 49}, Box(131, 383, 177, 431), {"Image15"}, "Image16"},
    {"Label13", {0, 0, 257, 33}, {}, {}, nullptr},
};

struct Overlay {
    const char* name;
    QRect rect; // the picture's place and its size at 100 %
};
// In the order the bare skin hides them.
inline constexpr Overlay Overlays[] = {
    {"Image1", {24, 48, 70, 46}},    {"Image2", {24, 48, 70, 47}},
    {"Image3", {24, 48, 70, 46}},    {"Image7", {136, 48, 42, 36}},
    {"Image8", {187, 48, 43, 36}},   {"Image9", {240, 48, 42, 36}},
    {"Image13", {283, 3, 28, 23}},   {"Image14", {266, 392, 47, 50}},
    {"Image15", {120, 377, 77, 62}}, {"Image16", {120, 377, 67, 62}},
};

// The window's children, topmost first.
inline constexpr const char* StackingTopmostFirst[] = {
    "Text1",   "Combo1",  "Label27", "Label13", "Label12", "Image16", "Image15", "Label5",
    "Label11", "Label10", "Label6",  "Label4",  "Label3",  "Label2",  "Label1",  "Image14",
    "Image13", "Image9",  "Image8",  "Image7",  "Image3",  "Image2",  "Image1",
};

// Elements of the skin that items lie on or that the fields' captions are; each fills its box
// exactly.
struct SkinElement {
    const char* what;
    QRect box;
    bool inTitleBar;
};
inline constexpr SkinElement SkinElements[] = {
    {"title", Box(61, 5, 234, 23), true},
    {"close mark", Box(288, 7, 304, 19), true},
    {"emblem frame", Box(9, 38, 109, 100), false},
    {"gas name caption", Box(24, 122, 115, 137), false},
    {"temperature caption", Box(203, 122, 259, 137), false},
    {"range caption", Box(107, 211, 214, 229), false},
    {"density caption", Box(46, 301, 135, 322), false},
    {"filling coefficient caption", Box(195, 301, 275, 321), false},
    {"box behind the lower limit", Box(39, 237, 149, 268), false},
    {"box behind the critical temperature", Box(171, 234, 281, 265), false},
    {"box behind the density", Box(27, 330, 154, 368), false},
    {"box behind the filling coefficient", Box(170, 329, 297, 367), false},
    {"magnifier over its sheet", Box(131, 383, 177, 431), false},
    {"avatar", Box(273, 398, 307, 432), false},
};

// The overlays' names in the order they are hidden.
inline QStringList OverlayNames() {
    QStringList names;
    for (const Overlay& overlay : Overlays) {
        names << QLatin1String(overlay.name);
    }
    return names;
}

// The published rectangle of any child of the window, or an empty one for an unknown name.
inline QRect RectOf(const QString& name) {
    QRect found;
    const auto lookIn = [&](const auto& table) {
        for (const auto& item : table) {
            if (name == QLatin1String(item.name)) {
                found = item.rect;
            }
        }
    };
    lookIn(Inputs);
    lookIn(TextFields);
    lookIn(HotSpots);
    lookIn(Overlays);
    return found;
}

// What a pointer move over the hot spot `name` shows, in order; nothing for any other item.
inline QStringList ShownBy(const QString& name) {
    QStringList shown;
    for (const HotSpot& hotSpot : HotSpots) {
        if (name == QLatin1String(hotSpot.name)) {
            for (const char* overlay : hotSpot.shows) {
                if (overlay != nullptr) {
                    shown << QLatin1String(overlay);
                }
            }
        }
    }
    return shown;
}

// The element drawn beneath the hot spot that shows `overlay`, or an empty box.
inline QRect ButtonLitBy(const QString& overlay) {
    for (const HotSpot& hotSpot : HotSpots) {
        if (ShownBy(QLatin1String(hotSpot.name)).contains(overlay)) {
            return hotSpot.liesOver;
        }
    }
    return {};
}

} // namespace lgc::published
