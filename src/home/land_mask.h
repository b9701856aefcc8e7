#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The land mask of the dot world map: 720 × 360 cells of half a degree, true for land. Cell
// (row r, column c) covers latitudes 90 − 0.5 r down to 90 − 0.5 (r + 1) and longitudes
// −180 + 0.5 c to −180 + 0.5 (c + 1). The mask ships as hexadecimal text (land_mask.txt,
// made by tools/land-mask) and is parsed once, on first use.
namespace ovelin::land_mask {

inline constexpr int kColumns = 720;
inline constexpr int kRows = 360;
inline constexpr std::size_t kCells = std::size_t(kColumns) * kRows;
inline constexpr double kCellDegrees = 0.5;

// Hexadecimal digits to cells, row by row: digit k gives cells 4k … 4k + 3, most significant
// bit first. Whitespace (the text's line breaks) is skipped; any other character that is not a
// hexadecimal digit, or a digit count other than cellCount / 4, gives none.
std::optional<std::vector<bool>> parseHex(QByteArrayView text, std::size_t cellCount = kCells);

// The mask made from a text of kCells / 4 digits; a malformed text gives all sea and a warning.
std::vector<bool> maskFromText(QByteArrayView text);

// Whether the cell is land in the mask compiled into the program; false outside the grid.
bool isLand(int row, int column);

// The (row, column) of the cell that holds the point: row = floor((90 − lat) / 0.5), column =
// floor((lng + 180) / 0.5); none outside rows 0 … 359 or columns 0 … 719 (so latitude −90 and
// longitude 180 fall outside) and for a coordinate that is not a finite number.
std::optional<std::pair<int, int>> cellOf(double lat, double lng);

} // namespace ovelin::land_mask
