// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's run-length form: what the build stores draws exactly the PNG, any picture comes back
// as it went in, drawing a part draws that part only, and bytes that are not such a picture are
// refused rather than drawn as garbage or read beyond their end.

#include "ui/run_length_picture.h"

#include <QPainter>
#include <QResource>
#include <QtTest>
#include <cstring>

// Checks the run-length form from three sides: against the PNG it was built from, through encoding
// and reading back generated pictures, and with damaged bytes. Generated images pass through the
// encoder into an aligned store, and a picture built over that store is then read either as rows
// or by painting on a canvas. The damaged cases all start from one small valid encoding and change
// it in one respect, so each refusal can be put down to that change. The metatype declaration lets
// whole images travel as test data.
Q_DECLARE_METATYPE(QImage)

namespace {

// Colours change every three pixels along a row and shift by seven steps from one row to the next.
// With 11 colours, x = 4 and y = 1 give c = 1 + 7 = 8 and the colour (40, 216, 104). With one
// colour c stays 0 and the image is black throughout.
QImage Pattern(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int c = (x / 3 + y * 7) % colours;
            image.setPixel(x, y, qRgb(c * 37 % 256, c * 91 % 256, c * 13 % 256));
        }
    }
    return image;
}

QImage Drawn(const lgc::RunLengthPicture& picture, const QRect& area) {
    QImage canvas(picture.Size(), QImage::Format_RGB32);
    // Magenta marks what was not painted. The 11-colour pattern compared with it below has no
    // magenta pixel, so a missing row cannot pass for a drawn one.
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    picture.Draw(painter, area);
    return canvas;
}

// Aligned, as the resource the window reads is.
struct Stored {
    // The byte count is rounded up to whole words, 13 bytes taking four, with zeros in the
    // padding. The exact count is kept beside it, so a picture shortened by one byte is still
    // presented as shortened. Empty input skips the copy because the vector's pointer may then be
    // null.
    explicit Stored(const QByteArray& bytes)
        : words((bytes.size() + 3) / 4, 0), size(bytes.size()) {
        if (!bytes.isEmpty()) {
            std::memcpy(words.data(), bytes.constData(), size_t(bytes.size()));
        }
    }
    // Hands out a pointer into `words`, so the callers keep the Stored alive while they use the
    // picture.
    lgc::RunLengthPicture Picture() const {
        return {reinterpret_cast<const uchar*>(words.data()), size};
    }
    std::vector<quint32> words;
    qsizetype size;
};

// Takes the bytes by value, so the caller's good picture stays intact for the next case. The four
// bytes at `offset` must lie inside the array; they are written in the machine's own byte order.
QByteArray WithWord(QByteArray bytes, qsizetype offset, quint32 value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

} // namespace

class RunLengthPictureTest : public QObject {
    Q_OBJECT

private slots:
    void the_stored_skin_is_the_png() {
        const QResource resource(QStringLiteral(":/runs/skin.runs"));
        QVERIFY(resource.isValid());
        const lgc::RunLengthPicture skin(resource.data(), resource.size());
        QVERIFY(!skin.IsNull());
        // Image equality includes the pixel format, so the PNG is converted before it is compared
        // with the decoded rows.
        const QImage png =
            QImage(QStringLiteral(":/assets/skin.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(skin.Size(), png.size());
        // Both row numbers are inclusive: 0 to height - 1 is the whole picture.
        QCOMPARE(skin.Rows(0, skin.Size().height() - 1), png);
        QCOMPARE(Drawn(skin, QRect(QPoint(0, 0), skin.Size())), png);
    }

    void a_picture_comes_back_as_it_went_in_data() {
        QTest::addColumn<QImage>("image");
        QTest::newRow("one colour") << Pattern(50, 9, 1);
        QTest::newRow("every pixel another colour") << Pattern(40, 40, 1000);
        QTest::newRow("one row") << Pattern(17, 1, 3);
        QTest::newRow("one column") << Pattern(1, 23, 4);
        // 1 << 14 is 16384 pixels, the greatest width accepted; one pixel more is refused in the
        // test below.
        QTest::newRow("the widest picture stored, one run a row") << Pattern(1 << 14, 2, 1);
    }

    void a_picture_comes_back_as_it_went_in() {
        QFETCH(QImage, image);
        const Stored stored(lgc::EncodeRunLengthPicture(image));
        const lgc::RunLengthPicture picture = stored.Picture();
        QVERIFY(!picture.IsNull());
        QCOMPARE(picture.Rows(0, image.height() - 1), image);
    }

    // A repaint of part of the window decodes and draws the rows it needs and nothing else.
    void drawing_a_part_draws_that_part_only_data() {
        // The three areas cover rows 3 to 6, rows 20 to 89, and rows 90 to 189, of which the
        // picture has only 90 to 99.
        QTest::addColumn<QRect>("area");
        QTest::newRow("a band within one decoded band") << QRect(5, 3, 10, 4);
        QTest::newRow("across several decoded bands") << QRect(0, 20, 60, 70);
        QTest::newRow("reaching beyond the picture") << QRect(-5, 90, 100, 100);
    }

    void drawing_a_part_draws_that_part_only() {
        QFETCH(QRect, area);
        const QImage image = Pattern(60, 100, 11);
        const Stored stored(lgc::EncodeRunLengthPicture(image));
        const QImage drawn = Drawn(stored.Picture(), area);
        // Whole rows are expected, whatever columns the area names: for the area 10 wide at x = 5,
        // the pixel at x = 0 in row 3 must be painted too.
        const QRect rows(0, area.top(), image.width(), area.height());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb want =
                    rows.contains(x, y) ? image.pixel(x, y) : QColor(Qt::magenta).rgb();
                if (drawn.pixel(x, y) != want) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    void a_picture_with_transparency_or_too_wide_is_not_stored() {
        QImage translucent(4, 4, QImage::Format_ARGB32);
        translucent.fill(qRgba(1, 2, 3, 100));
        QVERIFY(lgc::EncodeRunLengthPicture(translucent).isEmpty());
        QImage tooWide((1 << 14) + 1, 1, QImage::Format_RGB32);
        tooWide.fill(Qt::black);
        QVERIFY(lgc::EncodeRunLengthPicture(tooWide).isEmpty());
        QVERIFY(lgc::EncodeRunLengthPicture(QImage()).isEmpty());
    }

    void bytes_that_are_not_such_a_picture_are_refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        // 3 x 2 in three runs: a row of one colour, a row of two.
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(9, 9, 9));
        image.setPixel(2, 1, qRgb(1, 2, 3));
        const QByteArray good = lgc::EncodeRunLengthPicture(image);
        // The undamaged bytes must be accepted first; otherwise the cases below would be refused
        // for a reason other than their damage.
        QVERIFY(Stored(good).Picture().Size() == QSize(3, 2));
        // Byte offsets into this 3 x 2 picture: a header of 16 bytes, then two tables of three
        // 4-byte entries, which puts the lengths at 40. They hold for this image only and must
        // follow any change to it or to the layout.
        const qsizetype rows = 16, lengths = 16 + 3 * 4 + 3 * 4;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another mark") << WithWord(good, 0, 0x3150474C);
        QTest::newRow("cut short") << good.left(good.size() - 1);
        QTest::newRow("one byte too many") << good + QByteArray(1, '\0');
        QTest::newRow("no width") << WithWord(good, 4, 0);
        QTest::newRow("more runs than the header counts") << WithWord(good, 12, 4);
        // The second and third row entries become 2 and 1, so they run backwards.
        QTest::newRow("a row that starts before the one above it")
            << WithWord(WithWord(good, rows + 4, 2), rows + 8, 1);
        // One word holds two 16-bit lengths. Lengths 3, 2, 1 become 4, 1, 1: the sum is still the
        // 6 pixels of the picture, so only a check row by row can notice.
        QTest::newRow("runs that overfill a row")
            << WithWord(good, lengths, quint32(4) | (quint32(1) << 16));
        QTest::newRow("a run of no pixels")
            << WithWord(good, lengths, quint32(0) | (quint32(2) << 16));
    }

    void bytes_that_are_not_such_a_picture_are_refused() {
        QFETCH(QByteArray, bytes);
        // The temporary Stored lives until the end of the full expression, long enough for the
        // check.
        QVERIFY(Stored(bytes).Picture().IsNull());
    }
};

QTEST_GUILESS_MAIN(RunLengthPictureTest)
#include "tst_run_length_picture.moc"
