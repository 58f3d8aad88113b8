// SPDX-License-Identifier: GPL-3.0-or-later
// The program's design table against the published layout, once, row by row: the window, the
// pictures and the generator all follow the table, so a slip in it shows nowhere else as
// plainly.

#include "tests/support/published_layout.h"
#include "tests/support/utf8.h"
#include "ui/window_design.h"

#include <QtTest>

namespace design = lgc::design;
namespace published = lgc::published;

// Puts the enum in Qt's metatype system so that it can fill the kind column of a data table. The
// macro specialises a Qt template and so has to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(design::Kind)

namespace {

QString Name(std::string_view text) {
    return QString::fromUtf8(text);
}

// Drops empty slots and keeps the order of the rest, so the pair {"A", ""} becomes the one-entry
// list ["A"] and can equal a published list that names a single picture.
QStringList Names(const std::array<std::string_view, 2>& names) {
    QStringList list;
    for (const std::string_view name : names) {
        if (!name.empty()) {
            list << Name(name);
        }
    }
    return list;
}

const design::Item* Row(const QString& name) {
    // The QByteArray from toUtf8 is a temporary that lives until the end of this statement. That
    // covers the Find call, but the view must not be kept beyond it.
    const std::size_t i = design::Find(lgc::test::View(name.toUtf8()));
    // An index at or past the end of Items means that no row has this name. Callers get a null
    // pointer for it and check it before reading the row.
    return i < design::Items.size() ? &design::Items[i] : nullptr;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row
// made there. The rows come from the published layout and the test looks up the design row by
// name, so a published item without a design row fails. A surplus design row is caught only by the
// stacking test, which walks the design table itself.
class WindowDesignTest : public QObject {
    Q_OBJECT

private slots:
    void the_window_and_its_skin_have_their_published_size_and_place() {
        QCOMPARE(design::WindowSize, published::WindowSize);
        QCOMPARE(design::WindowPlace, published::WindowPlace);
        QCOMPARE(design::SkinSize, published::SkinSize);
        QCOMPARE(design::SkinBackground, published::SkinBackground);
    }

    void every_item_stands_at_its_place_in_the_stacking_order() {
        QStringList designed;
        for (const design::Item& row : design::Items) {
            designed << Name(row.name);
        }
        QStringList expected;
        for (const char* name : published::StackingTopmostFirst) {
            expected << QLatin1String(name);
        }
        // Whole lists are compared, so a missing, extra, doubled or swapped row fails. It also
        // fixes the direction: Items has to run from the topmost item down.
        QCOMPARE(designed, expected);
    }

    void every_item_has_its_published_rectangle_and_kind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<design::Kind>("kind");
        QTest::addColumn<QRect>("rect");
        // These two are written out by hand because each has a kind of its own; the loops below
        // give one kind to a whole published list. Values must be streamed in the order of the
        // addColumn calls, and Qt Test turns a streamed C string into a QString, as the name
        // column needs.
        QTest::newRow("Combo1") << "Combo1" << design::Kind::Selector
                                << published::RectOf("Combo1");
        QTest::newRow("Text1") << "Text1" << design::Kind::TemperatureBox
                               << published::RectOf("Text1");
        for (const published::TextField& field : published::TextFields) {
            QTest::newRow(field.name) << field.name << design::Kind::TextField << field.rect;
        }
        for (const published::HotSpot& hotSpot : published::HotSpots) {
            QTest::newRow(hotSpot.name) << hotSpot.name << design::Kind::HotSpot << hotSpot.rect;
        }
        for (const published::Overlay& overlay : published::Overlays) {
            QTest::newRow(overlay.name) << overlay.name << design::Kind::Overlay << overlay.rect;
        }
    }

    void every_item_has_its_published_rectangle_and_kind() {
        QFETCH(QString, name);
        QFETCH(design::Kind, kind);
        QFETCH(QRect, rect);
        const design::Item* row = Row(name);
        // QVERIFY returns from the test when it fails, so the lines below never read through a
        // null pointer.
        QVERIFY(row != nullptr);
        QCOMPARE(row->kind, kind);
        QCOMPARE(row->rect, rect);
    }

    void the_inputs_have_their_font_and_start_text_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("startText");
        for (const published::Input& input : published::Inputs) {
            QTest::newRow(input.name)
                << input.name << input.pointSize << QString::fromUtf8(input.startText);
        }
    }

    void the_inputs_have_their_font_and_start_text() {
        QFETCH(QString, name);
        QFETCH(int, pointSize);
        QFETCH(QString, startText);
        const design::Item* row = Row(name);
        QVERIFY(row != nullptr);
        QCOMPARE(row->style.pointSize, pointSize);
        // Weight and colour have no column because all inputs share them: regular weight and the
        // desktop colour. The fields tested further down are bold, each with its own colour.
        QVERIFY(!row->style.bold);
        QCOMPARE(row->style.colour, design::DesktopColour);
        QCOMPARE(Name(row->startText), startText);
    }

    void each_field_has_its_style_and_lies_on_its_box_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRect>("box");
        for (const published::TextField& field : published::TextFields) {
            QTest::newRow(field.name) << field.name << field.pointSize << field.colour << field.box;
        }
    }

    void each_field_has_its_style_and_lies_on_its_box() {
        QFETCH(QString, name);
        QFETCH(int, pointSize);
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        const design::Item* row = Row(name);
        QVERIFY(row != nullptr);
        QCOMPARE(row->style.pointSize, pointSize);
        QVERIFY(row->style.bold);
        QCOMPARE(row->style.colour, colour);
        // An item has two rectangles. The rect member is checked against field.rect in the
        // rectangle test above, while drawn is checked here against the box.
        QCOMPARE(row->drawn, box);
    }

    void each_hot_spot_lies_over_its_button_and_lights_its_pictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("liesOver");
        QTest::addColumn<QStringList>("shows");
        QTest::addColumn<QString>("clickShows");
        for (const published::HotSpot& hotSpot : published::HotSpots) {
            QTest::newRow(hotSpot.name)
                << hotSpot.name << hotSpot.liesOver << published::ShownBy(hotSpot.name)
                << QString::fromLatin1(hotSpot.clickShows);
        }
    }

    void each_hot_spot_lies_over_its_button_and_lights_its_pictures() {
        QFETCH(QString, name);
        QFETCH(QRect, liesOver);
        QFETCH(QStringList, shows);
        QFETCH(QString, clickShows);
        const design::Item* row = Row(name);
        QVERIFY(row != nullptr);
        QCOMPARE(row->drawn, liesOver);
        // Order counts here: the lights of the row must be listed in the same order as ShownBy
        // returns them.
        QCOMPARE(Names(row->lights), shows);
        // A row with no click picture yields an empty string. QString treats null and empty as
        // equal, so it matches whichever of the two the published side gives.
        QCOMPARE(Name(row->clickLights), clickShows);
    }
};

// This main creates no application object, which is enough for comparing plain values such as
// strings and rectangles. A test that builds a widget would need a different main.
QTEST_APPLESS_MAIN(WindowDesignTest)
#include "tst_window_design.moc"
