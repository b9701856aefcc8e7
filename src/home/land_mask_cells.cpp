// The pure half of the land mask: the text format and the cell arithmetic. It needs nothing
// of the client, so the fake panel draws its demo map tiles from the same mask.
#include "home/land_mask.h"

#include "shell/hex_digit.h"

#include <cmath>

namespace ovelin::land_mask {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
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
