// SPDX-License-Identifier: GPL-3.0-or-later
// The decoded copies of the window's pictures: what the build stores equals the PNGs, and what
// is not such a copy is refused rather than shown as garbage.

#include "ui/decoded_picture.h"

#include <QDirIterator>
#include <QImage>
#include <QResource>
#include <QtTest>
#include <cstring>

namespace {

QImage Sample(bool withAlpha) {
    QImage image(7, 5, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 30, y * 50, 200 - x * y, withAlpha ? 40 + x * 20 : 255));
        }
    }
    return image;
}

QByteArray WithHeaderWord(QByteArray bytes, int word, quint32 value) {
    std::memcpy(bytes.data() + word * 4, &value, sizeof value);
    return bytes;
}

} // namespace

class DecodedPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void a_picture_comes_back_as_it_went_in_data() {
        QTest::addColumn<bool>("withAlpha");
        QTest::newRow("opaque, as every picture of the window") << false;
        QTest::newRow("with transparency, as a replaced picture may be") << true;
    }

    void a_picture_comes_back_as_it_went_in() {
        QFETCH(bool, withAlpha);
        const QImage image = Sample(withAlpha);
        const QByteArray bytes = lgc::EncodeDecodedPicture(image);
        const QImage owned = lgc::DecodeDecodedPicture(bytes);
        const QImage viewed = lgc::DecodeDecodedPicture(
            reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        const QImage::Format format =
            withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        for (const QImage& decoded : {owned, viewed}) {
            QCOMPARE(decoded.format(), format);
            QCOMPARE(decoded, image.convertToFormat(format));
        }
    }

    // A view on memory that stays in place reads its pixels there; a view off the 4-byte
    // boundary QImage needs gets a copy that still shows the same picture.
    void a_view_reads_in_place_only_where_aligned() {
        const QByteArray bytes = lgc::EncodeDecodedPicture(Sample(false));
        QByteArray shifted(bytes.size() + 4, '\0');
        for (int offset = 0; offset < 4; ++offset) {
            const auto* start = reinterpret_cast<const uchar*>(shifted.constData()) + offset;
            std::memcpy(shifted.data() + offset, bytes.constData(), size_t(bytes.size()));
            const QImage decoded = lgc::DecodeDecodedPicture(start, bytes.size());
            QCOMPARE(decoded, Sample(false));
            const bool aligned = reinterpret_cast<quintptr>(start) % 4 == 0;
            QCOMPARE(decoded.constBits() == start + 16, aligned);
        }
    }

    void what_is_not_a_decoded_picture_is_refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = lgc::EncodeDecodedPicture(Sample(false));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a header cut short") << good.left(12);
        QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QTest::newRow("the mark in the other byte order")
            << WithHeaderWord(good, 0, qbswap(quint32(0x3150474C)));
        QTest::newRow("a row missing") << good.left(good.size() - 7 * 4);
        QTest::newRow("one byte too many") << good + QByteArray(1, '\0');
        QTest::newRow("no width") << WithHeaderWord(good, 1, 0);
        QTest::newRow("a width that overflows the length") << WithHeaderWord(good, 1, 0x40000001u);
        QTest::newRow("a format of another pixel size")
            << WithHeaderWord(good, 3, quint32(QImage::Format_RGB888));
        QTest::newRow("not premultiplied")
            << WithHeaderWord(good, 3, quint32(QImage::Format_ARGB32));
    }

    void what_is_not_a_decoded_picture_is_refused() {
        QFETCH(QByteArray, bytes);
        QVERIFY(lgc::DecodeDecodedPicture(bytes).isNull());
        QVERIFY(lgc::DecodeDecodedPicture(reinterpret_cast<const uchar*>(bytes.constData()),
                                          bytes.size())
                    .isNull());
    }

    // The build writes the copies from the PNGs; a stale or wrongly written copy shows here.
    void every_stored_copy_equals_its_png() {
        int compared = 0;
        const QString root = QStringLiteral(":/decoded/");
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString name = path.mid(root.size());
            name.chop(QStringLiteral(".pixels").size());
            const QResource resource(path);
            const QImage decoded = lgc::DecodeDecodedPicture(resource.uncompressedData());
            const QImage png(QStringLiteral(":/assets/%1.png").arg(name));
            QVERIFY2(!png.isNull(), qPrintable(name));
            QVERIFY2(!decoded.isNull(), qPrintable(name));
            QVERIFY2(decoded == png.convertToFormat(decoded.format()), qPrintable(name));
            ++compared;
        }
        // Every picture of the window at both sizes, and the seven icon sizes; but the skin for
        // ordinary displays, which is stored as runs (tst_run_length_picture).
        QCOMPARE(compared, 28);
    }
};

QTEST_GUILESS_MAIN(DecodedPicturesTest)
#include "tst_decoded_pictures.moc"
