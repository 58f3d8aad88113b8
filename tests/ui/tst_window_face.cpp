// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded face: every character the window can show from its own texts is in it, the
// window draws every such text from it, with or without the installed face, and it draws
// exactly as the installed face does.

#include "tests/ui/window_fixture.h"
#include "ui/form1_look.h"
#include "ui/window_face.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QSet>
#include <QTextLayout>
#include <QtTest>
#include <utility>

using namespace lgc::test;

namespace {

QByteArray FaceBytes(const char* name) {
    const QResource resource(QStringLiteral(":/fonts/%1").arg(QLatin1String(name)));
    if (!resource.isValid()) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(resource.data()),
                      static_cast<qsizetype>(resource.size()));
}

struct ShownTexts {
    QStringList inputs; // in the regular face: the list's names, the temperature box
    QStringList fields; // in the bold face: the range and result fields
};

// Everything the window shows from its built-in texts, as the window shows it: the list's names,
// the temperature box's start text, every gas's range and its result at its lower limit, and
// the message of every way a calculation fails.
ShownTexts TextsTheWindowShows() {
    WindowFixture w;
    ShownTexts texts;
    texts.inputs.append(w.TemperatureBox()->text());
    QComboBox* combo = w.Combo();
    const auto shown = [&] {
        for (const char* field : {"Label1", "Label2", "Label3", "Label27"}) {
            texts.fields.append(w.Label(field)->text());
        }
    };
    bool elsewhere = false;
    const auto crossSkin = [&] {
        w.Move(elsewhere ? at::BareSkinElsewhere : at::BareSkin);
        elsewhere = !elsewhere;
    };
    for (int i = 0; i < combo->count(); ++i) {
        texts.inputs.append(combo->itemText(i));
        combo->setCurrentIndex(i);
        crossSkin();
        w.TemperatureBox()->setText(w.Label("Label1")->text());
        w.Click(at::Magnifier);
        shown();
    }
    // The failures, for the last gas: a temperature that is no number, one above its critical
    // temperature, one so low that the density overflows, and a name the range let through
    // that names no gas.
    for (const QString& temperature :
         {QStringLiteral("x"), w.Label("Label2")->text() + QStringLiteral("0"),
          QStringLiteral("-1") + QString(100, QLatin1Char('0'))}) {
        w.TemperatureBox()->setText(temperature);
        w.Click(at::Magnifier);
        shown();
    }
    w.TypeGasName(combo->currentText() + QLatin1Char(' '));
    w.TemperatureBox()->setText(QStringLiteral("0"));
    w.Click(at::Magnifier);
    shown();
    return texts;
}

QImage Drawn(const QFont& font, const QString& text) {
    QImage image(900, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 192));
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

} // namespace

class WindowFaceTest : public QObject {
    Q_OBJECT

private slots:
    void every_character_the_window_shows_is_in_the_embedded_face_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular: the selector and the temperature box")
            << "song-regular.otf" << false;
        QTest::newRow("bold: the range and result fields") << "song-bold.otf" << true;
    }

    void every_character_the_window_shows_is_in_the_embedded_face() {
        QFETCH(QString, file);
        QFETCH(bool, bold);
        const QByteArray bytes = FaceBytes(qPrintable(file));
        QVERIFY2(!bytes.isEmpty(), "the build embedded no face");
        const QRawFont face(bytes, 12);
        QVERIFY(face.isValid());

        const ShownTexts shown = TextsTheWindowShows();
        const QStringList& texts = bold ? shown.fields : shown.inputs;
        // Every name, and every range and message, must have been shown, or the check below
        // proves too little.
        QSet<QString> distinct(texts.begin(), texts.end());
        QVERIFY2(distinct.size() > (bold ? 156 : 155),
                 "the window showed fewer texts than it holds");
        QString missing;
        for (const QString& text : texts) {
            for (const QChar c : text) {
                if (!face.supportsCharacter(c) && !missing.contains(c)) {
                    missing.append(c);
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the face: ") + missing));
    }

    // Every glyph of every text the window shows comes from the cut, none from a fallback:
    // with the installed face (which the window then never has to open) and, run a second time
    // with no CJK face installed at all, without it: the window needs fonts-noto-cjk only for
    // characters typed that it never shows itself.
    void every_text_is_drawn_from_the_embedded_face() {
        const QString embedded = lgc::EmbeddedSongFamily();
        QVERIFY(!embedded.isEmpty());
        if (qEnvironmentVariableIsSet("LGC_TEST_WITHOUT_INSTALLED_CJK")) {
            QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("Noto Serif CJK SC")),
                     "the run without the installed face still finds it");
        }
        const ShownTexts shown = TextsTheWindowShows();
        WindowFixture w;
        const QFont simSun(QStringLiteral("SimSun"));
        if (QFontInfo(simSun).family() == QLatin1String("SimSun")) {
            QSKIP("SimSun is installed and stands first");
        }
        for (const auto& [texts, font] : {std::pair{shown.inputs, w.Combo()->font()},
                                          std::pair{shown.fields, w.Label("Label3")->font()}}) {
            for (const QString& text : texts) {
                if (text.isEmpty()) {
                    continue;
                }
                QTextLayout layout(text, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns()) {
                    QVERIFY2(run.rawFont().familyName() == embedded,
                             qPrintable(text + QStringLiteral(" drawn from ") +
                                        run.rawFont().familyName()));
                }
            }
        }
    }

    // The cut holds the installed face's own outlines, hinting, metrics and shaping: the same
    // text comes out pixel for pixel the same at each size and weight the window uses.
    void the_embedded_face_draws_as_the_installed_face_data() {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("9 pt, the inputs") << 9 << false;
        QTest::newRow("12 pt bold, the range") << 12 << true;
        QTest::newRow("14 pt bold, a message") << 14 << true;
        QTest::newRow("15 pt bold, the results") << 15 << true;
    }

    void the_embedded_face_draws_as_the_installed_face() {
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        const QString installed = QStringLiteral("Noto Serif CJK SC");
        QVERIFY2(QFontDatabase::families().contains(installed),
                 "fonts-noto-cjk, a build dependency, is not installed");
        QFont embeddedFont(lgc::EmbeddedSongFamily(), pointSize);
        embeddedFont.setBold(bold);
        QFont installedFont(installed, pointSize);
        installedFont.setBold(bold);
        QCOMPARE(QFontInfo(embeddedFont).family(), lgc::EmbeddedSongFamily());
        QCOMPARE(QFontInfo(installedFont).family(), installed);

        const ShownTexts shown = TextsTheWindowShows();
        const QStringList& texts = bold ? shown.fields : shown.inputs;
        QSet<QString> distinct(texts.begin(), texts.end());
        QString line;
        for (const QString& text : distinct) {
            if (line.size() + text.size() > 40) {
                QCOMPARE(Drawn(embeddedFont, line), Drawn(installedFont, line));
                line.clear();
            }
            line += text + QLatin1Char(' ');
        }
        QCOMPARE(Drawn(embeddedFont, line), Drawn(installedFont, line));
    }
};

LGC_WINDOW_TEST_MAIN(WindowFaceTest)
#include "tst_window_face.moc"
