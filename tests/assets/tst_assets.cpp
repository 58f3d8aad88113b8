// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures: sizes, the layout the window's fields rely on, how the highlight pictures
// blend into the skin, the icon file, and that the committed files are what the generator draws.
#include "tests/support/published_layout.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

namespace published = lgc::published;

// Checks the pictures by reading pixels and comparing them with exact colours and with the boxes
// of the published layout. Data slots list points and rectangles, mostly in window coordinates,
// and the test slots load the picture at 1x or 2x and multiply those coordinates by the scale to
// reach device pixels. Two helpers reduce a region to the bounding box of its white or differing
// pixels, so whole shapes can be compared as rectangles. The last two tests also read the assets
// directory on disk: one parses the icon file, the other runs the generator and compares its
// output. Each test loads what it needs, so none depends on another having run.
constexpr QRgb Background = published::SkinBackground;
constexpr QRgb TitleBar = qRgb(24, 24, 24);
constexpr QRgb CloseBlue = qRgb(0, 0, 255);
constexpr QRgb RangeGrey = qRgb(228, 228, 228);
constexpr QRgb ResultCyan = qRgb(129, 255, 254);
constexpr QRgb White = qRgb(255, 255, 255);

QString ResourcePath(const QString& name, int scale) {
    return QStringLiteral(":/assets/%1%2.png").arg(name, scale == 2 ? QStringLiteral("@2x") : "");
}

// Format_RGB32 reads back with alpha 255, which is also what qRgb sets, so pixels can be compared
// with the colour constants by ==. Sizes and coordinates of the result are device pixels.
QImage Picture(const QString& name, int scale) {
    return QImage(ResourcePath(name, scale)).convertToFormat(QImage::Format_RGB32);
}

// Drops the alpha byte and pads to six digits, so CloseBlue becomes "#0000ff". Comparing these
// strings makes a failed QCOMPARE print readable colours.
QString Hex(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// Bounding box, in window coordinates, of the pure white pixels inside `area` of a picture that
// lies at `origin` in the window.
QRect WhiteBounds(const QImage& image, QPoint origin, int scale, QRect area) {
    // Starts as a null rectangle; uniting that with the first hit yields just the hit. If nothing
    // is white, the result stays null.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Only the top left device pixel of each window pixel is sampled. With origin (24, 48)
            // and scale 2, window pixel (30, 50) is read at device pixel (12, 4). Points that fall
            // outside the picture are skipped.
            const QPoint device = (QPoint(x, y) - origin) * scale;
            if (image.rect().contains(device) && image.pixel(device) == White)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// qGray weighs green most and blue least and returns 0 to 255; a neutral grey keeps its value, so
// TitleBar gives 24.
int Luminance(QRgb c) {
    return qGray(c);
}

// Bounding box, in device pixels, of the pixels inside `area` that differ from `ground`.
QRect InkBounds(const QImage& image, QRect area, QRgb ground) {
    // Unlike WhiteBounds, this works in the picture's own pixels and does not check bounds, so
    // `area` must lie inside the image. The comparison is exact: a pixel one step away from
    // `ground` already counts as ink.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != ground)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in "_data" supplies the rows
// for the slot of the same name without the suffix. Renaming one of a pair means renaming the
// other.
class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void every_picture_is_embedded_at_its_size_data();
    void every_picture_is_embedded_at_its_size();
    void skin_shows_each_element_in_its_colour_data();
    void skin_shows_each_element_in_its_colour();
    void drawn_elements_fill_exactly_their_boxes_data();
    void drawn_elements_fill_exactly_their_boxes();
    void bevel_lines_frame_the_face_data();
    void bevel_lines_frame_the_face();
    void white_logo_tiles_lie_where_their_hot_spots_are_data();
    void white_logo_tiles_lie_where_their_hot_spots_are();
    void overlay_edges_equal_the_skin_beneath_data();
    void overlay_edges_equal_the_skin_beneath();
    void lighting_overlay_edges_carry_the_colour_around_them_data();
    void lighting_overlay_edges_carry_the_colour_around_them();
    void pressed_picture_joins_the_hover_strip_seamlessly_data();
    void pressed_picture_joins_the_hover_strip_seamlessly();
    void icon_file_holds_one_256_colour_image_of_32_pixels();
    void generator_reproduces_the_committed_pictures();
};

void TestAssets::every_picture_is_embedded_at_its_size_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int scale : {1, 2}) {
        QTest::newRow(qPrintable(QStringLiteral("skin @%1x").arg(scale)))
            << ResourcePath(QStringLiteral("skin"), scale) << published::SkinSize * scale;
        for (const published::Overlay& o : published::Overlays)
            QTest::newRow(qPrintable(QStringLiteral("%1 @%2x").arg(o.name).arg(scale)))
                << ResourcePath(o.name, scale) << o.rect.size() * scale;
    }
    // Each icon size is a file of its own with no "@2x" twin, so these rows stand outside the
    // scale loop.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral(":/assets/icon/app-icon-%1.png").arg(size) << QSize(size, size);
}

void TestAssets::every_picture_is_embedded_at_its_size() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // Checked before the size, so a missing or unreadable picture is reported by its path and not
    // as a puzzling size mismatch.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestAssets::skin_shows_each_element_in_its_colour_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    struct Sample {
        const char* what;
        QPoint at;
        QRgb colour;
    };
    // Points are window pixels. Boxes are sampled at the centre and near both ends, so a box that
    // is too short or shifted shows up: the left range box is read at x 45, 94 and 144. The points
    // must stay clear of text and of blended edges, because the colour has to match exactly.
    const Sample samples[] = {
        {"background between the inputs and the range caption", {160, 190}, Background},
        {"background left of the result boxes", {12, 350}, Background},
        {"background right of the result boxes", {306, 350}, Background},
        {"background under the magnifier", {200, 436}, Background},
        {"last skin row lies outside the window", {150, 443}, Background},
        {"title bar between emblem and title", {52, 14}, TitleBar},
        {"title bar between title and close mark", {262, 14}, TitleBar},
        {"title bar bottom row", {250, 28}, TitleBar},
        {"close mark left of the cross", {290, 13}, CloseBlue},
        {"close mark right of the cross", {302, 10}, CloseBlue},
        {"left range box centre", {94, 252}, RangeGrey},
        {"left range box near its left end", {45, 252}, RangeGrey},
        {"left range box near its right end", {144, 252}, RangeGrey},
        {"right range box centre", {226, 249}, RangeGrey},
        {"right range box near its left end", {177, 249}, RangeGrey},
        {"right range box near its right end", {276, 249}, RangeGrey},
        {"density box centre", {90, 349}, ResultCyan},
        {"density box near its left end", {33, 349}, ResultCyan},
        {"density box near its right end", {148, 349}, ResultCyan},
        {"filling box centre", {233, 348}, ResultCyan},
        {"filling box near its left end", {176, 348}, ResultCyan},
        {"filling box near its right end", {291, 348}, ResultCyan},
        {"emblem panel where the enlarged logos begin", {24, 48}, White},
        {"emblem panel where the enlarged logos end", {93, 94}, White},
    };
    for (int scale : {1, 2})
        for (const Sample& s : samples)
            QTest::newRow(qPrintable(QStringLiteral("%1 @%2x").arg(s.what).arg(scale)))
                << scale << s.at << s.colour;
}

// At 2x a window pixel covers four device pixels: (160, 190) is read at (320, 380) through (321,
// 381).
void TestAssets::skin_shows_each_element_in_its_colour() {
    QFETCH(int, scale);
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    const QImage skin = Picture(QStringLiteral("skin"), scale);
    // Every device pixel of the window pixel, so a half-pixel shift at 2x is caught too.
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            QCOMPARE(Hex(skin.pixel(at * scale + QPoint(dx, dy))), Hex(colour));
}

void TestAssets::drawn_elements_fill_exactly_their_boxes_data() {
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QRgb>("ground");
    // The ground must be the colour directly around the element, since InkBounds counts everything
    // else as ink. With the wrong ground the whole searched area would be reported.
    for (const published::SkinElement& element : published::SkinElements)
        QTest::newRow(element.what) << element.box << (element.inTitleBar ? TitleBar : Background);
}

// The fields of the window lie on these boxes and under these captions; searched a few pixels
// around each box, which reaches no neighbouring element.
void TestAssets::drawn_elements_fill_exactly_their_boxes() {
    QFETCH(QRect, expected);
    QFETCH(QRgb, ground);
    // The margin is what lets the test notice ink that spills over the box; searching the box
    // alone would only show ink that is missing.
    const QRect around = expected.adjusted(-4, -4, 4, 4);
    QCOMPARE(InkBounds(Picture(QStringLiteral("skin"), 1), around, ground), expected);
    // At 2x an edge that barely touches a window pixel may leave its outer device pixel blank.
    const QRect doubled(expected.topLeft() * 2, expected.size() * 2);
    const QRect ink = InkBounds(Picture(QStringLiteral("skin"), 2),
                                QRect(around.topLeft() * 2, around.size() * 2), ground);
    // Ink must stay inside the doubled box and may fall short of it by at most one device pixel on
    // each side. For a box spanning x 10 to 19 the doubled span is 20 to 39, so ink may start at
    // 20 or 21 and end at 38 or 39.
    QVERIFY2(doubled.contains(ink) && ink.adjusted(-1, -1, 1, 1).contains(doubled),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
}

void TestAssets::bevel_lines_frame_the_face_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("light");
    QTest::newRow("left edge is light") << QPoint(0, 200) << true;
    QTest::newRow("top edge is light over the title bar") << QPoint(150, 0) << true;
    QTest::newRow("right edge is dark") << QPoint(314, 200) << false;
    QTest::newRow("bottom edge is the last visible row and dark") << QPoint(150, 442) << false;
    // The title bar's last row is 28, so the separator takes the two rows after it: 29 dark and 30
    // light.
    QTest::newRow("separator below the title bar starts dark") << QPoint(150, 29) << false;
    QTest::newRow("then a light line follows") << QPoint(150, 30) << true;
}

// Lines are judged by brightness, not by exact colour. A light line must exceed the background by
// more than 30. A dark line must lie more than 8 below the title bar's 24, that is under 16, so it
// still stands out next to the bar.
void TestAssets::bevel_lines_frame_the_face() {
    QFETCH(QPoint, at);
    QFETCH(bool, light);
    for (int scale : {1, 2}) {
        const int value = Luminance(Picture(QStringLiteral("skin"), scale).pixel(at * scale));
        const int bar = Luminance(TitleBar);
        const int background = Luminance(Background);
        if (light)
            QVERIFY2(value > background + 30, qPrintable(QString::number(value)));
        else
            QVERIFY2(value < bar - 8, qPrintable(QString::number(value)));
    }
}

void TestAssets::white_logo_tiles_lie_where_their_hot_spots_are_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("tile");
    // The lit logos, and how far each stands higher and further right than the logo in the
    // skin beneath its hot spot.
    const char* const litLogos[] = {"Image7", "Image8", "Image9"};
    // Offsets are window pixels with y growing downwards, so -3 is three pixels up. The order must
    // match litLogos, as both are read with the same index.
    const QPoint shifts[] = {{2, -3}, {1, -3}, {0, -3}};
    for (int i = 0; i < 3; ++i) {
        // Both rows search the highlight's rectangle, in window coordinates, but the origin
        // differs. The skin starts at (0, 0) of the window, while the lit picture's first pixel
        // lies at the rectangle's top left corner.
        const QRect area = published::RectOf(litLogos[i]);
        const QRect skinTile = published::ButtonLitBy(litLogos[i]);
        QTest::newRow(qPrintable(QStringLiteral("skin logo %1").arg(i + 1)))
            << QStringLiteral("skin") << QPoint(0, 0) << area << skinTile;
        QTest::newRow(qPrintable(QStringLiteral("lit logo %1 stands higher and right").arg(i + 1)))
            << QString(litLogos[i]) << area.topLeft() << area << skinTile.translated(shifts[i]);
    }
}

// Only pure white counts, so blended edge pixels do not widen the box. A stray white pixel
// elsewhere in the area does, and fails the test; a gap inside the tile goes unnoticed because
// only the bounds are compared.
void TestAssets::white_logo_tiles_lie_where_their_hot_spots_are() {
    QFETCH(QString, name);
    QFETCH(QPoint, origin);
    QFETCH(QRect, area);
    QFETCH(QRect, tile);
    for (int scale : {1, 2})
        QCOMPARE(WhiteBounds(Picture(name, scale), origin, scale, area), tile);
}

void TestAssets::overlay_edges_equal_the_skin_beneath_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2})
        for (const published::Overlay& o : published::Overlays)
            QTest::newRow(qPrintable(QStringLiteral("%1 @%2x").arg(o.name).arg(scale)))
                << QString(o.name) << o.rect << scale;
}

// Showing a highlight must not draw a visible rectangle: its outermost window-pixel ring is the
// skin beneath, pixel for pixel.
void TestAssets::overlay_edges_equal_the_skin_beneath() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, scale);
    const QImage skin = Picture(QStringLiteral("skin"), scale);
    const QImage overlay = Picture(name, scale);
    // One window pixel is `scale` device pixels, so at 2x the ring that gets checked is two device
    // pixels thick.
    const QRect inner = QRect(QPoint(0, 0), overlay.size()).adjusted(scale, scale, -scale, -scale);
    for (int y = 0; y < overlay.height(); ++y)
        for (int x = 0; x < overlay.width(); ++x) {
            if (inner.contains(x, y))
                continue;
            // Moves from the overlay's pixels to the skin's. For an overlay at window (20, 30) and
            // scale 2, its pixel (1, 0) lies over skin pixel (41, 60).
            const QRgb beneath = skin.pixel(rect.topLeft() * scale + QPoint(x, y));
            if (overlay.pixel(x, y) != beneath)
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3, skin has %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Hex(overlay.pixel(x, y)), Hex(beneath))));
        }
}

// The previous test only shows that overlay and skin agree. This one names the colour itself, so a
// change that alters both in the same way still fails.
void TestAssets::lighting_overlay_edges_carry_the_colour_around_them_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("colour");
    for (const char* name : {"Image7", "Image8", "Image9", "Image14", "Image15", "Image16"})
        QTest::newRow(name) << QString(name) << Background;
    // The close mark's highlight lies inside the title bar and carries the bar's colour.
    QTest::newRow("Image13 inside the title bar") << QStringLiteral("Image13") << TitleBar;
    for (const char* name : {"Image1", "Image2", "Image3"})
        QTest::newRow(qPrintable(QStringLiteral("%1 is white like the emblem panel").arg(name)))
            << QString(name) << White;
}

void TestAssets::lighting_overlay_edges_carry_the_colour_around_them() {
    QFETCH(QString, name);
    QFETCH(QRgb, colour);
    for (int scale : {1, 2}) {
        const QImage overlay = Picture(name, scale);
        // These are the last valid column and row, not the size. The samples are the four corners
        // and the middle of each side.
        const int w = overlay.width() - 1;
        const int h = overlay.height() - 1;
        const QPoint samples[] = {{0, 0},     {w, 0},     {0, h},     {w, h},
                                  {w / 2, 0}, {w / 2, h}, {0, h / 2}, {w, h / 2}};
        for (const QPoint& at : samples)
            QCOMPARE(Hex(overlay.pixel(at)), Hex(colour));
    }
}

// The pressed picture is 10 px narrower than the hover picture and lies over it, so its right edge
// meets the hover picture's last ten columns; the join must not show.
void TestAssets::pressed_picture_joins_the_hover_strip_seamlessly_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("@1x") << 1;
    QTest::newRow("@2x") << 2;
}

// Both pictures must be plain background around the join, so covering one with the other changes
// nothing there. The rows run over the hover picture's height, which the pressed picture must
// therefore reach too.
void TestAssets::pressed_picture_joins_the_hover_strip_seamlessly() {
    QFETCH(int, scale);
    const QImage hover = Picture(QStringLiteral("Image15"), scale);
    const QImage pressed = Picture(QStringLiteral("Image16"), scale);
    // From the pressed picture's last window column to the hover picture's end.
    for (int y = 0; y < hover.height(); ++y) {
        // With ten window pixels between the widths, this visits 11 columns at 1x and 22 at 2x.
        // The pressed picture has only the first `scale` of them, hence the check on x below.
        for (int x = pressed.width() - scale; x < hover.width(); ++x) {
            if (x < pressed.width())
                QCOMPARE(Hex(pressed.pixel(x, y)), Hex(Background));
            QCOMPARE(Hex(hover.pixel(x, y)), Hex(Background));
        }
    }
}

void TestAssets::icon_file_holds_one_256_colour_image_of_32_pixels() {
    QFile file(QStringLiteral(LGC_ASSETS_DIR "/icon/app.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QDataStream in(bytes);
    // ICO fields are little-endian while QDataStream reads big-endian by default; without this a
    // count of 1 would be read as 256.
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved, type, count;
    in >> reserved >> type >> count;
    QCOMPARE(reserved, quint16(0));
    // In the ICO format type 1 marks an icon; 2 would be a cursor.
    QCOMPARE(type, quint16(1));
    QCOMPARE(count, quint16(1));
    // The 16-byte directory entry follows the 6-byte file header, and the stream reads it in file
    // order. Types and order of these variables must match the format, or every later field
    // shifts.
    quint8 width, height, colours, zero;
    quint16 planes, bits;
    quint32 size, offset;
    in >> width >> height >> colours >> zero >> planes >> bits >> size >> offset;
    QCOMPARE(width, quint8(32));
    QCOMPARE(height, quint8(32));
    QCOMPARE(bits, quint16(8));
    // The image data must end exactly at the end of the file, so neither a cut-off file nor
    // trailing bytes pass. Widening to 64 bits first keeps a large offset plus size from wrapping
    // round.
    QCOMPARE(qint64(offset) + size, qint64(bytes.size()));
    // The entry's offset leads to the bitmap header, whose 40 bytes are exactly the eleven fields
    // read below. It gets its own stream, which needs the byte order set again.
    QDataStream header(bytes.mid(offset, 40));
    header.setByteOrder(QDataStream::LittleEndian);
    quint32 headerSize, compression, imageSize, used, important;
    qint32 w, h, xppm, yppm;
    quint16 headerPlanes, headerBits;
    header >> headerSize >> w >> h >> headerPlanes >> headerBits >> compression >> imageSize >>
        xppm >> yppm >> used >> important;
    QCOMPARE(headerSize, quint32(40));
    QCOMPARE(w, 32);
    QCOMPARE(h, 64); // colour rows plus mask rows
    QCOMPARE(headerBits, quint16(8));
    // Compression 0 means plain, uncompressed pixel rows.
    QCOMPARE(compression, quint32(0));

    // Decoded, it is the 32 px icon: same shape, colours within what a palette of 256 allows. An
    // upside-down or shifted image, a wrong palette or a wrong mask all fail here.
    const QImage decoded = QImage::fromData(bytes, "ICO").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(decoded.size(), QSize(32, 32));
    const QImage reference = QImage(QStringLiteral(":/assets/icon/app-icon-32.png"))
                                 .convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb want = reference.pixel(x, y);
            const QRgb got = decoded.pixel(x, y);
            // The icon's mask has one bit per pixel, so partial transparency has to become all or
            // nothing: alpha 128 in the reference must decode to 255, and 127 to 0.
            const bool opaque = qAlpha(want) >= 128;
            QCOMPARE(qAlpha(got), opaque ? 255 : 0);
            // Colour matters only where the pixel is visible. The largest difference of any one
            // channel is kept: wanted (200, 100, 50) and got (190, 104, 50) counts as 10. It is
            // judged once after the loop, where 24 still passes and 25 fails.
            if (opaque)
                worst = std::max({worst, std::abs(qRed(got) - qRed(want)),
                                  std::abs(qGreen(got) - qGreen(want)),
                                  std::abs(qBlue(got) - qBlue(want))});
        }
    QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
}

// The committed pictures are the generator's current output. Text is drawn as unhinted outlines
// of the one Noto face, and the offscreen raster painter does the rest, so this holds on any
// machine with the same packages.
void TestAssets::generator_reproduces_the_committed_pictures() {
    // The directory and everything generated in it are deleted when this object goes out of scope,
    // also when a check returns early.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess generator;
    // The generator's error output appears in the test log, where it helps to explain a failed
    // run.
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(LGC_SKIN_GENERATOR), {out.path()});
    // Waits up to two minutes. A generator that cannot start also ends here, with the reason in
    // errorString.
    QVERIFY2(generator.waitForFinished(120000), qPrintable(generator.errorString()));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);

    const QDir assets(QStringLiteral(LGC_ASSETS_DIR));
    QStringList committed;
    // Only pictures are collected here, so other files may lie in the assets directory. The
    // generated side is listed without a filter, so an unexpected file of any type from the
    // generator makes the lists differ.
    QDirIterator it(assets.path(), {QStringLiteral("*.png"), QStringLiteral("*.ico")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        committed << assets.relativeFilePath(it.next());
    QStringList generated;
    QDirIterator git(out.path(), QDir::Files, QDirIterator::Subdirectories);
    while (git.hasNext())
        generated << QDir(out.path()).relativeFilePath(git.next());
    // QDirIterator promises no order, so both lists are sorted before they are compared.
    committed.sort();
    generated.sort();
    // Catches files missing on either side. Once the lists are equal, going through the committed
    // names covers every generated file too.
    QCOMPARE(committed, generated);

    for (const QString& file : committed) {
        const QString fresh = out.filePath(file);
        const QString kept = assets.filePath(file);
        // PNGs are compared as decoded pixels, alpha included, because the same picture can be
        // compressed into different bytes. The icon file is compared byte for byte.
        if (file.endsWith(QStringLiteral(".png"))) {
            const QImage a = QImage(fresh).convertToFormat(QImage::Format_ARGB32);
            const QImage b = QImage(kept).convertToFormat(QImage::Format_ARGB32);
            // Two null images compare equal, so without the null check a pair of unreadable files
            // would pass.
            QVERIFY2(!a.isNull() && a == b, qPrintable(file + QStringLiteral(" differs")));
        } else {
            QFile f(fresh), g(kept);
            QVERIFY(f.open(QIODevice::ReadOnly) && g.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll() == g.readAll(), qPrintable(file + QStringLiteral(" differs")));
        }
    }
}

// QImage and QProcess need no window system, so a QCoreApplication is enough. A test using QPixmap
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
