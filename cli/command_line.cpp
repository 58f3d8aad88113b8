// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace lgc {
namespace {

constexpr char ProgramName[] = "liquefied-gas-calculator";

// Bytes out as UTF-8: the gas names must not depend on the locale's character set.
void Write(std::FILE* stream, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
}

QString UsageLine() {
    return QStringLiteral("Usage: %1 [OPTION]...\n").arg(QLatin1StringView(ProgramName));
}

QString HelpText(const QCommandLineParser& parser) {
    // The parser lays out the options. The synopsis is written here, as without an application
    // object the parser knows no program name.
    QString options = parser.helpText();
    options.remove(0, options.indexOf(QLatin1StringView("Options:")));
    return UsageLine() +
           QStringLiteral(
               "Saturated liquid density and filling coefficient of liquefied gases.\n"
               "\n"
               "Started without options, it opens its window: pick one of 156 gases or type a\n"
               "name, enter a temperature in °C and click the magnifier. The window needs a\n"
               "graphical desktop; the options below do not.\n"
               "\n") +
           options;
}

QString VersionText() {
    return QStringLiteral("%1 %2\n"
                          "Copyright (C) 2026 The Liquefied Gas Calculator developers\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QLatin1StringView(ProgramName), QLatin1StringView(LGC_VERSION));
}

int ArgumentError(const QString& message) {
    Write(stderr, QStringLiteral("%1: %2\n").arg(QLatin1StringView(ProgramName), message) +
                      UsageLine() +
                      QStringLiteral("Try '%1 --help' for more information.\n")
                          .arg(QLatin1StringView(ProgramName)));
    return 2;
}

} // namespace

int RunCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromUtf8(argv[i]));
    }

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments)) {
        return ArgumentError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return ArgumentError(QStringLiteral("unexpected argument '%1'.")
                                 .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        Write(stdout, HelpText(parser));
        return 0;
    }
    if (parser.isSet(version)) {
        Write(stdout, VersionText());
        return 0;
    }
    return ArgumentError(QStringLiteral("no option given."));
}

} // namespace lgc
