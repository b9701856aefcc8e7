/*
 * Turns bytes into a matrix of modules through libqrencode, then paints such a matrix into a
 * greyscale image.
 */
#include "settings/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace ovelin::qr_code {

std::optional<QrMatrix> encode(const QByteArray& text) {
    if (text.isEmpty())
        return std::nullopt;
    // The smart pointer frees the library's result with QRcode_free on either return; the explicit
    // length lets the text contain zero bytes.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(text.size()),
                          reinterpret_cast<const unsigned char*>(text.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return std::nullopt;
    QrMatrix matrix;
    matrix.size = code->width;
    matrix.dark.resize(std::size_t(code->width) * std::size_t(code->width));
    // The library packs several flags into each module's byte; only the lowest bit means dark.
    for (std::size_t i = 0; i < matrix.dark.size(); ++i)
        matrix.dark[i] = (code->data[i] & 1) != 0;
    return matrix;
}

QImage toImage(const QrMatrix& matrix, int scale) {
    constexpr int kQuiet = 4;
    // A 21-module code at scale 4 gives (21 + 8) * 4 = 116 pixels a side.
    const int side = (matrix.size + 2 * kQuiet) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < matrix.size; ++y) {
        for (int x = 0; x < matrix.size; ++x) {
            if (!matrix.at(x, y))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                uchar* line = image.scanLine((y + kQuiet) * scale + dy);
                std::fill_n(line + (x + kQuiet) * scale, scale, uchar(0));
            }
        }
    }
    return image;
}

} // namespace ovelin::qr_code
