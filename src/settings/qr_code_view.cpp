/*
 * Encodes the text once when it changes and keeps the matrix, so that painting only scales and
 * centres it.
 */
#include "settings/qr_code_view.h"

#include <QPainter>

namespace ovelin {

QrCodeView::QrCodeView(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(false);
}

void QrCodeView::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = qr_code::encode(text.toUtf8());
    emit textChanged();
    update();
}

void QrCodeView::paint(QPainter* painter) {
    const int side = int(std::min(width(), height()));
    if (!m_matrix || side <= 0)
        return;
    painter->fillRect(QRectF(0, 0, side, side), Qt::white);
    // The 8 is toImage's quiet zone on both sides. With side 200 and 33 modules: 41 cells, scale
    // 4, image 164, offset 18.
    const int cells = m_matrix->size + 8;
    const int scale = std::max(1, side / cells);
    const QImage image = qr_code::toImage(*m_matrix, scale);
    const int offset = (side - image.width()) / 2;
    painter->drawImage(QPoint(offset, offset), image);
}

} // namespace ovelin
