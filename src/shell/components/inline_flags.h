#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QQuickImageProvider>
#include <QString>

namespace ovelin {

// Flag emoji drawn as the bundled flag-icons images instead of through the emoji font,
// which on Windows has no flags at all (it shows the two letters). A flag is a pair of
// regional indicators ("🇭🇰" → "hk") or a black flag with a tag sequence
// ("🏴󠁧󠁢󠁳󠁣󠁴󠁿" → "gb-sct"); pairs without a bundled image stay as they are.
//
// QML: `text: InlineFlags.has(name) ? InlineFlags.styled(name, font.pixelSize) : name` with
// `textFormat: InlineFlags.has(name) ? Text.StyledText : Text.PlainText`. The images come
// from the engine's "flag" image provider, which the singleton installs in every engine
// that uses it.
class InlineFlags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static InlineFlags* instance();
    static InlineFlags* create(QQmlEngine* engine, QJSEngine*);
    // Gives `engine` the "flag" image provider unless it has one.
    static void installProvider(QQmlEngine* engine);

    // Whether `text` holds at least one flag that is drawn as an image.
    Q_INVOKABLE static bool has(const QString& text);
    // Plain `text` as styled text: escaped, line breaks kept, each flag an image sized for
    // text of `pixelSize`.
    Q_INVOKABLE static QString styled(const QString& text, int pixelSize);
    // Rich text that is already safe: the flags in the text between tags become images;
    // tags and their attributes are left alone.
    Q_INVOKABLE static QString html(const QString& html, int pixelSize);
    // `text` with every drawable flag replaced by `[code]`, for tests and logs.
    static QString codes(const QString& text);

    // The flag-icons code ("hk", "gb-eng") of a code that has a bundled image.
    static bool hasImage(const QString& code);

private:
    InlineFlags() = default;
};

// Renders qrc:/assets/flags/4x3/<code>.svg at the requested size times the screens'
// device pixel ratio, so flags stay sharp on scaled displays. Text lays an inline image
// out, and draws it, at the image's own size; the texture it hands out therefore reports
// the logical size while holding the finer picture.
class FlagImageProvider : public QQuickImageProvider {
public:
    FlagImageProvider();
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size,
                                         const QSize& requestedSize) override;
    // The flag of `code` in `logical` pixels drawn at `ratio`; null when there is none.
    static QImage render(const QString& code, QSize logical, qreal ratio);
};

} // namespace ovelin
