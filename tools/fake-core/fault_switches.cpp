/*
 * Turns environment variables into one FaultSwitches value and appends launch records.
 * fromEnvironment() reads all switches in one go; numbers pass through milliseconds(), and the
 * delay table through delayTable(), which hands each entry to delayRuleOf(). A value these cannot
 * read throws, so the caller gets a full set of switches or none.
 */
#include "fault_switches.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace fakecore {

using Json = nlohmann::ordered_json;

namespace {

// Unset gives nullopt, so callers can tell it from 0 or put in their own default. Set but empty
// throws, as toInt() fails on an empty string; spaces around the number are accepted.
std::optional<int> milliseconds(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    bool ok = false;
    const int value = qEnvironmentVariable(name).trimmed().toInt(&ok);
    if (!ok || value < 0)
        throw std::runtime_error(std::string(name) + ": expected a number of milliseconds");
    return value;
}

DelayRule delayRuleOf(const std::string& tag, const Json& value) {
    // The range is checked in 64 bits before narrowing to int, so a huge number cannot wrap into a
    // valid delay. 150 is accepted; 1.5 and the string "150" reach the throw below.
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
        value.get<std::int64_t>() <= 600000)
        return {DelayRule::Kind::Delay, value.get<int>()};
    if (value == "timeout")
        return {DelayRule::Kind::Timeout, 0};
    if (value == "error")
        return {DelayRule::Kind::Error, 0};
    throw std::runtime_error("FAKE_CORE_DELAYS: \"" + tag +
                             "\" must be milliseconds, \"timeout\" or \"error\"");
}

std::map<std::string, DelayRule> delayTable() {
    const QByteArray text = qgetenv("FAKE_CORE_DELAYS");
    if (text.trimmed().isEmpty())
        return {};
    // With exceptions off, a syntax error gives a discarded value, which is no object either, so
    // both cases end in the same message.
    const Json table = Json::parse(text.toStdString(), nullptr, false);
    if (!table.is_object())
        throw std::runtime_error("FAKE_CORE_DELAYS: expected a JSON object");
    std::map<std::string, DelayRule> rules;
    for (const auto& [tag, value] : table.items())
        rules[tag] = delayRuleOf(tag, value);
    return rules;
}

} // namespace

FaultSwitches FaultSwitches::fromEnvironment() {
    FaultSwitches switches;
    switches.exitAfterMs = milliseconds("FAKE_CORE_EXIT_AFTER_MS");
    switches.exitOnlyIfExists = qEnvironmentVariable("FAKE_CORE_EXIT_IF_EXISTS");
    // Any non-empty value turns this on, even "0".
    switches.crashOnUser1 = !qEnvironmentVariableIsEmpty("FAKE_CORE_CRASH_ON_SIGUSR1");
    switches.apiOpenDelayMs = milliseconds("FAKE_CORE_API_DELAY_MS").value_or(0);
    switches.apiReplyDelayMs = milliseconds("FAKE_CORE_API_REPLY_DELAY_MS").value_or(0);
    // Set but empty still counts: the check then fails with an empty message.
    if (qEnvironmentVariableIsSet("FAKE_CORE_CHECK_FAIL"))
        switches.checkFailure = qEnvironmentVariable("FAKE_CORE_CHECK_FAIL");
    if (qEnvironmentVariableIsSet("FAKE_CORE_TUN_FAIL"))
        switches.tunFailure = qEnvironmentVariable("FAKE_CORE_TUN_FAIL");
    switches.delays = delayTable();
    switches.trafficIntervalMs = milliseconds("FAKE_CORE_TRAFFIC_INTERVAL_MS").value_or(1000);
    // 0 passes milliseconds() but would make a repeating timer fire without pause.
    if (switches.trafficIntervalMs == 0)
        throw std::runtime_error("FAKE_CORE_TRAFFIC_INTERVAL_MS: must be above 0");
    switches.recordFile = qEnvironmentVariable("FAKE_CORE_RECORD");
    return switches;
}

void recordLaunch(const QString& file, const QStringList& arguments) {
    Json line = {{"arguments", Json::array()},
                 {"working_directory", QDir::currentPath().toStdString()},
                 {"pid", QCoreApplication::applicationPid()}};
    for (const QString& argument : arguments)
        line["arguments"].push_back(argument.toStdString());
    // Appending keeps the records of earlier launches, and dump() escapes line breaks inside
    // arguments, so each launch stays on one line. A file that cannot be opened is skipped
    // silently.
    QFile out(file);
    if (out.open(QIODevice::Append | QIODevice::Text))
        out.write(QByteArray::fromStdString(line.dump() + "\n"));
}

} // namespace fakecore
