#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

namespace ovelin {

// A QR code's modules (libqrencode): `size` × `size`, row by row, true for dark.
struct QrMatrix {
    int size = 0;
    std::vector<bool> dark;

    bool at(int x, int y) const {
        return dark[std::size_t(y) * std::size_t(size) + std::size_t(x)];
    }
};

namespace qr_code {

// Byte mode, error correction level M, the smallest version that holds `text`; none when
// it is empty or longer than a QR code holds.
std::optional<QrMatrix> encode(const QByteArray& text);
// Black modules on white, `scale` pixels each, with the standard quiet zone of four modules.
QImage toImage(const QrMatrix& matrix, int scale);

} // namespace qr_code

} // namespace ovelin
