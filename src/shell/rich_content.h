#pragma once

#include "shell/qml_singleton.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace ovelin {

// One row of a panel's feature list: a feature and whether the plan has it.
struct FeatureItem {
    QString text;
    bool supported = false;
    bool operator==(const FeatureItem&) const = default;
};

// One block of the small Markdown subset, top to bottom. `rich` says whether `text` is
// rich text built from inline spans (panel text already escaped) or plain text.
struct MarkdownBlock {
    enum Type { Gap, Heading, Bullet, Line };
    Type type = Line;
    QString text;
    bool rich = false;
    bool operator==(const MarkdownBlock&) const = default;
};

// An inline piece of a Markdown line.
struct InlineSpan {
    enum Style { Plain, Bold, Italic };
    Style style = Plain;
    QString text;
    bool operator==(const InlineSpan&) const = default;
};

// What a panel-written text (a notice body, a plan description) is, and what the view
// draws for it: a JSON feature list, HTML, a small Markdown subset or plain text.
// QML sees it as the singleton "RichContentFormat"; the view RichContent.qml draws it.
class RichContent : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RichContentFormat)
    QML_SINGLETON
public:
    static RichContent* instance();
    static RichContent* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // {kind: "empty"} | {kind: "features", features: [{text, supported}]}
    // | {kind: "html", html} | {kind: "markdown", blocks: [{type, text, rich}]}
    // | {kind: "plain", text}. The HTML is already made safe (sanitizeHtml).
    Q_INVOKABLE QVariantMap parse(const QString& text) const;

    // The feature items of a JSON list; none when the text is not such a list or no item
    // with a text is left.
    static std::optional<QList<FeatureItem>> tryFeatureList(const QString& text);
    static bool isHtml(const QString& text);
    static bool isMarkdown(const QString& text);
    static QList<MarkdownBlock> buildMarkdown(const QString& text);
    static QList<InlineSpan> inlineSpans(const QString& text);
    // The spans of `text` as rich text, or `text` itself with rich false when it has no
    // inline markup.
    static QString buildInline(const QString& text, bool* rich);

    // HTML reduced to harmless formatting: an allowlist of tags, no attributes except a
    // web link's href and a font's colour, no scripts, styles or images, so that the
    // rich-text renderer never loads anything by itself.
    static QString sanitizeHtml(const QString& html);

private:
    RichContent() = default;
};

} // namespace ovelin
