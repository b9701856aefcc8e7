/*
 * Answers land-or-sea questions from a grid held as an embedded text resource. A resource that
 * cannot be opened or parsed yields a grid of sea and a log warning, so lookups still work.
 */
#include "home/land_mask.h"

#include "shell/app_logger.h"

#include <QFile>

namespace ovelin::land_mask {

namespace {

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
    // Both sources of the mask give kCells entries, so the range check above keeps the index
    // valid. Row 2, column 5 is entry 2 × 720 + 5 = 1445.
    return compiledMask()[std::size_t(row) * kColumns + std::size_t(column)];
}

} // namespace ovelin::land_mask
