// SPDX-License-Identifier: GPL-3.0-or-later
// The range fields and the calculate click: what is read, when, and what the fields show for
// each way a calculation can end.

#include "tests/ui/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

using namespace lgc::test;

namespace {

// Runs calculations as a user would: a gas is named, the pointer crosses the bare skin, a
// temperature is entered and the magnifier is clicked, after which the shown texts and colours are
// compared. The move over the skin writes the range into Label1 and Label2; the click reads the
// gas and the temperature afresh, but calculates only while Label1 shows a lower limit. The order
// of steps is therefore what most tests vary, since a gas named after the move is computed under
// the range of the one before. These two colours tell a number from a message.
const QColor NumberBlue(0, 0, 192);
const QColor MessageRed(192, 0, 0);

QColor TextColour(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class WindowResultsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { w = std::make_unique<WindowFixture>(); }
    void cleanup() { w.reset(); }

    void moving_over_the_bare_skin_before_anything_is_chosen_leaves_the_range_empty() {
        w->Move(at::BareSkin);
        QCOMPARE(w->Label("Label1")->text(), QString());
        QCOMPARE(w->Label("Label2")->text(), QString());
    }

    void a_gas_picked_from_the_list_shows_its_range_once_the_pointer_crosses_the_skin() {
        QComboBox* combo = w->Combo();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Rows count from zero, so this is the seventh entry; the text check after the click
        // catches a list whose order has changed.
        const QModelIndex acetylene = combo->model()->index(6, 0);
        // visualRect gives a place in the viewport that can be clicked only when the row is
        // scrolled into view.
        list->scrollTo(acetylene);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(acetylene).center());
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("乙炔"));
        // Picking alone refreshes nothing.
        QCOMPARE(w->Label("Label1")->text(), QString());

        w->Move(at::BareSkin);
        QCOMPARE(w->Label("Label1")->text(), QStringLiteral("-80.75"));
        QCOMPARE(w->Label("Label2")->text(), QStringLiteral("35.17"));
    }

    // The name is looked up as typed: not trimmed, not matched without regard to case, not
    // completed from a part. So 丁烷 finds nothing although n-丁烷 is listed, and an unknown name
    // writes empty texts over the old range.
    void the_range_follows_the_typed_name_exactly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lowerLimit");
        QTest::addColumn<QString>("criticalTemp");
        QTest::newRow("a listed name") << "丙烷"
                                       << "-187.69"
                                       << "96.67";
        QTest::newRow("a name with a trailing blank is no gas") << "乙炔 "
                                                                << ""
                                                                << "";
        QTest::newRow("a name with a leading blank is no gas") << " 乙炔"
                                                               << ""
                                                               << "";
        QTest::newRow("case counts: N-丁烷 is not n-丁烷") << "N-丁烷"
                                                           << ""
                                                           << "";
        QTest::newRow("a listed name with ASCII letters") << "n-丁烷"
                                                          << "-138.29"
                                                          << "152.03";
        QTest::newRow("a part of a name is no gas") << "丁烷"
                                                    << ""
                                                    << "";
    }

    void the_range_follows_the_typed_name_exactly() {
        QFETCH(QString, typed);
        QFETCH(QString, lowerLimit);
        QFETCH(QString, criticalTemp);
        // A gas with a range first, so that an empty result shows the fields were emptied.
        w->TypeGasName(QStringLiteral("乙炔"));
        w->Move(at::BareSkin);
        w->TypeGasName(typed);
        // Were the blank or the case lost on entry, the row would test another name than it
        // claims.
        QCOMPARE(w->Combo()->currentText(), typed);
        // Another place on the skin, because going to the pixel where the pointer already rests
        // sends no move and so no refresh.
        w->Move(at::BareSkinElsewhere);
        QCOMPARE(w->Label("Label1")->text(), lowerLimit);
        QCOMPARE(w->Label("Label2")->text(), criticalTemp);
        // Leaving the selector keeps the text as typed: it is not respelt to a listed name.
        w->TemperatureBox()->setFocus();
        QCOMPARE(w->Combo()->currentText(), typed);
    }

    // A list popping up while typing would hold the pointer, and inline completion would
    // rewrite the text: neither happens.
    void typing_a_part_of_a_name_leaves_it_as_typed_and_opens_no_list() {
        w->TypeGasName(QStringLiteral("丙"));
        QCOMPARE(w->Combo()->currentText(), QStringLiteral("丙"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        w->Move(at::BareSkin);
        QCOMPARE(w->Label("Label1")->text(), QString());
    }

    void a_keyboard_pick_while_the_pointer_rests_on_the_magnifier_finds_no_range() {
        w->Move(at::Magnifier);
        w->Combo()->setFocus();
        QTest::keyClick(w->Combo(), Qt::Key_Down);
        QCOMPARE(w->Combo()->currentText(), QStringLiteral("氮"));
        QCOMPARE(w->Label("Label1")->text(), QString());
        w->Click(at::Magnifier); // the same pixel: no move on the way
        QCOMPARE(w->Label("Label1")->text(), QString());
        QCOMPARE(w->Label("Label3")->text(), QString());
        QCOMPARE(w->Label("Label27")->text(), QString());
        // The click adds Image16 to the hover picture Image15 even though the empty lower limit
        // stops the calculation.
        QCOMPARE(w->VisibleOverlays(), QStringList({"Image15", "Image16"}));
    }

    // The gate looks only at whether a lower limit is shown, whichever gas it came from.
    void a_range_left_by_another_gas_lets_the_new_gas_be_computed() {
        w->TypeGasName(QStringLiteral("乙炔"));
        w->Move(at::BareSkin);
        w->Move(at::Magnifier);
        // Renamed with the pointer off the skin: the range stays at acetylene's -80.75, which
        // opens the gate, while the click reads 丙烷 and gives 0.501. Acetylene at the same 20 °C
        // would give 0.400, so the result shows which gas was computed.
        w->TypeGasName(QStringLiteral("丙烷"));
        w->TemperatureBox()->setText(QStringLiteral("20"));
        w->Click(at::Magnifier);
        QCOMPARE(w->Label("Label1")->text(), QStringLiteral("-80.75"));
        QCOMPARE(w->Label("Label3")->text(), QStringLiteral("0.501"));
        QCOMPARE(w->Label("Label27")->text(), QStringLiteral("0.48"));
    }

    void typing_a_new_temperature_changes_nothing_until_the_click() {
        w->TypeGasName(QStringLiteral("丙烷"));
        w->Move(at::BareSkin);
        w->TemperatureBox()->setText(QStringLiteral("20"));
        w->Click(at::Magnifier);
        QCOMPARE(w->Label("Label3")->text(), QStringLiteral("0.501"));

        QLineEdit* box = w->TemperatureBox();
        box->setFocus();
        // Selected so that the keystrokes replace the 20; otherwise they would be added to it and
        // the click would read another text.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("-40"));
        // Return in the box must not act as a click on the magnifier: the results for 20 °C stay
        // until the click below turns 0.501 into 0.581.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w->Label("Label3")->text(), QStringLiteral("0.501"));
        QCOMPARE(w->Label("Label27")->text(), QStringLiteral("0.48"));

        w->Click(at::Magnifier);
        QCOMPARE(w->Label("Label3")->text(), QStringLiteral("0.581"));
        QCOMPARE(w->Label("Label27")->text(), QStringLiteral("0.56"));
    }

    // A row names two gases because the click depends on two moments: rangeGas decides whether a
    // lower limit is shown, clickGas is what the calculation looks up. A message goes to the
    // density field in red and leaves the filling coefficient empty; a refusal for want of a range
    // leaves both empty and the colour blue.
    void each_outcome_writes_its_fields_data() {
        QTest::addColumn<QString>("rangeGas"); // named while the pointer crosses the skin
        QTest::addColumn<QString>("clickGas"); // named afterwards, the pointer on the magnifier
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("filling");
        QTest::addColumn<QColor>("densityColour");

        QTest::newRow("computed: propane at 20 °C") << "丙烷"
                                                    << "丙烷"
                                                    << "20"
                                                    << "0.501"
                                                    << "0.48" << NumberBlue;
        QTest::newRow("no range: both fields emptied, no stale filling coefficient")
            << "丙烷烷"
            << "丙烷"
            << "20"
            << ""
            << "" << NumberBlue;
        QTest::newRow("bad temperature: a message, no filling coefficient") << "丙烷"
                                                                            << "丙烷"
                                                                            << "二十"
                                                                            << "温度有误"
                                                                            << "" << MessageRed;
        QTest::newRow("bad temperature: an empty box") << "丙烷"
                                                       << "丙烷"
                                                       << ""
                                                       << "温度有误"
                                                       << "" << MessageRed;
        // The range of 丙烷 is still shown when the trailing blank is added, so the gate passes and
        // the lookup of coefficients fails: a message appears, not the empty fields of a missing
        // range.
        QTest::newRow("no coefficients: a name that the range gate let through")
            << "丙烷"
            << "丙烷 "
            << "20"
            << "无此气体"
            << "" << MessageRed;
        QTest::newRow("above the critical temperature") << "丙烷"
                                                        << "丙烷"
                                                        << "100"
                                                        << "高于临界"
                                                        << "" << MessageRed;
        // -300 is a readable number but lies below -273.15 °C, so it ends in the same message as
        // text that is no number.
        QTest::newRow("below absolute zero: a bad temperature") << "丙烷"
                                                                << "丙烷"
                                                                << "-300"
                                                                << "温度有误"
                                                                << "" << MessageRed;
    }

    void each_outcome_writes_its_fields() {
        QFETCH(QString, rangeGas);
        QFETCH(QString, clickGas);
        QFETCH(QString, temperature);
        QFETCH(QString, density);
        QFETCH(QString, filling);
        QFETCH(QColor, densityColour);

        // A computed result first: every row must replace both of its texts.
        w->TypeGasName(QStringLiteral("乙炔"));
        w->Move(at::BareSkin);
        w->TemperatureBox()->setText(QStringLiteral("20"));
        w->Click(at::Magnifier);
        // Confirms that both fields are filled; were they empty here, a row expecting empty texts
        // would pass without anything having been cleared.
        QCOMPARE(w->Label("Label3")->text(), QStringLiteral("0.400"));
        QCOMPARE(w->Label("Label27")->text(), QStringLiteral("0.38"));

        w->TypeGasName(rangeGas);
        w->Move(at::BareSkinElsewhere);
        // The pointer must leave the skin before clickGas is typed; a further move over the skin
        // would refresh the range for it and, in the row with the trailing blank, close the gate.
        w->Move(at::Magnifier + QPoint(1, 1));
        w->TypeGasName(clickGas);
        w->TemperatureBox()->setText(temperature);
        w->Click(at::Magnifier + QPoint(1, 1));

        QCOMPARE(w->Label("Label3")->text(), density);
        QCOMPARE(w->Label("Label27")->text(), filling);
        QCOMPARE(TextColour(w->Label("Label3")), densityColour);
        QCOMPARE(TextColour(w->Label("Label27")), NumberBlue);
    }

    void a_number_after_a_message_is_blue_again() {
        w->TypeGasName(QStringLiteral("丙烷"));
        w->Move(at::BareSkin);
        w->TemperatureBox()->setText(QStringLiteral("100"));
        w->Click(at::Magnifier);
        QCOMPARE(TextColour(w->Label("Label3")), MessageRed);
        w->TemperatureBox()->setText(QStringLiteral("20"));
        w->Click(at::Magnifier + QPoint(1, 0));
        QCOMPARE(w->Label("Label3")->text(), QStringLiteral("0.501"));
        // The message before it turned the same label red, so a computed number has to set its own
        // colour and not rely on the one it finds.
        QCOMPARE(TextColour(w->Label("Label3")), NumberBlue);
    }

    // Each message as the window shows it, and numbers as wide as the field takes, drawn from
    // the field's top edge, must end inside it.
    void every_text_fits_the_density_field_data() {
        QTest::addColumn<QString>("clickGas");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("bad temperature") << "丙烷"
                                         << "x";
        QTest::newRow("no coefficients") << "丙烷 "
                                         << "20";
        QTest::newRow("above critical") << "丙烷"
                                        << "100";
        QTest::newRow("overflow") << "丙烷" << QString("-1") + QString(100, QLatin1Char('0'));
        QTest::newRow("a density") << "丙烷"
                                   << "-100";
    }

    void every_text_fits_the_density_field() {
        QFETCH(QString, clickGas);
        QFETCH(QString, temperature);
        w->TypeGasName(QStringLiteral("丙烷"));
        w->Move(at::BareSkin);
        // Named after the move, so that the range of 丙烷 keeps the gate open and a name without
        // coefficients still gets its message.
        w->TypeGasName(clickGas);
        w->TemperatureBox()->setText(temperature);
        w->Click(at::Magnifier);
        QLabel* density = w->Label("Label3");
        const QString message = density->text();
        // An empty text would fit any field and prove nothing.
        QVERIFY(!message.isEmpty());
        {
            const QFontMetrics metrics(density->font());
            // The rectangle is measured from the baseline, so a top above it is negative. Text
            // drawn from the field's top edge has its baseline at the ascent: with an ascent of
            // 12, ink from -10 to 2 covers pixel rows 2 to 14, and the field must be at least 15
            // high. Hence the strict comparison for the bottom, which is itself a covered row,
            // while the width may equal the field's.
            const QRect ink = metrics.tightBoundingRect(message);
            QVERIFY2(ink.width() <= density->width(), qPrintable(message));
            QVERIFY2(metrics.ascent() + ink.bottom() < density->height(), qPrintable(message));
            QVERIFY2(metrics.ascent() + ink.top() >= 0, qPrintable(message));
        }
    }

private:
    std::unique_ptr<WindowFixture> w;
};

LGC_WINDOW_TEST_MAIN(WindowResultsTest)
#include "tst_window_results.moc"
