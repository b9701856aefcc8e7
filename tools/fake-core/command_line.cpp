/*
 * Turns the argument list into a CommandLine in one scan from left to right, then settles the
 * command and fills in defaults. The scan goes by index because a flag's value may be the next
 * argument, and takeValue then moves that index on. A failure is reported through the error field,
 * not thrown, so a caller has to look there before using the other fields.
 */
#include "command_line.h"

namespace fakecore {

namespace {

// Reads the value of `flag` at arguments[*i], moving *i past it; false when it is missing.
bool takeValue(const QStringList& arguments, qsizetype* i, const QString& inlineValue,
               QString* value) {
    // An inline value leaves the index alone, so in "--config=a.json run" the word "run" is still
    // read as the command.
    if (!inlineValue.isNull()) {
        *value = inlineValue;
        return true;
    }
    if (*i + 1 >= arguments.size())
        return false;
    *value = arguments.at(++*i);
    // The next argument is taken whatever it looks like: "-c --help" makes "--help" the path.
    return true;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    int configCount = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        QString inlineValue;
        // Long spellings alone are split, at the first "=": "--config=a=b.json" gives the flag
        // "--config" and the value "a=b.json", while "-c=x" stays whole and ends as an unknown
        // flag.
        if (argument.startsWith(QLatin1String("--")) && argument.contains(QLatin1Char('='))) {
            inlineValue = argument.section(QLatin1Char('='), 1);
            argument = argument.section(QLatin1Char('='), 0, 0);
        }
        if (argument == QLatin1String("-c") || argument == QLatin1String("--config")) {
            ++configCount;
            if (!takeValue(arguments, &i, inlineValue, &line.configPath))
                line.error = QStringLiteral("flag needs an argument: ") + argument;
        } else if (argument == QLatin1String("-D") || argument == QLatin1String("--directory")) {
            if (!takeValue(arguments, &i, inlineValue, &line.directory))
                line.error = QStringLiteral("flag needs an argument: ") + argument;
        } else if (argument == QLatin1String("--disable-color")) {
            continue;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            line.command = QStringLiteral("help");
        } else if (argument.startsWith(QLatin1Char('-'))) {
            line.error = QStringLiteral("unknown flag: ") + argument;
        } else if (line.command.isEmpty()) {
            line.command = argument;
        } else {
            line.error = QStringLiteral("unexpected argument: ") + argument;
        }
        // The first error ends the scan, so the default path below is not filled in then.
        if (!line.error.isEmpty())
            return line;
    }
    // Both spellings add to the count, and a repeated flag is reported ahead of an unknown
    // command.
    if (configCount > 1)
        line.error =
            QStringLiteral("the fake core reads one configuration file (-c given %1 times)")
                .arg(configCount);
    else if (line.command.isEmpty())
        line.command = QStringLiteral("help");
    else if (line.command != QLatin1String("run") && line.command != QLatin1String("check") &&
             line.command != QLatin1String("version") && line.command != QLatin1String("help"))
        line.error = QStringLiteral("unknown command \"%1\"").arg(line.command);
    if (line.configPath.isEmpty())
        line.configPath = QStringLiteral("config.json");
    return line;
}

QString usageText() {
    return QStringLiteral(
        "fake-core: a development stand-in for the sing-box core (no encryption, no tunnels)\n\n"
        "Usage:\n"
        "  fake-core check -c FILE [-D DIR]   check a configuration; exit 1 with a FATAL line\n"
        "  fake-core run -c FILE [-D DIR]     serve the mixed inbound and the control API\n"
        "  fake-core version\n\n"
        "Fault switches (environment) are described in tools/fake-core/README.md.\n");
}

} // namespace fakecore
