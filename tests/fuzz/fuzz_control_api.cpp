// What the running core's control API and the location services answer: the selector
// group, a delay test, "/proxies" with its recorded delays, "/configs" with its modes, a
// "/traffic" message, a refusal, and the two IP-location answers. The first byte picks
// the reader; the rest is the body.
#include "fuzz/fuzz_support.h"
#include "proxy/clash_answers.h"
#include "proxy/ip_location_service.h"
#include "settings/settings_rules.h"

#include <cmath>

namespace {

using namespace ovelin;
using fuzz::require;
using fuzz::requireUtf8;

void groupOrDelay(const QByteArray& body) {
    const auto object = clash_answers::jsonObjectOf(body);
    if (!object)
        return;
    for (const QString& member : clash_answers::groupMembers(*object))
        requireUtf8(member);
    requireUtf8(clash_answers::groupCurrent(*object));
    if (const auto delay = clash_answers::integerField(*object, "delay"))
        require(object->at("delay").is_number_integer(), "a delay is an integer");
}

void proxies(const QByteArray& body) {
    const auto object = clash_answers::jsonObjectOf(body);
    if (!object)
        return;
    if (const auto delays = clash_answers::recordedDelaysOf(*object))
        for (auto it = delays->begin(); it != delays->end(); ++it) {
            require(it.value() > 0, "a recorded delay is above 0");
            requireUtf8(it.key());
        }
    if (const auto delay = clash_answers::lastRecordedDelay(*object))
        require(*delay > 0, "a recorded delay is above 0");
}

void configs(const QByteArray& body) {
    const auto object = clash_answers::jsonObjectOf(body);
    const QStringList modes = settings::modeListOf(object ? *object : fuzz::Json());
    for (const QString& mode : modes)
        requireUtf8(mode + settings::modeInfo(mode).label);
    const int index = settings::modeIndex(modes, QStringLiteral("global"));
    require(index == 0 || (index > 0 && index < modes.size()), "the picked mode exists");
}

void location(const QByteArray& body, bool primary) {
    QString error;
    const auto place = primary ? IpLocationService::_readPrimary(body, &error)
                               : IpLocationService::_readFallback(body, &error);
    if (!place) {
        require(!error.isEmpty(), "a refused location says why");
        return;
    }
    require(std::isfinite(place->lat) && std::abs(place->lat) <= 90, "latitude is on the map");
    require(std::isfinite(place->lng) && std::abs(place->lng) <= 180, "longitude is on the map");
    requireUtf8(place->ip + place->country + place->city);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 7) {
    case 0:
        groupOrDelay(body);
        break;
    case 1:
        proxies(body);
        break;
    case 2:
        configs(body);
        break;
    case 3:
        // The socket hands on text; bytes that are not UTF-8 arrive replaced.
        (void)clash_answers::trafficSampleOf(QString::fromUtf8(body));
        break;
    case 4:
        (void)clash_answers::refusalReason(400, body);
        break;
    default:
        location(body, data[0] % 7 == 5);
        break;
    }
    return 0;
}
