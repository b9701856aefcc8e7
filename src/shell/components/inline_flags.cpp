/*
 * Finds flag emoji in text and swaps them for image tags, then draws those images. One scanner
 * splits a string into plain runs and flags with a bundled SVG; the public text functions differ
 * mainly in what they do with the two kinds of piece. The tags name the engine's "flag" image
 * provider, so it has to be installed before such text is shown, which create() does for QML. The
 * provider then renders the SVG at the screen's pixel density but reports the logical size.
 */
#include "shell/components/inline_flags.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <functional>

namespace ovelin {

namespace {

constexpr char32_t kIndicatorA = 0x1F1E6;
constexpr char32_t kIndicatorZ = 0x1F1FF;
constexpr char32_t kBlackFlag = 0x1F3F4;
constexpr char32_t kTagA = 0xE0061;
constexpr char32_t kTagZ = 0xE007A;
constexpr char32_t kCancelTag = 0xE007F;

bool isIndicator(char32_t c) {
    return c >= kIndicatorA && c <= kIndicatorZ;
}

QString assetPath(const QString& code) {
    return QStringLiteral(":/assets/flags/4x3/%1.svg").arg(code);
}

// Walks `text`, handing each run of ordinary text and each drawable flag to the callbacks.
void scan(QStringView text, const std::function<void(QStringView)>& plain,
          const std::function<void(const QString&)>& flag) {
    const auto decoded = text.toUcs4();
    // Offsets into `text` (UTF-16) of each code point, so plain runs are cut from it.
    QList<qsizetype> offsets;
    // The extra last entry holds the text's full length, so a flag at the very end has a valid end
    // offset. For "a🇭🇰" the offsets are 0, 1, 3, 5.
    offsets.reserve(decoded.size() + 1);
    qsizetype at = 0;
    for (const char32_t c : decoded) {
        offsets.append(at);
        at += c > 0xFFFF ? 2 : 1;
    }
    offsets.append(at);
    qsizetype runStart = 0;
    qsizetype i = 0;
    const qsizetype n = decoded.size();
    // Text waiting before the flag is handed over first, which keeps the pieces in reading order;
    // an empty run is not reported.
    auto emitFlag = [&](qsizetype from, qsizetype to, const QString& code) {
        if (offsets[from] > offsets[runStart])
            plain(text.mid(offsets[runStart], offsets[from] - offsets[runStart]));
        flag(code);
        runStart = to;
    };
    while (i < n) {
        const char32_t c = decoded[i];
        if (isIndicator(c) && i + 1 < n && isIndicator(decoded[i + 1])) {
            // Pairs count from the start of a run of indicators, as the emoji rules say.
            QString code;
            // 🇭 is U+1F1ED, 7 past 🇦, so it becomes 'h'; 🇰 is 10 past and becomes 'k'.
            code += QChar(char16_t(u'a' + (c - kIndicatorA)));
            code += QChar(char16_t(u'a' + (decoded[i + 1] - kIndicatorA)));
            if (InlineFlags::hasImage(code))
                emitFlag(i, i + 2, code);
            // A pair without an image is still skipped whole and stays in the plain run; moving by
            // one would pair its second letter with the next flag's first.
            i += 2;
            continue;
        }
        if (c == kBlackFlag) {
            qsizetype j = i + 1;
            QString letters;
            // At most eight letters: two for the country and up to six for the region, the longest
            // hasImage() accepts. A longer sequence fails the cancel-tag test below and stays
            // text. "gbsct" becomes "gb-sct".
            while (j < n && decoded[j] >= kTagA && decoded[j] <= kTagZ && letters.size() < 8) {
                letters += QChar(char16_t(u'a' + (decoded[j] - kTagA)));
                ++j;
            }
            if (j < n && decoded[j] == kCancelTag && letters.size() > 2) {
                const QString code = letters.left(2) + QLatin1Char('-') + letters.mid(2);
                if (InlineFlags::hasImage(code)) {
                    emitFlag(i, j + 1, code);
                    i = j + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    if (offsets[n] > offsets[runStart])
        plain(text.mid(offsets[runStart]));
}

QString imageTag(const QString& code, int pixelSize) {
    // A flag a little smaller than the capital height plus descender, 4:3 like the images.
    const int height = std::max(8, int(std::lround(pixelSize * 0.8)));
    const int width = int(std::lround(height * 4.0 / 3.0));
    return QStringLiteral("<img src=\"image://flag/%1\" width=\"%2\" height=\"%3\" "
                          "align=\"middle\">")
        .arg(code)
        .arg(width)
        .arg(height);
}

} // namespace

InlineFlags* InlineFlags::instance() {
    static InlineFlags* flags = new InlineFlags;
    return flags;
}

InlineFlags* InlineFlags::create(QQmlEngine* engine, QJSEngine*) {
    installProvider(engine);
    return qmlSingleton(instance());
}

void InlineFlags::installProvider(QQmlEngine* engine) {
    if (engine && !engine->imageProvider(QStringLiteral("flag")))
        engine->addImageProvider(QStringLiteral("flag"), new FlagImageProvider);
}

// The shape test comes before the path is built: codes also arrive from image URLs, and it keeps
// slashes and dots out of the resource name.
bool InlineFlags::hasImage(const QString& code) {
    static const QRegularExpression shape(QStringLiteral("^[a-z]{2}(-[a-z]{2,6})?$"));
    return shape.match(code).hasMatch() && QFile::exists(assetPath(code));
}

bool InlineFlags::has(const QString& text) {
    bool found = false;
    // Cheap test first: every flag starts with a surrogate pair in the U+1Fxxx plane.
    if (!text.contains(QChar(0xD83C)))
        return false;
    scan(
        text, [](QStringView) {}, [&found](const QString&) { found = true; });
    return found;
}

QString InlineFlags::styled(const QString& text, int pixelSize) {
    QString out;
    scan(
        text,
        [&out](QStringView run) {
            QString escaped = run.toString().toHtmlEscaped();
            // Replaced after escaping, or the tag's own brackets would be escaped too. Since
            // escaped text has no bare ">" and a flag precedes every later run, a ">" at the end
            // of `out` here means an image.
            escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            // Styled text drops a space that follows an image ("🇭🇰 香港" would close up).
            if (out.endsWith(QLatin1Char('>')) && escaped.startsWith(QLatin1Char(' ')))
                escaped.replace(0, 1, QStringLiteral("&nbsp;"));
            out += escaped;
        },
        [&out, pixelSize](const QString& code) { out += imageTag(code, pixelSize); });
    return out;
}

QString InlineFlags::html(const QString& html, int pixelSize) {
    QString out;
    qsizetype pos = 0;
    while (pos < html.size()) {
        const qsizetype open = html.indexOf(QLatin1Char('<'), pos);
        const qsizetype textEnd = open < 0 ? html.size() : open;
        // Starts afresh for each stretch between tags and is not cleared within it, because scan()
        // puts a flag before every later run.
        bool afterFlag = false;
        scan(
            QStringView(html).mid(pos, textEnd - pos),
            [&out, &afterFlag](QStringView run) {
                if (afterFlag && run.startsWith(QLatin1Char(' '))) {
                    out += QLatin1String("&nbsp;");
                    run = run.mid(1);
                }
                out += run;
            },
            [&out, &afterFlag, pixelSize](const QString& code) {
                out += imageTag(code, pixelSize);
                afterFlag = true;
            });
        if (open < 0)
            break;
        // An unclosed "<" copies the rest of the text unchanged and ends the loop.
        const qsizetype close = html.indexOf(QLatin1Char('>'), open);
        const qsizetype tagEnd = close < 0 ? html.size() : close + 1;
        out += QStringView(html).mid(open, tagEnd - open);
        pos = tagEnd;
    }
    return out;
}

QString InlineFlags::codes(const QString& text) {
    QString out;
    scan(
        text, [&out](QStringView run) { out += run; },
        [&out](const QString& code) { out += QLatin1Char('[') + code + QLatin1Char(']'); });
    return out;
}

namespace {

class FlagTexture : public QQuickTextureFactory {
public:
    FlagTexture(QImage image, QSize logical)
        : m_image(std::move(image))
        , m_logical(logical) {}
    QSGTexture* createTexture(QQuickWindow* window) const override {
        return window->createTextureFromImage(m_image);
    }
    QSize textureSize() const override { return m_logical; }
    int textureByteCount() const override { return int(m_image.sizeInBytes()); }
    QImage image() const override { return m_image; }

private:
    QImage m_image;
    QSize m_logical;
};

} // namespace

FlagImageProvider::FlagImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Texture) {}

QImage FlagImageProvider::render(const QString& code, QSize logical, qreal ratio) {
    if (!InlineFlags::hasImage(code) || logical.isEmpty())
        return {};
    QSvgRenderer renderer(assetPath(code));
    if (!renderer.isValid())
        return {};
    // Rounded up, so 17 by 13 at ratio 1.5 becomes 26 by 20 pixels.
    const QSize pixels(int(std::ceil(logical.width() * ratio)),
                       int(std::ceil(logical.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // A hairline edge, as emoji fonts draw, keeps white fields (Japan) apart from the page.
    painter.setPen(QPen(QColor(0, 0, 0, 40), ratio));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen width so that the whole stroke falls inside the image. At ratio 2 and
    // 26 pixels wide, the rectangle runs from 1 to 25 and the stroke covers 0 to 2 and 24 to 26.
    painter.drawRect(QRectF(ratio / 2, ratio / 2, pixels.width() - ratio, pixels.height() - ratio));
    painter.end();
    return image;
}

QQuickTextureFactory* FlagImageProvider::requestTexture(const QString& id, QSize* size,
                                                        const QSize& requestedSize) {
    // A missing side is filled in at 4:3: height 13 gives width 17, width 20 gives height 15. The
    // tags from imageTag() carry both sides.
    QSize logical = requestedSize;
    if (logical.width() <= 0 && logical.height() <= 0)
        logical = QSize(16, 12);
    else if (logical.width() <= 0)
        logical.setWidth(int(std::lround(logical.height() * 4.0 / 3.0)));
    else if (logical.height() <= 0)
        logical.setHeight(int(std::lround(logical.width() * 3.0 / 4.0)));
    const qreal ratio = qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
    QImage image = render(id, logical, ratio);
    if (image.isNull())
        return nullptr;
    if (size)
        *size = logical;
    return new FlagTexture(std::move(image), logical);
}

} // namespace ovelin
