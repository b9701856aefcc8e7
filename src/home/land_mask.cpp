#include "home/land_mask.h"

#include "shell/app_logger.h"
#include "shell/hex_digit.h"

#include <QFile>

#include <cmath>

namespace ovelin::land_mask {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

const std::vector<bool>& compiledMask() {
    static const std::vector<bool> mask = [] {
        QFile file(QStringLiteral(":/home/land_mask.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            appLogger.w(QStringLiteral("[WorldMap] the land mask is missing; the map shows sea"));
            return std::vector<bool>(kCells, false);
        }
        return maskFromText(file.readAll());
    }();
    return mask;
}

} // namespace

std::optional<std::vector<bool>> parseHex(QByteArrayView text, std::size_t cellCount) {
    if (cellCount % 4 != 0)
        return std::nullopt;
    std::vector<bool> cells(cellCount, false);
    std::size_t next = 0;
    for (const char c : text) {
        if (isSpace(c))
            continue;
        const int value = hexDigitValue(c);
        if (value < 0 || next >= cellCount)
            return std::nullopt;
        for (int bit = 3; bit >= 0; --bit)
            cells[next++] = (value >> bit) & 1;
    }
    if (next != cellCount)
        return std::nullopt;
    return cells;
}

std::vector<bool> maskFromText(QByteArrayView text) {
    auto parsed = parseHex(text);
    if (parsed)
        return std::move(*parsed);
    appLogger.w(QStringLiteral("[WorldMap] the land mask is malformed (expected %1 hexadecimal "
                               "digits); the map shows sea")
                    .arg(kCells / 4));
    return std::vector<bool>(kCells, false);
}

bool isLand(int row, int column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return false;
    return compiledMask()[std::size_t(row) * kColumns + std::size_t(column)];
}

std::optional<std::pair<int, int>> cellOf(double lat, double lng) {
    if (!std::isfinite(lat) || !std::isfinite(lng))
        return std::nullopt;
    const double row = std::floor((90.0 - lat) / kCellDegrees);
    const double column = std::floor((lng + 180.0) / kCellDegrees);
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return std::nullopt;
    return std::pair{int(row), int(column)};
}

} // namespace ovelin::land_mask
