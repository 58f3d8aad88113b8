// SPDX-License-Identifier: GPL-3.0-or-later
// The command line the application is made with: X11 wherever an X server is named and the
// user chose no platform, the program's own arguments kept as they are.
#include "ui/platform/platform_choice.h"

#include <QStringList>
#include <QTest>

namespace {

// Sets or clears one variable for the life of a test row.
class ScopedVariable {
public:
    // Remembers the variable's present state before changing it, which is what the destructor puts
    // back. The text "<unset>" removes the variable, while an empty value goes through qputenv, so
    // the rows can test the two cases apart.
    ScopedVariable(const char* name, const QString& value) : name_(name) {
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so this
        // flag is needed to tell them apart later.
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value == QLatin1String("<unset>"))
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    // Runs on every way out of the test function, also when a failed QCOMPARE returns early, so
    // one row's settings do not leak into the next.
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the same variable a second time, possibly after someone else has set
    // it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // below do.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Reads as many entries as Count() tells and leaves out the closing null, which the test checks by
// itself.
QStringList Arguments(lgc::ApplicationArguments& arguments) {
    QStringList list;
    for (int i = 0; i < arguments.Count(); ++i)
        list << QString::fromLocal8Bit(arguments.Values()[i]);
    return list;
}

} // namespace

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this first and then runs the test of the same name once per row. The values of
    // a row are streamed in the order of the columns: three variables, the arguments given, the
    // arguments expected.
    void chooses_x11_only_where_an_x_server_is_named_and_the_user_chose_nothing_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected");
        const QStringList program{QStringLiteral("calculator")};
        const QStringList xcb{QStringLiteral("calculator"), QStringLiteral("-platform"),
                              QStringLiteral("xcb")};
        // The list of platforms is one argument, which Qt splits at the semicolon and tries from
        // left to right.
        const QStringList xcbThenWayland{QStringLiteral("calculator"), QStringLiteral("-platform"),
                                         QStringLiteral("xcb;wayland")};
        // The session GNOME and Plasma give: Qt alone would take Wayland.
        QTest::newRow("X and Wayland named: X, Wayland should X not answer")
            << ":0"
            << "wayland-0"
            << "<unset>" << program << xcbThenWayland;
        QTest::newRow("X alone: X") << ":0"
                                    << "<unset>"
                                    << "<unset>" << program << xcb;
        QTest::newRow("Wayland alone: Qt's own choice") << "<unset>"
                                                        << "wayland-0"
                                                        << "<unset>" << program << program;
        // Differs from the row "Wayland alone" only in that DISPLAY exists but is empty; both
        // expect the arguments back unchanged.
        QTest::newRow("an empty DISPLAY names no server") << ""
                                                          << "wayland-0"
                                                          << "<unset>" << program << program;
        QTest::newRow("nothing named: Qt's own choice") << "<unset>"
                                                        << "<unset>"
                                                        << "<unset>" << program << program;
        QTest::newRow("QT_QPA_PLATFORM chosen: kept") << ":0"
                                                      << "wayland-0"
                                                      << "wayland" << program << program;
        // The counterpart for QT_QPA_PLATFORM: set but empty counts as no choice, so "-platform
        // xcb" is still expected.
        QTest::newRow("an empty QT_QPA_PLATFORM chooses nothing") << ":0"
                                                                  << "<unset>"
                                                                  << "" << program << xcb;
        const QStringList chosen{QStringLiteral("calculator"), QStringLiteral("-platform"),
                                 QStringLiteral("wayland")};
        // The same variables as in the first row, so only the user's own option can account for
        // the different result.
        QTest::newRow("-platform given: kept") << ":0"
                                               << "wayland-0"
                                               << "<unset>" << chosen << chosen;
        const QStringList chosenLong{QStringLiteral("calculator"), QStringLiteral("--platform"),
                                     QStringLiteral("offscreen")};
        QTest::newRow("--platform given: kept") << ":0"
                                                << "<unset>"
                                                << "<unset>" << chosenLong << chosenLong;
        // Qt's other options that begin alike choose no platform.
        const QStringList theme{QStringLiteral("calculator"), QStringLiteral("-platformtheme"),
                                QStringLiteral("gtk3")};
        // The addition is expected behind the user's arguments: three given, five expected. A
        // check for the mere beginning "-platform" would fail here.
        QTest::newRow("-platformtheme is no platform")
            << ":0"
            << "<unset>"
            << "<unset>" << theme << theme + QStringList{"-platform", "xcb"};
    }

    void chooses_x11_only_where_an_x_server_is_named_and_the_user_chose_nothing() {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        // The three variables have to be in place before the ApplicationArguments below is made,
        // and they stay so until the function ends.
        const ScopedVariable displayVariable("DISPLAY", display);
        const ScopedVariable waylandVariable("WAYLAND_DISPLAY", wayland);
        const ScopedVariable platformVariable("QT_QPA_PLATFORM", platform);

        // storage owns the bytes and argv only points into them, so storage must stay alive and
        // unchanged as long as argv is in use.
        std::vector<QByteArray> storage;
        std::vector<char*> argv;
        for (const QString& argument : given)
            storage.push_back(argument.toLocal8Bit());
        for (QByteArray& argument : storage)
            argv.push_back(argument.data());
        // The closing null belongs to argv but not to the count: for the one argument "calculator"
        // argv has two entries and the count passed below is 1.
        argv.push_back(nullptr);

        lgc::ApplicationArguments arguments(static_cast<int>(given.size()), argv.data());
        QCOMPARE(Arguments(arguments), expected);
        // Qt reads the list up to its count, and some code to its closing null.
        QCOMPARE(arguments.Values()[arguments.Count()], nullptr);
    }
};

// Makes a QCoreApplication, which loads no platform plugin, so the test runs without a display and
// its changes to the platform variables do not affect its own start.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
