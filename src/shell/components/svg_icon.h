#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// One of the client's SVG icons (":/assets/icons/<name>.svg"), drawn in a single colour so
// that icons follow the theme: `SvgIcon { name: "home_filled"; color: Theme.primary }`.
class SvgIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit SvgIcon(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

    // The icon rendered at `size` device pixels in `color`; null when there is no such icon.
    static QImage render(const QString& name, const QSize& size, const QColor& color);

signals:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color = Qt::black;
    QImage m_cache;
};

} // namespace ovelin
