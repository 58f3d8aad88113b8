// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: the window by its drawn title; the text fields read
// as their names followed by what they show and announce each change of it; every calculation
// tells its result in one sentence; every hot spot but the drag strip can be pressed, the
// calculate button the way the pointer would; Return calculates nothing; the highlight pictures
// are not listed.

#include "tests/support/url_recorder.h"
#include "tests/ui/window_fixture.h"
#include "ui/platform/web_links.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QtTest>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace lgc::test;

namespace {

// Every event the fields send, as "Label3 name 密度 0.501" for a change of name.
QStringList* announcements = nullptr;
// Every sentence told to a screen reader after a calculation, as the Qt the window was built
// with tells it: an announcement from the window from Qt 6.8 on, before that a notification
// that comes to show with the sentence as its name.
QStringList* sentences = nullptr;

void RecordSentence(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const QString from = event->object() ? event->object()->objectName() : QString();
        const QString message = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        *sentences << (from == "Form1" ? message : message + " (from " + from + ")");
    }
#else
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface != nullptr &&
        iface->role() == QAccessible::Notification) {
        QString sentence = iface->text(QAccessible::Name);
        if (iface->state().invisible) {
            sentence += " (hidden)";
        }
        QAccessibleInterface* parent = iface->parent();
        if (parent == nullptr || parent->object() == nullptr ||
            parent->object()->objectName() != "Form1" ||
            parent->indexOfChild(iface) != parent->childCount() - 1) {
            sentence += " (not in the window)";
        }
        *sentences << sentence;
    }
#endif
}

void RecordAnnouncement(QAccessibleEvent* event) {
    if (sentences != nullptr) {
        RecordSentence(event);
    }
    if (announcements == nullptr || event->object() == nullptr) {
        return;
    }
    const QString field = event->object()->objectName();
    if (!QStringList{"Label1", "Label2", "Label3", "Label27"}.contains(field)) {
        return;
    }
    if (event->type() == QAccessible::NameChanged) {
        *announcements << field + " name " + event->accessibleInterface()->text(QAccessible::Name);
    } else {
        *announcements << field + " event " + QString::number(event->type());
    }
}

// The texts of the four fields and the shown highlight pictures: what the user can see.
QStringList WhatTheWindowShows(const WindowFixture& w) {
    QStringList shown;
    for (const char* field : {"Label1", "Label2", "Label3", "Label27"}) {
        shown << w.Label(field)->text();
    }
    return shown << w.VisibleOverlays();
}

} // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt hands events on only while assistive technology listens; offscreen nothing does,
    // so the test stands in for it.
    void initTestCase() {
        QAccessible::installUpdateHandler(RecordAnnouncement);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void init() { w = std::make_unique<WindowFixture>(); }
    void cleanup() {
        announcements = nullptr;
        sentences = nullptr;
        w.reset();
    }

    // The window's title stays the one it was given, never drawn; a screen reader names the
    // window by the title its user sees.
    void the_window_is_named_by_its_drawn_title() {
        QCOMPARE(w->Form().windowTitle(), QStringLiteral("Form1"));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w->Form());
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("液化气体密度计算"));
    }

    // A label is spoken by its name, so the name carries what the field shows. A text
    // interface would make a screen reader's review read the bare number instead.
    void a_field_reads_as_its_name_and_what_it_shows_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no gas: the lower limit reads empty") << ""
                                                             << "20"
                                                             << "Label1"
                                                             << "计算范围下限"
                                                             << "";
        QTest::newRow("no gas: the density reads empty") << ""
                                                         << "20"
                                                         << "Label3"
                                                         << "密度"
                                                         << "";
        QTest::newRow("lower limit of 丙烷") << "丙烷"
                                             << "20"
                                             << "Label1"
                                             << "计算范围下限 -187.69"
                                             << "-187.69";
        QTest::newRow("critical temperature of 丙烷") << "丙烷"
                                                      << "20"
                                                      << "Label2"
                                                      << "临界温度 96.67"
                                                      << "96.67";
        QTest::newRow("density of 丙烷 at 20") << "丙烷"
                                               << "20"
                                               << "Label3"
                                               << "密度 0.501"
                                               << "0.501";
        QTest::newRow("filling coefficient of 丙烷 at 20") << "丙烷"
                                                           << "20"
                                                           << "Label27"
                                                           << "充装系数 0.48"
                                                           << "0.48";
        QTest::newRow("乙炔 above its critical temperature: the message") << "乙炔"
                                                                          << "40"
                                                                          << "Label3"
                                                                          << "密度 高于临界"
                                                                          << "高于临界";
        QTest::newRow("乙炔 above its critical temperature: no filling coefficient") << "乙炔"
                                                                                     << "40"
                                                                                     << "Label27"
                                                                                     << "充装系数"
                                                                                     << "";
        QTest::newRow("a temperature that is no number") << "丙烷"
                                                         << "二十"
                                                         << "Label3"
                                                         << "密度 温度有误"
                                                         << "温度有误";
    }

    void a_field_reads_as_its_name_and_what_it_shows() {
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Calculate(gas, temperature);
        QAccessibleInterface* iface = Accessible(field);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), shown);
        QVERIFY(iface->textInterface() == nullptr);
    }

    // Each change is announced once; a write that changes nothing is silent, so that a screen
    // reader is not told the same number again.
    void each_change_of_a_field_is_announced_data() {
        QTest::addColumn<QString>("firstGas");
        QTest::addColumn<QString>("firstTemperature");
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a first result: the range and both results")
            << ""
            << ""
            << "丙烷"
            << "20"
            << QStringList{"Label1 name 计算范围下限 -187.69", "Label2 name 临界温度 96.67",
                           "Label3 name 密度 0.501", "Label27 name 充装系数 0.48"};
        QTest::newRow("the same request again: nothing") << "丙烷"
                                                         << "20"
                                                         << "丙烷"
                                                         << "20" << QStringList{};
        QTest::newRow("another gas above its critical temperature: the message")
            << "丙烷"
            << "20"
            << "乙炔"
            << "40"
            << QStringList{"Label1 name 计算范围下限 -80.75", "Label2 name 临界温度 35.17",
                           "Label3 name 密度 高于临界", "Label27 name 充装系数"};
        QTest::newRow("a name that is no gas: every field emptied")
            << "丙烷"
            << "20"
            << "丙烷 "
            << "20"
            << QStringList{"Label1 name 计算范围下限", "Label2 name 临界温度", "Label3 name 密度",
                           "Label27 name 充装系数"};
        QTest::newRow("a new temperature that is no number: only the results")
            << "丙烷"
            << "20"
            << "丙烷"
            << "abc" << QStringList{"Label3 name 密度 温度有误", "Label27 name 充装系数"};
    }

    void each_change_of_a_field_is_announced() {
        QFETCH(QString, firstGas);
        QFETCH(QString, firstTemperature);
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(QStringList, expected);
        if (!firstGas.isEmpty()) {
            Calculate(firstGas, firstTemperature);
        }
        QStringList heard;
        announcements = &heard;
        Calculate(gas, temperature);
        QCOMPARE(heard, expected);
    }

    // The pointer refreshes the range on every move over the bare skin; only a new range is
    // worth telling.
    void moving_over_the_bare_skin_announces_only_a_new_range() {
        w->TypeGasName(QStringLiteral("乙炔"));
        QStringList heard;
        announcements = &heard;
        w->Run({MoveTo(at::BareSkin), MoveTo(at::BareSkinElsewhere), MoveTo(at::TitleBarGap)});
        QCOMPARE(heard,
                 (QStringList{"Label1 name 计算范围下限 -80.75", "Label2 name 临界温度 35.17"}));
    }

    // One sentence after every calculation, however it was asked for, the same one again
    // included: the user asked and waits to hear. A field's own change of name is not
    // spoken by a screen reader, as no field ever has the focus.
    void every_calculation_tells_its_result_in_one_sentence_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<int>("times");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("丙烷 at 20: both results")
            << "丙烷"
            << "20" << 1 << QStringList{"密度 0.501，充装系数 0.48"};
        QTest::newRow("the same request again: told again")
            << "丙烷"
            << "20" << 2 << QStringList{"密度 0.501，充装系数 0.48", "密度 0.501，充装系数 0.48"};
        QTest::newRow("乙炔 above its critical temperature: the message")
            << "乙炔"
            << "40" << 1 << QStringList{"高于临界"};
        QTest::newRow("a temperature that is no number: the message")
            << "丙烷"
            << "二十" << 1 << QStringList{"温度有误"};
        QTest::newRow("a name that is no gas: both fields read empty")
            << "丙烷 "
            << "20" << 1 << QStringList{"密度，充装系数"};
    }

    void every_calculation_tells_its_result_in_one_sentence() {
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(int, times);
        QFETCH(QStringList, expected);
        QStringList heard;
        sentences = &heard;
        for (int i = 0; i < times; ++i) {
            Calculate(gas, temperature);
        }
        QCOMPARE(heard, expected);
    }

    // The pointer's way tells too; "无此气体" is reached only there, with the range of an
    // earlier gas still on show.
    void a_click_on_the_magnifier_tells_its_result() {
        w->TypeGasName(QStringLiteral("丙烷"));
        w->Run({MoveTo(at::BareSkin)});
        w->TypeGasName(QStringLiteral("丙烷x"));
        w->TemperatureBox()->setText(QStringLiteral("20"));
        QStringList heard;
        sentences = &heard;
        w->Run({MoveTo(at::Magnifier), ClickAt(at::Magnifier)});
        QCOMPARE(heard, QStringList{"无此气体"});
    }

    // Return and the keypad's Enter do only what the focused input does with them: nothing is
    // calculated, nothing is told, and the focus and the typed texts stay. The range of the gas
    // is on show, so a calculation would have had a result to write.
    void return_in_either_input_calculates_nothing_data() {
        QTest::addColumn<bool>("inGasBox");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the temperature box") << false << int(Qt::Key_Return);
        QTest::newRow("the keypad's Enter in the temperature box") << false << int(Qt::Key_Enter);
        QTest::newRow("Return in the gas box") << true << int(Qt::Key_Return);
        QTest::newRow("the keypad's Enter in the gas box") << true << int(Qt::Key_Enter);
    }

    void return_in_either_input_calculates_nothing() {
        QFETCH(bool, inGasBox);
        QFETCH(int, key);
        w->TypeGasName(QStringLiteral("丙烷"));
        w->Run({MoveTo(at::BareSkin)});
        w->TemperatureBox()->setText(QStringLiteral("20"));
        w->Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form()));
        QWidget* input = inGasBox ? static_cast<QWidget*>(w->Combo()) : w->TemperatureBox();
        input->setFocus();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr && TopLevelChild(&w->Form(), focused) == input);
        const QStringList before = WhatTheWindowShows(*w);
        QCOMPARE(before.mid(0, 4), (QStringList{"-187.69", "96.67", "", ""}));
        QStringList heard;
        sentences = &heard;
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(focused, Qt::Key(key), modifiers);

        QCOMPARE(WhatTheWindowShows(*w), before);
        QCOMPARE(heard, QStringList{});
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(w->Combo()->currentText(), QStringLiteral("丙烷"));
        QCOMPARE(w->TemperatureBox()->text(), QStringLiteral("20"));
        QCOMPARE(w->Combo()->count(), 156);
    }

    // In the open list Return picks the row, as it always did, and does nothing more.
    void return_in_the_open_list_picks_and_does_not_calculate() {
        w->Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->Form()));
        w->Combo()->setFocus();
        w->TemperatureBox()->setText(QStringLiteral("20"));
        w->Combo()->showPopup();
        QAbstractItemView* list = w->Combo()->view();
        QTRY_VERIFY(list->isVisible());
        list->setCurrentIndex(list->model()->index(6, 0));
        QStringList heard;
        sentences = &heard;
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(w->Combo()->currentText(), QStringLiteral("乙炔"));
        QCOMPARE(w->Label("Label3")->text(), QString());
        QCOMPARE(w->Label("Label1")->text(), QString());
        QCOMPARE(heard, QStringList{});
        QCOMPARE(w->Combo()->count(), 156);
    }

    void a_link_pressed_opens_its_page_data() {
        QTest::addColumn<QString>("hotSpot");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("partner 1") << "Label4" << lgc::PartnerUrl1();
        QTest::newRow("partner 2") << "Label5" << lgc::PartnerUrl2();
        QTest::newRow("partner 3") << "Label6" << lgc::PartnerUrl3();
        QTest::newRow("author page") << "Label11" << lgc::AuthorPageUrl();
    }

    // As a click does: the page opens, and nothing in the window changes.
    void a_link_pressed_opens_its_page() {
        QFETCH(QString, hotSpot);
        QFETCH(QUrl, page);
        UrlRecorder links;
        const QStringList before = WhatTheWindowShows(*w);
        Press(hotSpot);
        QCOMPARE(links.opened, QList<QUrl>{page});
        QCOMPARE(WhatTheWindowShows(*w), before);
    }

    // The pointer reaches the magnifier across the bare skin, which hides the lights and
    // shows the range of the gas now named, and then clicks. A press must leave the window
    // exactly as that would, also when the range on show belongs to another gas.
    void pressing_calculate_ends_as_the_pointer_would_data() {
        QTest::addColumn<Path>("before");
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("density");
        QTest::newRow("the pointer never crossed the skin") << Path{} << "丙烷"
                                                            << "20"
                                                            << "0.501";
        QTest::newRow("a partner logo lit")
            << Path{MoveTo(at::Partner1), MoveTo(at::Partner2)} << "丙烷"
            << "20"
            << "0.501";
        QTest::newRow("the range of another gas on show")
            << Path{MoveTo(at::BareSkin), ClickAt(at::Magnifier)} << "丙烷"
            << "20"
            << "0.501";
        QTest::newRow("a gas above its critical temperature") << Path{} << "乙炔"
                                                              << "40"
                                                              << "高于临界";
    }

    void pressing_calculate_ends_as_the_pointer_would() {
        QFETCH(Path, before);
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(QString, density);
        const auto prepare = [&] {
            w->TypeGasName(QStringLiteral("乙炔"));
            w->Run(before);
            w->TypeGasName(gas);
            w->TemperatureBox()->setText(temperature);
        };

        prepare();
        w->Run({MoveTo(at::BareSkin + QPoint(1, 0)), MoveTo(at::Magnifier + QPoint(1, 1)),
                ClickAt(at::Magnifier + QPoint(1, 1))});
        const QStringList byPointer = WhatTheWindowShows(*w);

        w = std::make_unique<WindowFixture>();
        prepare();
        Press(QStringLiteral("Label12"));
        QCOMPARE(WhatTheWindowShows(*w), byPointer);
        QCOMPARE(w->Label("Label3")->text(), density);
    }

    // A press action there would be a promise: the fields do nothing, and the drag strip
    // moves the window only while a pointer button is held on it.
    void what_does_nothing_offers_no_action_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower limit") << "Label1";
        QTest::newRow("critical temperature") << "Label2";
        QTest::newRow("density") << "Label3";
        QTest::newRow("filling coefficient") << "Label27";
        QTest::newRow("drag strip") << "Label13";
    }

    void what_does_nothing_offers_no_action() {
        QFETCH(QString, name);
        QAccessibleInterface* iface = Accessible(name);
        QVERIFY(iface->actionInterface() == nullptr);
    }

    void the_window_lists_no_highlight_picture_data() {
        QTest::addColumn<Path>("path");
        QTest::newRow("all lights out") << Path{};
        QTest::newRow("all ten lit")
            << Path{MoveTo(at::Partner1),  MoveTo(at::Partner2), MoveTo(at::Partner3),
                    MoveTo(at::CloseMark), MoveTo(at::Avatar),   ClickAt(at::Magnifier)};
    }

    void the_window_lists_no_highlight_picture() {
        QFETCH(Path, path);
        w->Run(path);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w->Form());
        QStringList names;
        QStringList notifications;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child != nullptr);
            QVERIFY(child->role() != QAccessible::Graphic);
            QCOMPARE(window->indexOfChild(child), i);
            (child->role() == QAccessible::Notification ? notifications : names)
                << child->text(QAccessible::Name);
        }
        // Before Qt 6.8 a calculation leaves its sentence behind in a notification, here after
        // a click with no gas named.
        const bool calculated = !path.isEmpty();
        QCOMPARE(notifications, QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && calculated
                                    ? QStringList{"密度，充装系数"}
                                    : QStringList{});
        names.sort();
        QStringList expected{"计算范围下限", "临界温度",   "密度", "充装系数", "合作伙伴 1",
                             "合作伙伴 2",   "合作伙伴 3", "关闭", "作者主页", "计算",
                             "移动窗口",     "气体名称",   "温度"};
        expected.sort();
        QCOMPARE(names, expected);
        // Where only a picture lies, a lit one or not, there is nothing to find.
        const QPoint emblem = w->Form().mapToGlobal(at::EmblemFrame);
        QVERIFY(window->childAt(emblem.x(), emblem.y()) == nullptr);
    }

    // Last: the press ends the event loop, as the close mark's click does.
    void pressing_the_close_mark_ends_the_program() {
        QTimer::singleShot(0, [this] { Press(QStringLiteral("Label10")); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }

private:
    QAccessibleInterface* Accessible(const QString& name) const {
        auto* control = w->Form().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (control == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return QAccessible::queryAccessibleInterface(control);
    }

    void Press(const QString& hotSpot) const {
        QAccessibleActionInterface* actions = Accessible(hotSpot)->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

    // As a screen-reader user calculates: gas and temperature typed, the calculate button
    // pressed through its action, the pointer left where it is.
    void Calculate(const QString& gas, const QString& temperature) {
        w->TypeGasName(gas);
        w->TemperatureBox()->setText(temperature);
        Press(QStringLiteral("Label12"));
    }

    std::unique_ptr<WindowFixture> w;
};

LGC_WINDOW_TEST_MAIN(WindowAccessibilityTest)
#include "tst_window_accessibility.moc"
