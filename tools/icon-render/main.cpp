// icon-render: draws an SVG at the given pixel sizes into a hicolor-style tree,
// <out>/<n>x<n>/apps/<name>.png. Usage: icon-render <svg> <out dir> <name> <size>...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The program name is the first entry, so five entries mean at least one size.
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: icon-render <svg> <out dir> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon-render: %s is not a usable SVG\n", qPrintable(args.at(1)));
        return 1;
    }
    // Sizes are handled in order, so a bad one ends the run but leaves the images already written.
    for (const QString& sizeText : args.mid(4)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        // The upper bound keeps one image at 4096 x 4096 x 4 bytes, or 64 MiB.
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "icon-render: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show through wherever the drawing
        // is transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        // Painting has to finish before the image is saved.
        painter.end();
        // Both `%2` marks take the one size, so 48 gives "48x48/apps" under the output directory.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        const QString file = dir + QLatin1Char('/') + args.at(3) + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "icon-render: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
