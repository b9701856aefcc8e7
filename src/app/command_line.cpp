/*
 * Answers the options that only print, working on the raw arguments because no application object
 * exists yet. runCommandLineOnly converts them, commandLineAction picks one action from the table
 * in commandLineOptions, and the text goes to stdout. The same table feeds the help, so a new
 * entry is matched and listed together, but a new action also needs its case in the switch.
 */
#include "app/command_line.h"

#include "panel/user_agent.h"
#include "shell/app_config.h"

#include <QFileInfo>

#include <cstdio>

namespace ovelin {

const QList<CommandLineOption>& commandLineOptions() {
    static const QList<CommandLineOption> options{
        {"--version", "print the client's name and version, then exit",
         CommandLineAction::PrintVersion},
        {"--help", "print this help, then exit", CommandLineAction::PrintHelp},
    };
    return options;
}

CommandLineAction commandLineAction(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        for (const CommandLineOption& option : commandLineOptions()) {
            // The whole argument must match, and the order typed decides, not the table's: `--help
            // --version` prints the help.
            if (argument == QLatin1String(option.name))
                return option.action;
        }
    }
    return CommandLineAction::RunClient;
}

QString versionText() {
    return config::value(u"title", QStringLiteral("Ovelin")) + QLatin1Char(' ') + clientVersion();
}

QString helpText(const QString& programName) {
    QString text = QStringLiteral("usage: %1 [option]\n\n").arg(programName) + versionText() +
                   QStringLiteral(": desktop client of the service.\n\noptions:\n");
    // The width -16 pads names on the right: `--help` gets 10 spaces and `--version` 7, so the
    // help texts line up for names of up to 16 characters.
    for (const CommandLineOption& option : commandLineOptions())
        text += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(option.name), -16)
                    .arg(QLatin1String(option.help));
    text += QStringLiteral("\nWithout an option the client opens its window and tray icon.\n");
    return text;
}

std::optional<int> runCommandLineOnly(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program =
        argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("ovelin");
    QString text;
    switch (commandLineAction(arguments)) {
    case CommandLineAction::RunClient:
        return std::nullopt;
    case CommandLineAction::PrintVersion:
        text = versionText() + QLatin1Char('\n');
        break;
    case CommandLineAction::PrintHelp:
        text = helpText(program);
        break;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace ovelin
