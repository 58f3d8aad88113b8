// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: its style, its controls with their places, fonts, colours and texts,
// their stacking order and the keyboard focus.

#include "core/gas_table.h"
#include "tests/support/published_layout.h"
#include "tests/ui/window_fixture.h"
#include "ui/window_face.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using namespace lgc::test;
namespace published = lgc::published;

// Checks the freshly opened window against the tables in published:: and at::, item by item.
// QtTest calls init() before a test function or data row and cleanup() after it, so a window whose
// overlays were shown or whose focus moved is gone before the next check. Functions ending in
// _data fill a table of columns and rows; the function of the same name without the suffix then
// runs once per row and fetches the columns by name. A failed QCOMPARE or QVERIFY returns from the
// function, so later lines may rely on the earlier checks.
class WindowStartTest : public QObject {
    Q_OBJECT

private slots:
    // The fixture returns after the window is exposed and the pointer is parked on the drag strip,
    // so geometry and visibility can be read at once.
    void init() { w = std::make_unique<WindowFixture>(); }
    void cleanup() { w.reset(); }

    void the_window_is_a_fixed_frameless_window_at_its_place() {
        lgc::Form1& form = w->Form();
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form.size(), published::WindowSize);
        // Equal minimum, maximum and current sizes are what make the window fixed: neither the
        // user nor a layout can resize it.
        QCOMPARE(form.minimumSize(), published::WindowSize);
        QCOMPARE(form.maximumSize(), published::WindowSize);
        QCOMPARE(form.pos(), published::WindowPlace);
        QVERIFY(form.isWindow());
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
#ifndef Q_OS_WIN
        // A tool window misplaces itself and its list under X11 window managers.
        QCOMPARE(form.windowType(), Qt::Window);
#endif
        // Qt sets this attribute by default for the type Qt::Window only, so a window of another
        // type has to set it itself. The test main turns off quitting on the last closed window,
        // which is why the attribute is checked and not the quit.
        QVERIFY(form.testAttribute(Qt::WA_QuitOnClose));
    }

    // The streamed values must match the column types in order. QtTest stores a C string as
    // QString, which fits the name column, and the colour is wrapped in QColor to fit its own.
    void every_text_field_has_its_place_font_and_colour_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QColor>("colour");
        for (const published::TextField& field : published::TextFields) {
            QTest::newRow(field.name)
                << field.name << field.rect << field.pointSize << QColor(field.colour);
        }
    }

    void every_text_field_has_its_place_font_and_colour() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, pointSize);
        QFETCH(QColor, colour);
        // Label() aborts the run when no label has this name, so the pointer needs no null check.
        QLabel* field = w->Label(name.toLatin1().constData());
        QCOMPARE(field->geometry(), geometry);
        // Qt treats a null and an empty QString as equal, so this holds for a label whose text was
        // never set and for one set to an empty text.
        QCOMPARE(field->text(), QString());
        // A font sized in pixels reports -1 here and would fail, so the size must have been given
        // in points.
        QCOMPARE(field->font().pointSize(), pointSize);
        QVERIFY(field->font().bold());
        // SimSun first where it is installed; where it is missing the Noto serif is asked for
        // first, as the embedded cut and then as the installed face for any other character,
        // so no size or script looks for SimSun in vain.
        const QStringList families = field->font().families();
        // The order is part of the check, as Qt tries the families from first to last. With SimSun
        // installed the label must ask for three families, without it for these two.
        const QStringList noto{lgc::EmbeddedSongFamily(), QStringLiteral("Noto Serif CJK SC")};
        if (QFontDatabase::hasFamily(QStringLiteral("SimSun"))) {
            QCOMPARE(families, QStringList{QStringLiteral("SimSun")} + noto);
        } else {
            QCOMPARE(families, noto);
        }
        QCOMPARE(field->palette().color(QPalette::WindowText), colour);
        // The whole flag set is compared, so an extra or missing alignment flag fails too.
        QCOMPARE(field->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(!field->wordWrap());
        // A label that filled its background would cover the skin behind it.
        QVERIFY(!field->autoFillBackground());
        QCOMPARE(field->frameShape(), QFrame::NoFrame);
    }

    // Unlike font().families(), which returns the families asked for, QFontInfo reports the face
    // Qt really matched. This fails when the embedded font did not load, even though the requested
    // list is right.
    void the_fields_render_in_a_song_face() {
        // Where SimSun is missing the Noto serif stands in, from the embedded cut; a sans
        // fallback would show Japanese glyph forms.
        const QString family = QFontInfo(w->Label("Label3")->font()).family();
        QVERIFY2(family == QLatin1String("SimSun") || family == lgc::EmbeddedSongFamily(),
                 qPrintable(family));
    }

    void the_selector_lists_the_gases_in_order_and_starts_empty() {
        QComboBox* combo = w->Combo();
        // Entry 0 of the inputs is the selector and entry 1 the temperature box; the tests pick
        // them by position.
        const published::Input& design = published::Inputs[0];
        QCOMPARE(combo->objectName(), QLatin1String(design.name));
        QCOMPARE(combo->geometry(), design.rect);
        QCOMPARE(combo->font().pointSize(), design.pointSize);
        QVERIFY(!combo->font().bold());
        QVERIFY(combo->isEditable());
        // With another insert policy, pressing Enter on a typed name would add it to the list, and
        // the list would no longer match the table.
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        // A wrong count ends the test here, before the loop uses the count to index the table.
        QCOMPARE(combo->count(), 156);
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemText(i),
                     QString::fromUtf8(lgc::GasSelectorList[static_cast<std::size_t>(i)]));
        }
        // Filling an empty combo box makes Qt select its first item, so -1 shows that the
        // selection was cleared after the filling.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString());
    }

    void the_open_list_shows_the_longest_names_whole() {
        QComboBox* combo = w->Combo();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // The open list is a window of its own, and its position and width are settled once it is
        // exposed. Measuring earlier could read stale geometry.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QCOMPARE(list->window()->mapToGlobal(QPoint(0, 0)).x(),
                 combo->mapToGlobal(QPoint(0, 0)).x());
        // The names are measured with the metrics of the list, not of the selector, because the
        // two may use different fonts.
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i) {
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(combo->itemText(i)));
        }
        // The viewport leaves out the frame and the scroll bar, so it is the width that remains
        // for the names.
        QVERIFY2(list->viewport()->width() >= widest,
                 qPrintable(QStringLiteral("%1 < %2").arg(list->viewport()->width()).arg(widest)));
        combo->hidePopup();
    }

    void the_temperature_box_holds_minus_196_4_and_takes_any_text() {
        QLineEdit* box = w->TemperatureBox();
        const published::Input& design = published::Inputs[1];
        QCOMPARE(box->objectName(), QLatin1String(design.name));
        QCOMPARE(box->geometry(), design.rect);
        QCOMPARE(box->font().pointSize(), design.pointSize);
        QCOMPARE(box->text(), QLatin1String(design.startText));
        // No validator, no input mask and the default length limit of QLineEdit together mean that
        // the box itself turns no text away. Judging the text is left to the code that reads it.
        QVERIFY(box->validator() == nullptr);
        QCOMPARE(box->inputMask(), QString());
        QCOMPARE(box->maxLength(), 32767);
    }

    void hot_spots_are_transparent_and_without_text_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        for (const published::HotSpot& hotSpot : published::HotSpots) {
            QTest::newRow(hotSpot.name) << hotSpot.name << hotSpot.rect;
        }
    }

    void hot_spots_are_transparent_and_without_text() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QLabel* hotSpot = w->Label(name.toLatin1().constData());
        QCOMPARE(hotSpot->geometry(), geometry);
        // A hot spot draws nothing yet must be shown, since a hidden widget receives no mouse
        // events.
        QVERIFY(hotSpot->isVisible());
        QCOMPARE(hotSpot->text(), QString());
        QVERIFY(hotSpot->pixmap().isNull());
        QVERIFY(!hotSpot->autoFillBackground());
        QCOMPARE(hotSpot->frameShape(), QFrame::NoFrame);
        // No hand pointer: the default shape of the window.
        QVERIFY(!hotSpot->testAttribute(Qt::WA_SetCursor));
    }

    void overlays_are_hidden_at_their_places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        for (const published::Overlay& overlay : published::Overlays) {
            QTest::newRow(overlay.name) << overlay.name << overlay.rect;
        }
    }

    void overlays_are_hidden_at_their_places() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QLabel* overlay = w->Label(name.toLatin1().constData());
        QCOMPARE(overlay->geometry(), geometry);
        // isHidden() is true when the widget itself was hidden. Testing for not visible would also
        // pass if just the parent were not shown.
        QVERIFY(overlay->isHidden());
        QCOMPARE(overlay->text(), QString());
    }

    void the_children_stand_in_their_stacking_order() {
        QStringList topmostFirst;
        for (const char* name : published::StackingTopmostFirst) {
            topmostFirst << QLatin1String(name);
        }
        QStringList actual;
        // Qt keeps child widgets in stacking order from the bottom up, and raise() moves a widget
        // to the end. Prepending turns this round: A below B gives the list B, A.
        for (QObject* child : w->Form().children()) {
            // Children that are not widgets, such as timers, take no part in the stacking.
            if (child->isWidgetType()) {
                actual.prepend(child->objectName());
            }
        }
        QCOMPARE(actual, topmostFirst);
    }

    // With every picture shown, the item found under a pixel is the front-most one there.
    void the_front_most_item_takes_each_pixel_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("frontMost");
        QTest::newRow("the magnifier hot spot over both magnifier pictures")
            << at::Magnifier << "Label12";
        QTest::newRow("the pressed picture over the hover picture")
            << at::Image16OutsideLabel12 << "Image16";
        QTest::newRow("the hover picture's strip beside the pressed one")
            << at::Image15Strip << "Image15";
        QTest::newRow("partner 1's hot spot over its lit logo") << at::Partner1 << "Label4";
        QTest::newRow("partner 2's hot spot over its lit logo") << at::Partner2 << "Label5";
        QTest::newRow("partner 3's hot spot over its lit logo") << at::Partner3 << "Label6";
        QTest::newRow("the lit logo around its hot spot") << at::Image7OutsideLabel4 << "Image7";
        QTest::newRow("enlarged logo 3 over 2 over 1") << at::EmblemFrame << "Image3";
        QTest::newRow("the close hot spot over its light") << at::CloseMark << "Label10";
        QTest::newRow("the avatar hot spot over its glow") << at::Avatar << "Label11";
        QTest::newRow("the avatar glow around its hot spot")
            << at::Image14OutsideLabel11 << "Image14";
        QTest::newRow("the drag strip") << at::DragStrip << "Label13";
        QTest::newRow("the selector") << at::SelectorText << "Combo1";
        QTest::newRow("the selector's arrow") << at::SelectorArrow << "Combo1";
        QTest::newRow("the temperature box") << at::TemperatureBox << "Text1";
        QTest::newRow("the filling coefficient field") << at::FillingField << "Label27";
        QTest::newRow("the bare skin") << at::BareSkin << "";
    }

    void the_front_most_item_takes_each_pixel() {
        QFETCH(QPoint, pixel);
        QFETCH(QString, frontMost);
        // Hidden widgets are passed over by childAt(), so the overlays are shown first to let the
        // stacking order decide. All are shown together, a state made for this test.
        for (const QString& name : published::OverlayNames()) {
            w->Label(name)->show();
        }
        // childAt() returns the deepest widget under the pixel. Over the selector's text that is
        // its inner edit field, and TopLevelChild() climbs from there to Combo1.
        QWidget* found = TopLevelChild(&w->Form(), w->Form().childAt(pixel));
        // Where no child lies under the pixel, found is null and an empty name is compared.
        QCOMPARE(found ? found->objectName() : QString(), frontMost);
    }

    void focus_starts_in_the_selector_and_tab_alternates_with_the_temperature_box() {
        w->Form().activateWindow();
        // Until the window is active the application has no focus widget, and the checks below
        // would see null.
        QVERIFY(QTest::qWaitForWindowActive(&w->Form()));
        // The inner edit field of an editable combo box hands its focus to the box, so the box
        // itself is reported here.
        QCOMPARE(QApplication::focusWidget(), w->Combo());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->TemperatureBox());
        // The second Tab wraps back to the selector, which shows that the window has no third tab
        // stop. With two stops, Backtab from the selector also lands on the temperature box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Combo());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->TemperatureBox());
    }

    // A label that accepted focus would take the keyboard from the inputs when clicked or add a
    // stop to the tab order.
    void no_label_or_picture_takes_the_focus() {
        for (QLabel* item : w->Form().findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            QCOMPARE(item->focusPolicy(), Qt::NoFocus);
        }
    }

    void a_screen_reader_finds_every_control_by_name_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        // The role travels as an int, converted on both sides, so the enum needs no registration
        // as a metatype.
        QTest::addColumn<int>("role");
        QTest::newRow("gas selector") << "Combo1"
                                      << "气体名称" << int(QAccessible::ComboBox);
        QTest::newRow("temperature box") << "Text1"
                                         << "温度" << int(QAccessible::EditableText);
        QTest::newRow("lower limit") << "Label1"
                                     << "计算范围下限" << int(QAccessible::StaticText);
        QTest::newRow("critical temperature") << "Label2"
                                              << "临界温度" << int(QAccessible::StaticText);
        QTest::newRow("density") << "Label3"
                                 << "密度" << int(QAccessible::StaticText);
        QTest::newRow("filling coefficient") << "Label27"
                                             << "充装系数" << int(QAccessible::StaticText);
        // A plain QLabel reports the role StaticText, so the labels expected as Button or Link
        // must get that role from the window.
        QTest::newRow("calculate") << "Label12"
                                   << "计算" << int(QAccessible::Button);
        QTest::newRow("close") << "Label10"
                               << "关闭" << int(QAccessible::Button);
        QTest::newRow("partner 1") << "Label4"
                                   << "合作伙伴 1" << int(QAccessible::Link);
        QTest::newRow("partner 2") << "Label5"
                                   << "合作伙伴 2" << int(QAccessible::Link);
        QTest::newRow("partner 3") << "Label6"
                                   << "合作伙伴 3" << int(QAccessible::Link);
        QTest::newRow("author page") << "Label11"
                                     << "作者主页" << int(QAccessible::Link);
        QTest::newRow("drag strip") << "Label13"
                                    << "移动窗口" << int(QAccessible::StaticText);
    }

    void a_screen_reader_finds_every_control_by_name() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(int, role);
        // The search is for QWidget because the rows mix labels, a combo box and a line edit.
        auto* control = w->Form().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control != nullptr);
        // The interface is made on request, so no screen reader has to be running.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->text(QAccessible::Name), accessibleName);
        QCOMPARE(int(iface->role()), role);
    }

private:
    std::unique_ptr<WindowFixture> w;
};

// The include below is needed because a class with Q_OBJECT in a source file has its generated
// code in a .moc file; without it the program does not link.
LGC_WINDOW_TEST_MAIN(WindowStartTest)
#include "tst_window_start.moc"
