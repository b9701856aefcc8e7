// The public services the home page's map uses, served offline: the two geolocation
// services' paths and basemap tiles drawn from the client's own land mask.
#include "home/land_mask.h"
#include "panel_server.h"
#include "routes.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fakepanel {

using Json = nlohmann::ordered_json;
namespace mask = ovelin::land_mask;

namespace {

// Serves the map's outside data from local sources, with switches to make each service fail. The
// two location answers render the same configured place under different field names. Tiles take a
// longer path: tile() checks the address, tilePng() turns each pixel into a latitude and
// longitude, landShare() interpolates the blurred mask there, and mix() picks the colour. The mask
// is loaded and blurred once, on first use, and shared by the tiles that follow.
Reply status(int code, const QByteArray& text) {
    Reply r = Reply::text(text);
    r.status = code;
    r.gateway = false;
    return r;
}

// ip-api.com's "/json/" answer: "lat"/"lon" and the address as "query".
Reply primaryAnswer(const PanelSwitches& s) {
    if (s.ipPrimary == QLatin1String("429"))
        return status(429, "rate limited");
    // The place has to be a JSON object, as value() throws on anything else; a key missing from it
    // takes the default given here.
    const Json& place = s.ipLocation;
    Json body = {{"status", "success"},
                 {"country", place.value("country", "")},
                 {"city", place.value("city", "")},
                 {"lat", place.value("lat", 0.0)},
                 {"lon", place.value("lon", 0.0)},
                 {"query", place.value("ip", "")}};
    // Removing the key leaves a "success" answer with only half a position, so a client's handling
    // of incomplete data can be tested.
    if (s.ipPrimary == QLatin1String("no_lon"))
        body.erase("lon");
    return Reply::plainJson(std::move(body));
}

// api.ip.sb's "/geoip" answer: "latitude"/"longitude" and "ip".
Reply fallbackAnswer(const PanelSwitches& s) {
    if (s.ipFallback == QLatin1String("429"))
        return status(429, "rate limited");
    // The configured place uses "lat" and "lon" for both services; only the output names differ.
    const Json& place = s.ipLocation;
    Json body = {{"ip", place.value("ip", "")},
                 {"country", place.value("country", "")},
                 {"city", place.value("city", "")},
                 {"latitude", place.value("lat", 0.0)},
                 {"longitude", place.value("lon", 0.0)}};
    if (s.ipFallback == QLatin1String("no_lon"))
        body.erase("longitude");
    return Reply::plainJson(std::move(body));
}

// The land mask, blurred over each cell's neighbours (3 × 3) so that the coastlines drawn
// from it curve instead of stepping from cell to cell.
const std::vector<float>& softLand() {
    // Built once and kept for the life of the process. If the resource cannot be opened or parsed,
    // the values stay 0 and the tiles show only sea.
    static const std::vector<float> soft = [] {
        QFile file(QStringLiteral(":/fakepanel/land_mask.txt"));
        std::optional<std::vector<bool>> cells;
        if (file.open(QIODevice::ReadOnly))
            cells = mask::parseHex(file.readAll());
        std::vector<float> out(mask::kCells, 0.0f);
        if (!cells)
            return out;
        const auto at = [&](int row, int column) {
            // Rows stop at the poles, while columns wrap around the date line. Adding kColumns
            // once is enough, because the blur reaches just one cell past an edge: column -1
            // becomes the last one.
            row = std::clamp(row, 0, mask::kRows - 1);
            column = (column + mask::kColumns) % mask::kColumns;
            return (*cells)[std::size_t(row) * mask::kColumns + std::size_t(column)] ? 1.0f : 0.0f;
        };
        for (int r = 0; r < mask::kRows; ++r)
            for (int c = 0; c < mask::kColumns; ++c) {
                float sum = 0;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        sum += at(r + dr, c + dc);
                // A cell with land in 6 of the 9 places gets about 0.67, so values near a coast
                // fall between 0 and 1.
                out[std::size_t(r) * mask::kColumns + std::size_t(c)] = sum / 9.0f;
            }
        return out;
    }();
    return soft;
}

double landAt(int row, int column) {
    row = std::clamp(row, 0, mask::kRows - 1);
    // In C++ the remainder of a negative number is negative, hence the second step: -1 gives
    // kColumns - 1, and kColumns gives 0.
    column = ((column % mask::kColumns) + mask::kColumns) % mask::kColumns;
    return softLand()[std::size_t(row) * mask::kColumns + std::size_t(column)];
}

// How much of the point is land, interpolated between the four nearest cell centres.
double landShare(double lat, double lng) {
    // Row 0 is the northernmost and column 0 begins at 180° west. Subtracting 0.5 makes whole
    // numbers fall on cell centres: if cells were 1° wide, latitude 89 would give 0.5, halfway
    // between the centres of rows 0 and 1.
    const double fr = (90.0 - lat) / mask::kCellDegrees - 0.5;
    const double fc = (lng + 180.0) / mask::kCellDegrees - 0.5;
    // floor() is needed because fr and fc can drop below 0 at the edges. A cast alone would turn
    // -0.25 into 0 and make the weight negative; floor gives cell -1 with weight 0.75.
    const int r = int(std::floor(fr));
    const int c = int(std::floor(fc));
    const double tr = fr - r;
    const double tc = fc - c;
    const double top = landAt(r, c) * (1 - tc) + landAt(r, c + 1) * tc;
    const double bottom = landAt(r + 1, c) * (1 - tc) + landAt(r + 1, c + 1) * tc;
    return top * (1 - tr) + bottom * tr;
}

QRgb mix(QRgb a, QRgb b, double t) {
    const auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// One web-mercator tile of `size` pixels: sea and land in the basemap's colours.
QByteArray tilePng(bool dark, int z, int x, int y, int size) {
    const QRgb sea = dark ? qRgb(0x19, 0x1a, 0x1a) : qRgb(0xd4, 0xda, 0xdc);
    const QRgb land = dark ? qRgb(0x2c, 0x2d, 0x2e) : qRgb(0xfa, 0xfa, 0xf8);
    const double tiles = std::ldexp(1.0, z);
    QImage image(size, size, QImage::Format_RGB32);
    for (int py = 0; py < size; ++py) {
        // v is the pixel centre's height on the whole map, 0 at the top and 1 at the bottom; the
        // next step inverts the Mercator projection. v = 0.5 is the equator and v = 0 about 85.05°
        // north. Latitude depends on the row alone, so it is worked out outside the inner loop.
        const double v = (y + (py + 0.5) / size) / tiles;
        const double lat =
            std::atan(std::sinh(std::numbers::pi * (1 - 2 * v))) * 180 / std::numbers::pi;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < size; ++px) {
            const double lng = (x + (px + 0.5) / size) / tiles * 360.0 - 180.0;
            // Draws the coast as a narrow blend: a land share up to 0.42 is pure sea, 0.46 is an
            // even mix, and from 0.50 on it is pure land.
            const double share = std::clamp((landShare(lat, lng) - 0.42) / 0.08, 0.0, 1.0);
            line[px] = mix(sea, land, share);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

Reply tile(const PanelSwitches& s, const QString& path) {
    static const QRegularExpression pattern(
        QStringLiteral("^/(dark|light)_nolabels/(\\d{1,2})/(\\d{1,7})/(\\d{1,7})(@2x)?\\.png$"));
    const auto m = pattern.match(path);
    if (s.failTiles || !m.hasMatch())
        return status(404, "Not Found");
    const int z = m.captured(2).toInt();
    const int x = m.captured(3).toInt();
    const int y = m.captured(4).toInt();
    // The zoom test comes first, so the shifts run only for z up to 20. At z = 2 valid columns and
    // rows are 0 to 3. The digit limits in the pattern keep the numbers within int.
    if (z > 20 || x >= (1 << z) || y >= (1 << z))
        return status(404, "Not Found");
    Reply r = Reply::text(tilePng(m.captured(1) == QLatin1String("dark"), z, x, y,
                                  m.capturedLength(5) > 0 ? 512 : 256),
                          "image/png");
    r.gateway = false;
    r.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
    return r;
}

} // namespace

void registerGeoRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.plain("GET", QStringLiteral("/json/"),
                 [&state](const Call&) { return primaryAnswer(state.switches); });
    server.plain("GET", QStringLiteral("/geoip"),
                 [&state](const Call&) { return fallbackAnswer(state.switches); });
    // The handler passes the full path, since the pattern reads the dark or light style from its
    // first part.
    for (const char* root : {"/dark_nolabels/", "/light_nolabels/"})
        server.plain("GET", QString::fromLatin1(root),
                     [&state](const Call& c) { return tile(state.switches, c.path); });
}

} // namespace fakepanel
