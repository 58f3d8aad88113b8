// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/skin_generator/skin_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>

namespace lgc::skin {
namespace {

// Draws the window's skin, its highlight pictures and the program icon as vector shapes, so the
// same code serves each scale. Drawings pairs a picture's name and window rectangle with a
// function that paints the skin and then the lit or enlarged part; RenderPicture finds the name,
// maps the rectangle's corner to the image's origin and runs that function. The element functions
// work in window pixels and share only the painter, on which many leave their pen and brush
// behind, so a new one must set its own. Later drawing covers earlier drawing, which makes the
// order of calls part of the result.
const QString SansFamily = QStringLiteral("Noto Sans CJK SC");

// A box given by its first and last pixel, both included.
constexpr QRectF Box(int x0, int y0, int x1, int y1) {
    // The + 1 counts the last pixel: Box(0, 0, 45, 28) is 46 wide and 29 high, and its right edge
    // lies at x = 46, just past pixel 45.
    return QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

QColor Rgb(QRgb value) {
    return QColor::fromRgb(value);
}

QColor WithAlpha(QColor c, qreal alpha) {
    // This replaces the alpha and does not multiply it. A caller that wants to fade a colour
    // passes a product, such as colour.alphaF() * 0.55.
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

// Elements of the skin; a highlight picture leaves out the one it draws lit.
enum Element : unsigned {
    // One bit for each element, so that several can be joined with | into the mask PaintSkin
    // takes; 0 leaves nothing out.
    TitleBar = 1u << 0,
    SmallEmblem = 1u << 1,
    Title = 1u << 2,
    CloseMark = 1u << 3,
    EmblemFrame = 1u << 4,
    Logo1 = 1u << 5,
    Logo2 = 1u << 6,
    Logo3 = 1u << 7,
    Captions = 1u << 8,
    RangeBoxes = 1u << 9,
    ResultBoxes = 1u << 10,
    Magnifier = 1u << 11,
    Avatar = 1u << 12,
    Bevel = 1u << 13,
};

// Where the elements lie in the window.
constexpr QRectF SmallEmblemRect = Box(0, 0, 45, 28);
constexpr QRectF TitleRect = Box(61, 5, 234, 23);
// What the skin draws beneath an item of the window, from the window's design.
consteval QRectF DrawnBeneath(std::string_view item) {
    // The lookup runs during compilation, so a name that gives no constant result stops the build
    // instead of misplacing an element at run time.
    return QRectF(design::Named(item).drawn);
}

constexpr QRectF CloseMarkRect = DrawnBeneath("Label10");
// The three boxes nest: the panel lies 5 px inside the frame, and the picture box is 70 × 47, the
// proportions of the emblem's unit design.
constexpr QRectF EmblemFrameRect = Box(9, 38, 109, 100);
constexpr QRectF EmblemPanelRect = Box(14, 43, 104, 95);
constexpr QRectF EmblemPictureRect = Box(23, 47, 92, 93);
// Indexed like LitLogoShift and DrawLogoArt; the three must keep the same order, or a logo would
// light up in another one's place.
constexpr QRectF LogoRects[3] = {DrawnBeneath("Label4"), DrawnBeneath("Label5"),
                                 DrawnBeneath("Label6")};
// The lit logos stand 3 px higher and 2, 1 and 0 px further right.
constexpr QPointF LitLogoShift[3] = {{2, -3}, {1, -3}, {0, -3}};
// Each pair is drawn by one loop with one colour, so the order inside a pair does not matter.
constexpr QRectF RangeBoxRects[2] = {DrawnBeneath("Label1"), DrawnBeneath("Label2")};
constexpr QRectF ResultBoxRects[2] = {DrawnBeneath("Label3"), DrawnBeneath("Label27")};
constexpr QRectF MagnifierRect = DrawnBeneath("Label12");
constexpr QRectF AvatarRect = DrawnBeneath("Label11");

struct Caption {
    const char16_t* text;
    // The bounds of the visible ink, not of a text line: FittedText stretches the glyphs until
    // they touch all four sides.
    QRectF rect;
};
constexpr Caption CaptionTexts[] = {
    {u"气体名称", Box(24, 122, 115, 137)},    {u"温度 ℃", Box(203, 122, 259, 137)},
    {u"计算范围 ℃", Box(107, 211, 214, 229)}, {u"密度 g/mL", Box(46, 301, 135, 322)},
    {u"充装系数", Box(195, 301, 275, 321)},
};

// ---------------------------------------------------------------------------------------------
// Text as outlines: laid out once at a large size without hinting, then fitted to its box, so
// the captions keep their exact place and shape at every scale.

QFont OutlineFont(const QString& family, bool bold) {
    QFont font;
    font.setFamilies({family});
    // 200 is only a working size, since FittedText scales the outlines to their box. It is also
    // the em from which the smallest letter gap is taken.
    font.setPixelSize(200);
    font.setBold(bold);
    // Hinting would bend the outlines to the pixel grid of this working size, and the distortion
    // would stay in them after scaling.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, a glyph the family lacks is not borrowed from another font, so a caption
    // cannot mix two designs.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    // Glyphs are placed one at a time by their own advance, so pair kerning has no part in the
    // layout.
    font.setKerning(false);
    return font;
}

// The baseline is y = 0, so most ink has negative y, and FittedText has to measure the bounds. The
// spacing added after the last glyph moves nothing. The loop goes by UTF-16 unit, so a character
// must fit in one unit, as those in CaptionTexts do.
QPainterPath SpacedTextPath(const QString& text, const QFont& font, qreal spacing) {
    const QFontMetricsF metrics(font);
    QPainterPath path;
    qreal x = 0;
    for (const QChar ch : text) {
        path.addText(QPointF(x, 0), font, QString(ch));
        x += metrics.horizontalAdvance(ch) + spacing;
    }
    return path;
}

// Lays the text out with the letter spacing that makes its ink fill `target` at the height of the
// box, then maps the ink exactly onto the box. Where the box is too narrow for even a small gap the
// glyphs are condensed a little instead of touching.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& target) {
    // Two layouts: the first, without spacing, measures the ink, and the second uses the gap found
    // from it. The text must leave some ink, because its width and height are divisors.
    const qreal em = font.pixelSize();
    QPainterPath path = SpacedTextPath(text, font, 0);
    if (text.size() > 1) {
        const QRectF ink = path.boundingRect();
        const qreal scale = target.height() / ink.height();
        // The box width is taken back to layout units and the surplus shared among the gaps.
        // Suppose four glyphs have ink 800 × 180 and the box is 92 × 16: the scale is 16 / 180,
        // the box is 1035 units wide, and each of the three gaps gets (1035 - 800) / 3, about 78.
        // A single glyph has no gap, hence the size check above.
        const qreal gap = (target.width() / scale - ink.width()) / (text.size() - 1);
        // The floor is 0.03 × 200 = 6 units. When it applies, the ink is wider than the box allows
        // at that height, and the horizontal scale below becomes smaller than the vertical one.
        path = SpacedTextPath(text, font, std::max(gap, 0.03 * em));
    }
    const QRectF ink = path.boundingRect();
    QTransform fit;
    // QTransform applies the last call first: the ink's corner moves to the origin, is scaled
    // there, and then moves to the box. In another order the offsets would be scaled wrongly.
    fit.translate(target.left(), target.top());
    fit.scale(target.width() / ink.width(), target.height() / ink.height());
    fit.translate(-ink.left(), -ink.top());
    return fit.map(path);
}

// ---------------------------------------------------------------------------------------------
// Glows: a stack of widening, faint strokes around a shape fades out linearly with the distance,
// and stays a vector drawing.

void StrokeGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal radius,
                int steps = 8) {
    // Half of each stroke falls inside the shape, so callers draw the glow first and cover the
    // inner half with the shape itself. `steps` must be above zero, because it divides both width
    // and alpha.
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < steps; ++i) {
        // The width is twice the reach, as a stroke spreads to both sides. With radius 5 and 10
        // steps the strokes reach 5, 4.5, down to 0.5 px; a point 2.5 px away lies under six of
        // them, one right at the edge under all ten.
        const qreal width = 2 * radius * (steps - i) / steps;
        // Each stroke carries only its share of the alpha. They are blended over one another, so
        // ten strokes of 0.1 build up to about 0.65 and not to 1.
        p.setPen(QPen(WithAlpha(colour, colour.alphaF() / steps), width, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(shape);
    }
    p.restore();
}

void RadialGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour, qreal core) {
    // The colour falls to 55 % of its alpha at `core` and to 12 % at three quarters of the radius,
    // so `core` must stay below 0.75. With radius 24 and core 0.45 these points lie 10.8 and 18 px
    // from the centre.
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    glow.setColorAt(core, WithAlpha(colour, colour.alphaF() * 0.55));
    glow.setColorAt(0.75, WithAlpha(colour, colour.alphaF() * 0.12));
    // The last stop keeps the hue and drops only the alpha, so the edge fades without turning
    // grey.
    glow.setColorAt(1, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// ---------------------------------------------------------------------------------------------
// Shared motifs.

// Colours of a drop: its body from tip to foot, the liquid inside it from level to foot, and the
// light lines (the liquid's crest and the reflection); a transparent shine draws no reflection.
struct DropColours {
    // Callers fill these by position, so a change of order here silently swaps colours there. The
    // two liquid colours and the crest are used only when a wave is drawn.
    QColor bodyTop, bodyFoot, liquidTop, liquidFoot, crest, shine;
};

// A liquid drop standing on its round end, its tip up, `height` tall and centred on `centre`
// (unit design 20 high, 14 wide), optionally with its liquid level drawn as a wave.
void DrawDrop(QPainter& p, QPointF centre, qreal height, const DropColours& colours, bool wave) {
    // The shape is built around the origin from y = -10 to 10 and scaled, pens included: at height
    // 19 the factor is 0.95 and the 0.9 crest line becomes 0.86 wide. Saving the state keeps that
    // transform, and the clip set below, from the caller.
    p.save();
    p.translate(centre);
    p.scale(height / 20, height / 20);
    QPainterPath drop;
    // The right half runs down from the tip and the left half climbs back with mirrored control
    // points; a change to one side needs the same change on the other.
    drop.moveTo(0, -10);
    drop.cubicTo(2.2, -6.4, 7, -2.2, 7, 3);
    drop.cubicTo(7, 7, 3.9, 10, 0, 10);
    drop.cubicTo(-3.9, 10, -7, 7, -7, 3);
    drop.cubicTo(-7, -2.2, -2.2, -6.4, 0, -10);

    QLinearGradient body(0, -10, 0, 10);
    body.setColorAt(0, colours.bodyTop);
    body.setColorAt(1, colours.bodyFoot);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(drop);

    if (wave) {
        QPainterPath crest;
        // The crest runs from -8 to 8 and the liquid down to 11, past the drop's 7 and 10, so that
        // the clip and not the path's own ends forms the edge.
        crest.moveTo(-8, 3.2);
        crest.cubicTo(-4.5, 0.8, -2, 0.8, 0, 3);
        crest.cubicTo(2, 5.2, 4.5, 5.2, 8, 2.6);
        QPainterPath liquid = crest;
        liquid.lineTo(8, 11);
        liquid.lineTo(-8, 11);
        liquid.closeSubpath();
        // This replaces a clip the caller may have set, and the liquid then follows the drop
        // alone.
        p.setClipPath(drop);
        QLinearGradient deep(0, 1, 0, 10);
        deep.setColorAt(0, colours.liquidTop);
        deep.setColorAt(1, colours.liquidFoot);
        p.setBrush(deep);
        p.drawPath(liquid);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours.crest, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crest);
        // The clip is needed for the liquid and its crest only; the reflection is short enough to
        // lie inside the drop.
        p.setClipping(false);
    }

    if (colours.shine.alpha() > 0) {
        QPainterPath shine;
        shine.moveTo(-2.6, -4.6);
        shine.cubicTo(-3.9, -2.8, -4.8, -1, -4.9, 1.2);
        p.setPen(QPen(colours.shine, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shine);
    }
    p.restore();
}

// The maker's emblem: a drop in a blue ring between two swept wings. Unit design 70 × 47, drawn
// into `r` keeping its proportions, so the title bar's small copy is the same drawing.
void DrawMakerEmblem(QPainter& p, const QRectF& r) {
    // The smaller of the two scales keeps the proportions. For the title bar's 46 × 29 box they
    // are 0.657 and 0.617; 0.617 wins, and the emblem is 43.2 wide with 1.4 px free on each side.
    p.save();
    p.translate(r.center());
    const qreal unit = std::min(r.width() / 70, r.height() / 47);
    p.scale(unit, unit);

    // `side` mirrors the x values, so both wings come from one set of numbers. The wings are drawn
    // before the ring, which then overlaps their roots at x = 13.
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            // Each feather down is shorter, flatter and thinner: k = 0 gives y = -7.5, tip 34,
            // rise 4.5 and thickness 2.5, while k = 2 gives 5.5, 25, 2.5 and 1.9. The longest one
            // stays within the design's half width of 35.
            const qreal y = -7.5 + 6.5 * k;
            const qreal tip = 34 - 4.5 * k;
            const qreal rise = 4.5 - k;
            const qreal thick = 2.5 - 0.3 * k;
            QPainterPath feather;
            feather.moveTo(side * 13, y - thick);
            feather.cubicTo(side * (13 + tip) / 2, y - thick - rise * 0.4, side * (tip - 4),
                            y - rise - 1, side * tip, y - rise);
            feather.quadTo(side * (tip + 0.8), y - rise + 0.8, side * (tip - 1), y - rise + 1.4);
            feather.cubicTo(side * (tip - 6), y - rise * 0.4 + thick * 0.5, side * 20,
                            y + thick * 0.9, side * 13, y + thick);
            feather.closeSubpath();
            QLinearGradient steel(side * 13, 0, side * tip, 0);
            steel.setColorAt(0, QColor(22, 66, 150));
            steel.setColorAt(1, QColor(92, 166, 232));
            p.setPen(Qt::NoPen);
            p.setBrush(steel);
            p.drawPath(feather);
        }
    }

    QLinearGradient ring(0, -16, 0, 16);
    ring.setColorAt(0, QColor(132, 196, 250));
    ring.setColorAt(0.5, QColor(34, 104, 200));
    ring.setColorAt(1, QColor(14, 48, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    // A full disc; the face of radius 12.6 drawn over it leaves a band 3.4 wide as the ring.
    p.drawEllipse(QPointF(0, 0), 16, 16);
    QRadialGradient face(QPointF(-3, -4), 16);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(222, 236, 250));
    p.setBrush(face);
    p.drawEllipse(QPointF(0, 0), 12.6, 12.6);
    DrawDrop(p, QPointF(0, 0.4), 19,
             {QColor(72, 204, 255), QColor(0, 86, 204), QColor(0, 92, 196), QColor(0, 54, 150),
              QColor(255, 255, 255, 230), QColor(255, 255, 255, 215)},
             true);
    p.restore();
}

// The program's face on a tile: the maker's drop, white on deep blue.
void DrawAppIcon(QPainter& p, qreal size) {
    // All measures follow from the size: at 32 px the inset is 2, the tile 28 wide, the corner
    // radius 6.4 and the drop about 20 tall. At 16 px the drop is about 10 tall and is drawn
    // without its level.
    const qreal inset = size / 16;
    const QRectF tile(inset, inset, size - 2 * inset, size - 2 * inset);
    const qreal radius = size * 0.2;
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, QColor(52, 140, 232));
    sky.setColorAt(1, QColor(12, 50, 132));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(tile, radius, radius);
    if (size >= 32) {
        // A thin light rim reads as glass at desktop sizes; at 16 and 24 px it would only blur.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 70), size / 48));
        // Half the pen's width. Moving the outline in by it puts the stroke's outer side on the
        // tile's edge: at 48 px the pen is 1 wide and moves in by 0.5.
        const qreal half = size / 96;
        p.drawRoundedRect(tile.adjusted(half, half, -half, -half), radius, radius);
    }
    // A glass drop, half filled: white above the level, bright blue below.
    DrawDrop(p, tile.center() + QPointF(0, size * 0.01), tile.height() * 0.72,
             {QColor(255, 255, 255), QColor(214, 238, 255), QColor(84, 200, 255),
              QColor(20, 118, 226), QColor(255, 255, 255), QColor(0, 0, 0, 0)},
             size >= 24);
}

// ---------------------------------------------------------------------------------------------
// Elements of the skin.

void DrawBackground(QPainter& p) {
    // Paints the whole window even for a small picture; what falls outside the image is cut off by
    // the painter.
    p.fillRect(QRectF(SkinRect), Rgb(BackgroundColour));
}

void DrawTitleBar(QPainter& p) {
    // The bar fills rows 0 to 28, the groove is row 29, the light line row 30 and the fade rows 31
    // to 33. The rows adjoin, so a new bar height means moving all of them.
    p.fillRect(QRectF(0, 0, 316, 29), Rgb(TitleBarColour));
    // Below the bar a dark groove, then a light line that fades into the background.
    p.fillRect(QRectF(0, 29, 316, 1), QColor(8, 8, 8));
    p.fillRect(QRectF(0, 30, 316, 1), QColor(104, 102, 103));
    QLinearGradient fade(0, 31, 0, 34);
    fade.setColorAt(0, QColor(74, 72, 73));
    // The fade ends in the background's own colour, so no edge shows where the strip stops.
    fade.setColorAt(1, Rgb(BackgroundColour));
    p.fillRect(QRectF(0, 31, 316, 3), fade);
}

void DrawBevel(QPainter& p) {
    const QColor light(128, 126, 127);
    const QColor dark(6, 6, 6);
    // The light lines stop one pixel short of the far corners, at x = 313 and y = 441, so the
    // upper right and lower left corners belong to the dark lines.
    p.fillRect(QRectF(0, 0, 314, 1), light);
    p.fillRect(QRectF(0, 0, 1, 442), light);
    p.fillRect(QRectF(314, 0, 1, 443), dark);
    p.fillRect(QRectF(0, 442, 315, 1), dark);
}

void DrawTitle(QPainter& p) {
    // The light edge is a stroke half outside the glyphs; fit the glyphs inside it.
    const qreal edge = 0.85;
    // The stroke is 1.7 wide with 0.85 of it outside the glyphs. Fitted into a box smaller by that
    // much on each side, 172.3 × 17.3, the glyphs and their edge together fill the 174 × 19 of
    // TitleRect.
    const QPainterPath text =
        FittedText(QString::fromUtf8(design::DrawnTitle), OutlineFont(SansFamily, true),
                   TitleRect.adjusted(edge, edge, -edge, -edge));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 228, 255), 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The stroke comes first because the blue fill has to cover its inner half; the other way
    // round the edge would eat into the letters.
    p.drawPath(text);
    QLinearGradient blue(0, TitleRect.top(), 0, TitleRect.bottom());
    blue.setColorAt(0, QColor(86, 156, 255));
    blue.setColorAt(0.55, QColor(20, 92, 250));
    blue.setColorAt(1, QColor(0, 52, 214));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(text);
}

void DrawCloseMark(QPainter& p, bool lit) {
    p.setPen(Qt::NoPen);
    // Only the fill depends on `lit`. Shape and cross stay the same, so the highlight fits exactly
    // over the plain mark.
    p.setBrush(lit ? QColor(48, 96, 255) : Rgb(CloseMarkColour));
    p.drawRoundedRect(CloseMarkRect, 1.5, 1.5);
    const QPointF c = CloseMarkRect.center();
    const qreal arm = 3.3;
    // With round caps the cross reaches 3.3 + 0.85 = 4.15 px from the centre in each direction.
    p.setPen(QPen(Qt::white, 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    p.drawLine(c + QPointF(arm, -arm), c + QPointF(-arm, arm));
}

void DrawCloseHighlight(QPainter& p) {
    // The outline stands 1.5 px outside the mark and its glow reaches 1.4 px further, so the light
    // ends 2.9 px from the mark. The mark has to be drawn after this, as half the glow spreads
    // inwards.
    const QRectF frame = CloseMarkRect.adjusted(-1.5, -1.5, 1.5, 1.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 3, 3);
    StrokeGlow(p, outline, QColor(170, 196, 255, 150), 1.4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(224, 232, 255), 1));
    p.drawPath(outline);
}

void DrawEmblemFrame(QPainter& p) {
    QLinearGradient metal(0, EmblemFrameRect.top(), 0, EmblemFrameRect.bottom());
    metal.setColorAt(0, QColor(206, 206, 210));
    metal.setColorAt(0.5, QColor(160, 160, 166));
    metal.setColorAt(1, QColor(112, 112, 118));
    p.setPen(QPen(QColor(58, 58, 62), 1));
    p.setBrush(metal);
    // Moving in by half a pixel centres the 1 px pen on a row of pixels. On the whole-number edge
    // it would spread over two rows and look soft.
    p.drawRoundedRect(EmblemFrameRect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // A bright line just inside the outer edge gives the frame its bevel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 236, 240, 150), 1));
    p.drawRoundedRect(EmblemFrameRect.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);

    p.setPen(QPen(QColor(96, 96, 102), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(EmblemPanelRect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // The margin leaves 64 × 41 of the 70 × 47 box, so the height decides the scale: 41 / 47 =
    // 0.87.
    DrawMakerEmblem(p, EmblemPictureRect.adjusted(3, 3, -3, -3));
}

// Three partner companies; unit design 30 × 20 on white, so the enlarged pictures scale it up.
void DrawLogoArt(QPainter& p, int index) {
    // Expects a painter already moved and scaled to the 30 × 20 design, and leaves pen and brush
    // changed; DrawPartnerLogo takes care of both. An index other than 0 or 1 draws the flame.
    p.setPen(Qt::NoPen);
    if (index == 0) {
        // Two peaks over a river.
        QLinearGradient red(0, 4, 0, 16);
        red.setColorAt(0, QColor(238, 72, 52));
        red.setColorAt(1, QColor(176, 22, 28));
        p.setBrush(red);
        p.drawPolygon(QPolygonF({{3.5, 15.5}, {11.5, 3.5}, {19.5, 15.5}}));
        QLinearGradient orange(0, 7, 0, 16);
        orange.setColorAt(0, QColor(255, 186, 60));
        orange.setColorAt(1, QColor(238, 118, 12));
        p.setBrush(orange);
        // Drawn after the red peak, so the orange one stands in front where they overlap.
        p.drawPolygon(QPolygonF({{12, 15.5}, {19, 6.8}, {26.5, 15.5}}));
        p.setBrush(Qt::white);
        // The white cap's lower corners lie on the red peak's slopes: 3.1 below the summit the
        // slope is 3.1 × 8 / 12, about 2.1, to the side.
        p.drawPolygon(QPolygonF({{9.4, 6.6}, {11.5, 3.5}, {13.6, 6.6}, {11.5, 5.8}}));
        QPainterPath river;
        river.moveTo(3, 17.6);
        river.cubicTo(9, 15.8, 13, 19.4, 19, 17.4);
        river.cubicTo(22, 16.5, 25, 16.8, 27, 17.4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 96, 196), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(river);
    } else if (index == 1) {
        // A globe with an orbit.
        QRadialGradient sphere(QPointF(12.5, 7), 9);
        sphere.setColorAt(0, QColor(128, 196, 255));
        sphere.setColorAt(1, QColor(10, 66, 176));
        p.setBrush(sphere);
        p.drawEllipse(QPointF(15, 10), 6.6, 6.6);
        p.save();
        p.translate(15, 10);
        p.rotate(-18);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(18, 168, 112), 1.4));
        // drawArc counts in sixteenths of a degree, hence the factor 16. The upper half is drawn
        // with the thinner pen, the lower half below with a thicker one, which makes it seem
        // nearer.
        p.drawArc(QRectF(-12.5, -4, 25, 8), 0, 180 * 16);
        p.setPen(QPen(QColor(18, 168, 112), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(-12.5, -4, 25, 8), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 170, 30));
        // The dot sits on the ellipse's right end, at x = 12.5 in the turned coordinates, so it
        // follows the tilt when the angle changes.
        p.drawEllipse(QPointF(12.5, 0), 1.7, 1.7);
        p.restore();
    } else {
        // A flame in a hexagon.
        QPolygonF hexagon;
        for (int k = 0; k < 6; ++k) {
            const qreal angle = M_PI / 3 * k;
            // The corners start at the right, at (24, 10), and follow every 60 degrees. This gives
            // a flat top at y = 10 - 8.2 × 0.866, about 2.9.
            hexagon << QPointF(15 + 9 * std::cos(angle), 10 + 8.2 * std::sin(angle));
        }
        QLinearGradient green(0, 2, 0, 18);
        green.setColorAt(0, QColor(84, 196, 108));
        green.setColorAt(1, QColor(18, 116, 62));
        p.setBrush(green);
        p.drawPolygon(hexagon);
        QPainterPath flame;
        flame.moveTo(15.4, 3.6);
        flame.cubicTo(16.2, 7, 20, 8.4, 19, 12.6);
        flame.cubicTo(18.4, 15.2, 16.6, 16.2, 15, 16.2);
        flame.cubicTo(12.6, 16.2, 10.8, 14.6, 10.8, 12.2);
        flame.cubicTo(10.8, 10.2, 12.2, 9.2, 12.8, 7.6);
        flame.cubicTo(13.6, 9.6, 14.2, 10.2, 14.8, 10.6);
        flame.cubicTo(15.6, 8.6, 15.8, 6.2, 15.4, 3.6);
        p.setBrush(Qt::white);
        p.drawPath(flame);
        p.setBrush(QColor(255, 200, 60));
        p.drawEllipse(QPointF(15, 13.4), 1.8, 2.2);
    }
}

void DrawPartnerLogo(QPainter& p, int index, const QRectF& r) {
    p.save();
    p.fillRect(r, Qt::white);
    p.translate(r.topLeft());
    // Width and height are scaled apart, so `r` must be 3 : 2 or the logo is stretched. The
    // enlarged 57 × 38 gives 1.9 for both.
    p.scale(r.width() / 30, r.height() / 20);
    DrawLogoArt(p, index);
    p.restore();
}

void DrawLogoHalo(QPainter& p, const QRectF& logo) {
    // The outline runs 1.5 px outside the logo and the glow reaches 3.1 px beyond it, so the light
    // ends 4.6 px from the logo.
    const QRectF frame = logo.adjusted(-2, -2, 2, 2);
    QPainterPath outline;
    outline.addRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    StrokeGlow(p, outline, QColor(186, 220, 255, 235), 3.1, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 234, 255));
    // The fill hides the glow's inner half. The logo drawn next covers the middle, and a pale
    // border is left around it.
    p.drawPath(outline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(246, 250, 255), 1));
    p.drawPath(outline);
}

// The enlarged logo takes the emblem's place on the white panel.
void DrawEnlargedLogo(QPainter& p, int index, const QRect& overlay) {
    p.fillRect(QRectF(overlay), Qt::white);
    const QRectF art(0, 0, 57, 38);
    // Centres the art in the picture box and puts its corner at (29.5, 51.5). The half pixels do
    // not show, because the logo's white ground lies on the white panel.
    DrawPartnerLogo(p, index, QRectF(EmblemPictureRect.center() - art.center(), art.size()));
}

void DrawCaptions(QPainter& p) {
    // One font serves all captions; their different sizes come from their boxes alone.
    const QFont font = OutlineFont(SansFamily, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 236, 230));
    for (const Caption& caption : CaptionTexts)
        p.drawPath(FittedText(QString::fromUtf16(caption.text), font, caption.rect));
}

// A rounded field box: flat inside, so the text on it reads evenly, with a soft light rim that
// stays within the box.
void DrawFieldBox(QPainter& p, const QRectF& r, const QColor& fill, const QColor& rim) {
    QPainterPath shape;
    shape.addRoundedRect(r, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);
    QPainterPath inner;
    // The stroke is 1.4 wide and centred 0.9 inside the edge, so it covers 0.2 to 1.6 px. The
    // fainter one below covers 1.8 to 2.8 px, and the flat area begins after that.
    inner.addRoundedRect(r.adjusted(0.9, 0.9, -0.9, -0.9), 6.2, 6.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(rim, 0.85), 1.4));
    p.drawPath(inner);
    p.setPen(QPen(WithAlpha(rim, 0.35), 1));
    p.drawRoundedRect(r.adjusted(2.3, 2.3, -2.3, -2.3), 5, 5);
}

void DrawRangeBoxes(QPainter& p) {
    for (const QRectF& r : RangeBoxRects)
        DrawFieldBox(p, r, Rgb(RangeBoxColour), QColor(255, 255, 255));
}

void DrawResultBoxes(QPainter& p) {
    for (const QRectF& r : ResultBoxRects)
        DrawFieldBox(p, r, Rgb(ResultBoxColour), QColor(232, 255, 255));
}

// The calculate button's parts, in window coordinates.
constexpr qreal SheetFold = 8;
constexpr QPointF LensCentre = MagnifierRect.topLeft() + QPointF(27.5, 23.5);
constexpr qreal LensRadius = 11.2;
// Set on its own and not through HandlePoint: it lies 15.7 right and 21.7 down from the lens
// centre, a little steeper than 45 degrees.
constexpr QPointF HandleEnd = MagnifierRect.topLeft() + QPointF(43.2, 45.2);
constexpr qreal HandleWidth = 5.4;

QPointF HandlePoint(qreal distance) {
    // Painter y grows downwards, so equal positive parts point to the lower right. A distance of
    // 11.2 gives 7.9 px each way, the point on the glass where the handle begins.
    return LensCentre + QPointF(std::cos(M_PI / 4), std::sin(M_PI / 4)) * distance;
}

QPainterPath SheetPath() {
    // Shared by the drawing and the silhouette, so a change here keeps glow and sheet together.
    // The upper right corner is cut from (23, 1) to (31, 9), measured from the button's corner.
    const QPointF o = MagnifierRect.topLeft();
    QPainterPath sheet;
    sheet.moveTo(o + QPointF(1, 1));
    sheet.lineTo(o + QPointF(31 - SheetFold, 1));
    sheet.lineTo(o + QPointF(31, 1 + SheetFold));
    sheet.lineTo(o + QPointF(31, 41));
    sheet.lineTo(o + QPointF(1, 41));
    sheet.closeSubpath();
    return sheet;
}

// Outline of sheet, glass and handle together: the glows follow it.
QPainterPath MagnifierSilhouette() {
    // A line has no area to unite with, so the stroker first turns it into an outline of the
    // handle's width.
    QPainterPath handle;
    handle.moveTo(HandlePoint(LensRadius));
    handle.lineTo(HandleEnd);
    QPainterPathStroker stroker;
    stroker.setWidth(HandleWidth);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath lens;
    lens.addEllipse(LensCentre, LensRadius, LensRadius);
    // Uniting removes the edges that lie inside the combined shape; otherwise the glow would also
    // follow the sheet's edge behind the glass.
    return SheetPath().united(lens).united(stroker.createStroke(handle)).simplified();
}

// A magnifying glass over a written sheet: the calculate button.
void DrawMagnifier(QPainter& p) {
    // Built from back to front: shadow, sheet, writing, handle, glass, rim and gleam. Each covers
    // ends or edges of what came before, so the steps cannot be exchanged.
    const QPointF o = MagnifierRect.topLeft();
    const QPainterPath sheet = SheetPath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(sheet.translated(1.2, 1.4));
    QLinearGradient paper(o + QPointF(0, 1), o + QPointF(0, 41));
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(224, 228, 236));
    p.setBrush(paper);
    p.setPen(QPen(QColor(150, 156, 170), 0.8));
    p.drawPath(sheet);
    p.setBrush(QColor(196, 202, 214));
    // The turned-down corner is the triangle left of the cut, with points (23, 1), (23, 9) and
    // (31, 9). It is drawn with the sheet's pen, so its edges match the outline.
    p.drawPolygon(
        QPolygonF({o + QPointF(31 - SheetFold, 1), o + QPointF(31 - SheetFold, 1 + SheetFold),
                   o + QPointF(31, 1 + SheetFold)}));

    // Written lines; the first is a blue heading.
    p.setPen(QPen(QColor(40, 110, 220), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(5.5, 6.5), o + QPointF(18, 6.5));
    p.setPen(QPen(QColor(150, 158, 172), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 6; ++k) {
        const qreal y = 12.5 + 4.6 * k;
        // The third and sixth lines are short and end two groups of three. The rows run from 12.5
        // to 35.5, above the sheet's foot at 41.
        const qreal end = (k % 3 == 2) ? 17 : 26.5;
        p.drawLine(o + QPointF(5.5, y), o + QPointF(end, y));
    }

    // Handle: a steel neck, then a wooden grip.
    const QPointF neckStart = HandlePoint(LensRadius + 0.5);
    const QPointF gripStart = HandlePoint(LensRadius + 3.4);
    p.setPen(QPen(QColor(0, 0, 0, 80), HandleWidth + 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gripStart + QPointF(0.8, 1), HandleEnd + QPointF(0.6, 0.6));
    p.setPen(QPen(QColor(150, 154, 164), 3.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(neckStart, gripStart);
    // The gradient runs across the handle, light at the upper right and dark at the lower left,
    // which makes the grip look round.
    QLinearGradient grip(gripStart + QPointF(2.4, -2.4), gripStart + QPointF(-2.4, 2.4));
    grip.setColorAt(0, QColor(196, 118, 58));
    grip.setColorAt(0.5, QColor(146, 76, 30));
    grip.setColorAt(1, QColor(92, 42, 14));
    p.setPen(QPen(QBrush(grip), HandleWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gripStart, HandleEnd);
    p.setPen(QPen(QColor(240, 190, 140, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gripStart + QPointF(1, -1.2), HandleEnd + QPointF(-0.6, -2.2));

    QRadialGradient glass(LensCentre - QPointF(3.5, 4), LensRadius * 1.4);
    // The glass is not quite opaque, so the sheet behind it still shows faintly.
    glass.setColorAt(0, QColor(236, 248, 255, 235));
    glass.setColorAt(1, QColor(120, 186, 240, 215));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(LensCentre, LensRadius, LensRadius);
    // The written lines show enlarged through the glass.
    p.save();
    QPainterPath lensArea;
    lensArea.addEllipse(LensCentre, LensRadius - 1, LensRadius - 1);
    // The enlarged lines start 14 px left of the centre, outside the glass, and rely on this clip
    // for their ends. The restore below removes it, or the rim would be cut off as well.
    p.setClipPath(lensArea);
    p.setPen(QPen(QColor(70, 110, 160, 130), 1.7, Qt::SolidLine, Qt::RoundCap));
    for (int k = -1; k <= 2; ++k) {
        // Rows stand 6.6 apart against 4.6 on the sheet, an enlargement of about 1.4. Their
        // offsets from the centre are -9.6, -3, 3.6 and 10.2, the last just touching the clip's
        // edge.
        const qreal y = LensCentre.y() - 3 + 6.6 * k;
        p.drawLine(QPointF(LensCentre.x() - 14, y), QPointF(LensCentre.x() + 4, y));
    }
    p.restore();

    const QPointF corner(LensRadius, LensRadius);
    QLinearGradient rim(LensCentre - corner, LensCentre + corner);
    rim.setColorAt(0, QColor(226, 230, 238));
    rim.setColorAt(0.5, QColor(130, 136, 150));
    rim.setColorAt(1, QColor(64, 68, 80));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 2.6));
    // Radius 10.6 with a 2.6 pen covers 9.3 to 11.9 px, which hides both the glass's edge at 11.2
    // and the clip's edge at 10.2.
    p.drawEllipse(LensCentre, LensRadius - 0.6, LensRadius - 0.6);
    const QRectF gleamArc(LensCentre - QPointF(7.4, 7.4), QSizeF(14.8, 14.8));
    QPainterPath gleam;
    // arcMoveTo starts the path on the arc; without it a line would lead there from the origin.
    // Path angles are whole degrees, counter-clockwise, so 110 to 165 lies at the upper left.
    gleam.arcMoveTo(gleamArc, 110);
    gleam.arcTo(gleamArc, 110, 55);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(gleam);
}

// Hover: a soft pale halo around the button's outline. Pressed: the same halo brighter, over a wash
// of light behind the glass. Both fade out before x = 185, so the hover picture's strip beside the
// narrower pressed picture is plain background and the two join seamlessly.
void DrawMagnifierGlow(QPainter& p, bool pressed) {
    // Has to be followed by DrawMagnifier, which covers the part of the glow that falls inside the
    // outline. In the pressed state the wash comes first, so that the halo stays bright on top of
    // it.
    const QPainterPath outline = MagnifierSilhouette();
    if (pressed) {
        RadialGlow(p, LensCentre, 24, QColor(236, 246, 255, 150), 0.45);
        StrokeGlow(p, outline, QColor(238, 246, 255, 255), 5, 10);
    } else {
        StrokeGlow(p, outline, QColor(214, 230, 255, 190), 4.6, 10);
    }
}

// A cartoon portrait in an orange ring.
void DrawAvatar(QPainter& p) {
    const QPointF c = AvatarRect.center();
    const qreal outer = AvatarRect.width() / 2;
    // The ring is the 3 px left visible between two discs, both sized by the box's width, so the
    // box should be square.
    const qreal inner = outer - 3;
    QLinearGradient ring(0, AvatarRect.top(), 0, AvatarRect.bottom());
    ring.setColorAt(0, QColor(255, 194, 72));
    ring.setColorAt(1, QColor(232, 106, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, outer, outer);

    p.save();
    QPainterPath face;
    face.addEllipse(c, inner, inner);
    // Set before the move to the centre; a clip keeps its place when the transform changes later.
    // It cuts the shoulders, which reach 23.5 px below the centre.
    p.setClipPath(face);
    QLinearGradient sky(0, c.y() - inner, 0, c.y() + inner);
    sky.setColorAt(0, QColor(200, 234, 255));
    sky.setColorAt(1, QColor(120, 190, 240));
    p.setBrush(sky);
    p.drawEllipse(c, inner, inner);

    // From here the features have fixed sizes in window pixels around the centre. Another size of
    // AvatarRect changes the ring and the sky but not the face.
    p.translate(c);
    // Shoulders in a blue shirt with a white collar.
    p.setBrush(QColor(36, 92, 178));
    p.drawEllipse(QPointF(0, 15.5), 12, 8);
    p.setBrush(QColor(255, 214, 176));
    p.drawRect(QRectF(-2.2, 3, 4.4, 6));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{-3.8, 7.6}, {0, 10.6}, {3.8, 7.6}, {2.4, 7}, {0, 9}, {-2.4, 7}}));
    // Head, ears and hair.
    p.setBrush(QColor(255, 212, 170));
    // Ears before head: they reach from 4.7 to 7.9 px sideways and the head to 6.4, so the head
    // hides their inner part. The hair follows the head for the same reason.
    p.drawEllipse(QPointF(-6.3, -1.8), 1.6, 2.1);
    p.drawEllipse(QPointF(6.3, -1.8), 1.6, 2.1);
    p.setBrush(QColor(255, 220, 182));
    p.drawEllipse(QPointF(0, -2.2), 6.4, 7);
    QPainterPath hair;
    hair.moveTo(-6.8, -2.6);
    hair.cubicTo(-7.6, -8.6, -3.6, -10.6, 0.4, -10.4);
    hair.cubicTo(4.6, -10.2, 7.6, -8, 6.8, -2.6);
    hair.cubicTo(5.8, -5, 4.4, -6.2, 2.4, -6.4);
    hair.cubicTo(0.2, -5.2, -3.2, -4.8, -5.6, -5.6);
    hair.cubicTo(-6, -4.6, -6.4, -3.6, -6.8, -2.6);
    p.setBrush(QColor(52, 34, 26));
    p.drawPath(hair);
    // Eyes, cheeks and a smile.
    p.setBrush(QColor(40, 30, 28));
    p.drawEllipse(QPointF(-2.4, -1.4), 0.9, 1.1);
    p.drawEllipse(QPointF(2.4, -1.4), 0.9, 1.1);
    p.setBrush(QColor(255, 140, 130, 110));
    p.drawEllipse(QPointF(-3.9, 1.3), 1.3, 0.8);
    p.drawEllipse(QPointF(3.9, 1.3), 1.3, 0.8);
    QPainterPath smile;
    smile.moveTo(-2, 1.9);
    smile.quadTo(0, 3.9, 2, 1.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 60, 50), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
    // Ends both the clip and the move, so the line below can use `c` again and is not cut along
    // its middle.
    p.restore();

    // A thin light line where the ring meets the portrait.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 196, 160), 0.8));
    p.drawEllipse(c, inner, inner);
}

void DrawAvatarGlow(QPainter& p) {
    const QPointF c = AvatarRect.center();
    // The stops are given in pixels and divided by the radius: 17.5 px becomes 0.83 and 19 px
    // 0.90. The light stays strong up to 17.5 px and drops to nothing by 21, so most of the fade
    // lies in a narrow band.
    const qreal radius = 21;
    QRadialGradient glow(c, radius);
    const QColor pale(255, 236, 200);
    glow.setColorAt(0, WithAlpha(pale, 0.7));
    glow.setColorAt(17.5 / radius, WithAlpha(pale, 0.55));
    glow.setColorAt(19 / radius, WithAlpha(pale, 0.2));
    glow.setColorAt(1, WithAlpha(pale, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, radius, radius);
}

// The background has no bit and is painted each time. A set bit skips its element: with CloseMark
// given, `omit & CloseMark` is not 0, and has() returns false.
void PaintSkin(QPainter& p, unsigned omit = 0) {
    const auto has = [omit](Element e) {
        return (omit & e) == 0;
    };
    DrawBackground(p);
    if (has(TitleBar))
        DrawTitleBar(p);
    if (has(SmallEmblem))
        DrawMakerEmblem(p, SmallEmblemRect);
    if (has(Title))
        DrawTitle(p);
    if (has(CloseMark))
        DrawCloseMark(p, false);
    if (has(EmblemFrame))
        DrawEmblemFrame(p);
    const Element logos[3] = {Logo1, Logo2, Logo3};
    for (int i = 0; i < 3; ++i)
        if (has(logos[i]))
            DrawPartnerLogo(p, i, LogoRects[i]);
    if (has(Captions))
        DrawCaptions(p);
    if (has(RangeBoxes))
        DrawRangeBoxes(p);
    if (has(ResultBoxes))
        DrawResultBoxes(p);
    if (has(Magnifier))
        DrawMagnifier(p);
    if (has(Avatar))
        DrawAvatar(p);
    // Last, because its lines run along the window's edge over the title bar.
    if (has(Bevel))
        DrawBevel(p);
}

// Each highlight picture is the skin beneath it, with the lit element drawn in place of the plain
// one; so wherever nothing lights up, showing it changes no pixel.
struct PictureDrawing {
    Picture picture;
    // Expects a painter that works in window coordinates; RenderPicture sets up the scale and the
    // shift before calling it.
    std::function<void(QPainter&)> paint;
};

Picture PictureOf(const design::Item& overlay) {
    return {QString::fromUtf8(overlay.name), overlay.rect};
}

// Builds the list anew on each call but paints nothing, as the functions run only when
// RenderPicture calls one. Its order is the order in which Pictures reports them.
std::vector<PictureDrawing> Drawings() {
    const auto enlarged = [](int index, const design::Item& overlay) {
        // Index and rectangle are captured by value, because the function is called after this
        // helper has returned and its parameters are gone.
        return PictureDrawing{PictureOf(overlay), [index, rect = overlay.rect](QPainter& p) {
                                  // The full skin is painted without leaving anything out, since
                                  // the white fill that follows covers what lies beneath the
                                  // enlarged logo.
                                  PaintSkin(p);
                                  DrawEnlargedLogo(p, index, rect);
                              }};
    };
    const auto litLogo = [](int index, const design::Item& overlay) {
        const Element logos[3] = {Logo1, Logo2, Logo3};
        return PictureDrawing{PictureOf(overlay), [index, element = logos[index]](QPainter& p) {
                                  // The lit logo stands in another place than the plain one, so
                                  // the plain one must be left out or its edge would show beside
                                  // the lit copy.
                                  PaintSkin(p, element);
                                  const QRectF lit =
                                      LogoRects[index].translated(LitLogoShift[index]);
                                  DrawLogoHalo(p, lit);
                                  DrawPartnerLogo(p, index, lit);
                              }};
    };
    return {
        {{QStringLiteral("skin"), SkinRect},
         [](QPainter& p) {
             PaintSkin(p);
         }},
        enlarged(0, design::Named("Image1")),
        enlarged(1, design::Named("Image2")),
        enlarged(2, design::Named("Image3")),
        litLogo(0, design::Named("Image7")),
        litLogo(1, design::Named("Image8")),
        litLogo(2, design::Named("Image9")),
        {PictureOf(design::Named("Image13")),
         [](QPainter& p) {
             // Highlight before mark: the mark covers the glow's inner half. The avatar and
             // magnifier entries keep the same order.
             PaintSkin(p, CloseMark);
             DrawCloseHighlight(p);
             DrawCloseMark(p, true);
         }},
        {PictureOf(design::Named("Image14")),
         [](QPainter& p) {
             PaintSkin(p, Avatar);
             DrawAvatarGlow(p);
             DrawAvatar(p);
         }},
        {PictureOf(design::Named("Image15")),
         [](QPainter& p) {
             PaintSkin(p, Magnifier);
             DrawMagnifierGlow(p, false);
             DrawMagnifier(p);
         }},
        {PictureOf(design::Named("Image16")),
         [](QPainter& p) {
             PaintSkin(p, Magnifier);
             DrawMagnifierGlow(p, true);
             DrawMagnifier(p);
         }},
    };
}

} // namespace

std::vector<Picture> Pictures() {
    std::vector<Picture> result;
    // Only name and rectangle are handed out; a caller passes the name back to RenderPicture to
    // get the image.
    for (const PictureDrawing& d : Drawings())
        result.push_back(d.picture);
    return result;
}

// Returns a null image for a name not in the list. Names must be unique, as the first match is
// taken.
QImage RenderPicture(const QString& name, int scale) {
    for (const PictureDrawing& d : Drawings()) {
        if (d.picture.name != name)
            continue;
        // The image has the picture's size times the scale, so a 40 × 30 picture at scale 2 gives
        // 80 × 60 pixels. The format has no alpha, because the skin beneath is painted into each
        // picture.
        QImage image(d.picture.rect.size() * scale, QImage::Format_RGB32);
        image.fill(BackgroundColour);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        // Called after scale, so the shift is in window pixels and applies first. For a picture at
        // (100, 50) and scale 2, window point (103, 51) becomes (3, 1) and then (6, 2).
        p.translate(-d.picture.rect.topLeft());
        d.paint(p);
        // The painter must let go of the image before it is returned.
        p.end();
        return image;
    }
    return {};
}

QImage RenderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined pixels, and those outside the rounded tile are never painted, so
    // they have to be cleared to transparent first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawAppIcon(p, size);
    p.end();
    // Painting uses premultiplied alpha, the form Qt blends in efficiently; the result is handed
    // out with plain colour values beside the alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QStringList RequiredFontFamilies() {
    // Must name each family given to OutlineFont, since the check before drawing knows only this
    // list.
    return {SansFamily};
}

} // namespace lgc::skin
