// Panel-written text (a notice body, a plan description) as the views get it: the form the
// text is read as (feature list, HTML, Markdown, plain) and what each form draws, and the
// HTML sanitiser on any text at all. What comes out reaches the rich-text renderer, so the
// checks are about what it may hold: only allowed tags, only a web link's href and a
// font's colour, no bracket outside a tag.
#include "fuzz/fuzz_support.h"
#include "shell/openable_url.h"
#include "shell/rich_content.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

namespace {

using namespace ovelin;
using fuzz::require;

// A tag the sanitiser writes: lower-case name, then at most one attribute, a link's href
// or a font's colour, with a value that was escaped (no quote or bracket inside). A link
// still leads to a web address once its value is read back.
bool isWrittenTag(QStringView tag) {
    static const QRegularExpression form(
        QStringLiteral(R"re(^<(/?)([a-z][a-z0-9]*)(?: (href|color)="([^"<>]*)")?>$)re"));
    static const QSet<QString> allowed = {
        "p",   "br",   "b",          "strong", "i",     "em",  "u",   "s",     "strike", "del",
        "ins", "span", "div",        "h1",     "h2",    "h3",  "h4",  "h5",    "h6",     "ul",
        "ol",  "li",   "blockquote", "pre",    "code",  "a",   "hr",  "table", "thead",  "tbody",
        "tr",  "td",   "th",         "font",   "small", "big", "sub", "sup",   "center"};
    const QRegularExpressionMatch m = form.match(tag.toString());
    if (!m.hasMatch() || !allowed.contains(m.captured(2)))
        return false;
    const QString name = m.captured(2);
    const QString attribute = m.captured(3);
    if (attribute.isEmpty())
        return true;
    if (!m.captured(1).isEmpty())
        return false; // a closing tag carries nothing
    if (attribute == QLatin1String("color"))
        return name == QLatin1String("font");
    QString href = m.captured(4);
    href.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return name == QLatin1String("a") && isOpenableUrl(QUrl(href));
}

// Every bracket of sanitised HTML opens or closes a tag of the allowed form.
void requireSafeHtml(const QString& html) {
    fuzz::requireUtf8(html);
    qsizetype pos = 0;
    while (pos < html.size()) {
        const qsizetype open = html.indexOf(QLatin1Char('<'), pos);
        const qsizetype stray = html.indexOf(QLatin1Char('>'), pos);
        if (open < 0) {
            require(stray < 0, "no bare '>' in sanitised HTML");
            return;
        }
        require(stray < 0 || stray > open, "no bare '>' in sanitised HTML");
        const qsizetype close = html.indexOf(QLatin1Char('>'), open);
        require(close > open, "every tag of sanitised HTML is closed");
        const QStringView tag = QStringView(html).mid(open, close - open + 1);
        if (!isWrittenTag(tag))
            std::fprintf(stderr, "tag: %s\n", qPrintable(tag.toString()));
        require(isWrittenTag(tag), "sanitised HTML holds only allowed tags and attributes");
        pos = close + 1;
    }
}

// A rich Markdown line: escaped panel text inside bold and italic marks, nothing else.
void requireSafeInline(const QString& rich) {
    QString rest = rich;
    for (const char* mark : {"<b>", "</b>", "<i>", "</i>"})
        rest.remove(QLatin1String(mark));
    require(!rest.contains(QLatin1Char('<')) && !rest.contains(QLatin1Char('>')),
            "rich Markdown holds only bold and italic marks");
}

void checkParsed(const QString& text) {
    const QVariantMap parsed = RichContent::instance()->parse(text);
    const QString kind = parsed.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("empty")) {
        require(text.trimmed().isEmpty(), "only blank text is empty");
    } else if (kind == QLatin1String("features")) {
        const QVariantList rows = parsed.value(QStringLiteral("features")).toList();
        require(!rows.isEmpty(), "a feature list has a feature");
        for (const QVariant& row : rows) {
            const QString feature = row.toMap().value(QStringLiteral("text")).toString();
            require(!feature.isEmpty() && feature == feature.trimmed(),
                    "a feature is trimmed text");
            fuzz::requireUtf8(feature);
        }
    } else if (kind == QLatin1String("html")) {
        require(RichContent::isHtml(text), "the HTML form is chosen for HTML only");
        requireSafeHtml(parsed.value(QStringLiteral("html")).toString());
    } else if (kind == QLatin1String("markdown")) {
        for (const QVariant& block : parsed.value(QStringLiteral("blocks")).toList()) {
            const QVariantMap map = block.toMap();
            const QString blockText = map.value(QStringLiteral("text")).toString();
            fuzz::requireUtf8(blockText);
            if (map.value(QStringLiteral("rich")).toBool())
                requireSafeInline(blockText);
        }
    } else {
        require(kind == QLatin1String("plain"), "the form is one of five");
        require(parsed.value(QStringLiteral("text")).toString() == text.trimmed(),
                "plain text is shown as written");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    checkParsed(text);
    // The sanitiser alone, for text the form detection would not call HTML.
    requireSafeHtml(RichContent::sanitizeHtml(text));
    return 0;
}
