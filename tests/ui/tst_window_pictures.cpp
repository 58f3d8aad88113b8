// SPDX-License-Identifier: GPL-3.0-or-later
// The skin, the highlight pictures and the icon, at one and at two device pixels per window
// pixel (this test also runs with QT_SCALE_FACTOR=2).

#include "tests/ui/window_fixture.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

using namespace lgc::test;

class WindowPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void the_window_takes_the_pictures_for_its_display() {
        WindowFixture w;
        const qreal ratio = w.Form().devicePixelRatioF();
        const qreal expected = ratio > 1.0 ? 2.0 : 1.0;
        for (const char* name : {"Image1", "Image7", "Image13", "Image16"}) {
            const QPixmap picture = w.Label(name)->pixmap();
            QVERIFY2(!picture.isNull(), name);
            QCOMPARE(picture.devicePixelRatio(), expected);
            QCOMPARE(picture.deviceIndependentSize().toSize(), w.Label(name)->size());
            // The window shows a stored decoded copy; its pixels must be the PNG's.
            const QString png =
                QStringLiteral(":/assets/%1%2.png")
                    .arg(QLatin1String(name), expected > 1.0 ? QStringLiteral("@2x") : QString());
            QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
                     QImage(png).convertToFormat(QImage::Format_RGB32));
        }
    }

    // The skin is drawn from the window's corner: its title bar is near black, the rest of its
    // face dark grey.
    void the_skin_fills_the_window() {
        WindowFixture w;
        const QImage face = w.Form().grab().toImage();
        QCOMPARE(face.deviceIndependentSize().toSize(), QSize(316, 443));
        const qreal ratio = face.devicePixelRatio();
        const auto pixel = [&](QPoint p) {
            return QColor(face.pixel((p * ratio)));
        };
        QCOMPARE(pixel({250, 20}), QColor(24, 24, 24));
        QCOMPARE(pixel({20, 200}), QColor(33, 31, 32));
    }

    // An X11 window hands every offered size to the window manager as it opens, each one
    // decoded: the sizes window managers show, and not the two large ones, which are still drawn
    // when asked for (below).
    void the_window_offers_its_icon_in_the_sizes_window_managers_show() {
        WindowFixture w;
        const QIcon icon = w.Form().windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(),
                 QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    }

    // The icon decodes its files only when a size is drawn; what it draws must still be the
    // file of the nearest size, scaled down where no file has the size asked for.
    void the_icon_draws_the_file_of_the_nearest_size_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("file"); // 0: no file has the size drawn
        QTest::newRow("a size that has its own file") << 32 << 32 << 32;
        QTest::newRow("the smallest file") << 16 << 16 << 16;
        QTest::newRow("the largest file") << 256 << 256 << 256;
        QTest::newRow("between two files, the larger scaled down") << 40 << 40 << 0;
        QTest::newRow("below the smallest, scaled down") << 8 << 8 << 0;
        QTest::newRow("above the largest, never enlarged") << 400 << 256 << 256;
    }

    void the_icon_draws_the_file_of_the_nearest_size() {
        QFETCH(int, asked);
        QFETCH(int, drawn);
        QFETCH(int, file);
        const QIcon icon = lgc::LoadWindowIcon();
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(drawn, drawn));
        const QPixmap picture = icon.pixmap(QSize(asked, asked), 1.0);
        QCOMPARE(picture.size(), QSize(drawn, drawn));
        if (file != 0) {
            const QImage expected =
                QImage(QStringLiteral(":/assets/icon/app-icon-%1.png").arg(file))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     expected);
        }
        // The other looks are made from the same picture.
        const QPixmap disabled = icon.pixmap(QSize(asked, asked), 1.0, QIcon::Disabled);
        QCOMPARE(disabled.size(), QSize(drawn, drawn));
        QVERIFY(disabled.toImage() != picture.toImage());
    }
};

LGC_WINDOW_TEST_MAIN(WindowPicturesTest)
#include "tst_window_pictures.moc"
