#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The blurred shadow of a rounded rectangle. The item is the shape grown by `blur` on every
// side (place it with negative margins around the casting item); the shape itself is the
// inner rectangle with corner `radius`.
class SoftShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

    // Coverage of the blurred shape (alpha only), `size` in device pixels.
    static QImage mask(const QSize& size, qreal radius, qreal blur);

signals:
    void shapeChanged();
    void colorChanged();

private:
    void invalidate();

    qreal m_radius = 0;
    qreal m_blur = 0;
    QColor m_color = QColor(0, 0, 0, 40);
    QImage m_mask; // kept across colour changes: recolouring is cheap, blurring is not
};

} // namespace ovelin
