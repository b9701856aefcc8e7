/*
 * Sorts a piece of panel text into one of five kinds and returns it as a map with a "kind" key and
 * the data for that kind. parse trims the text, then tries a JSON feature list, HTML, Markdown and
 * plain text in that order, and the first match wins. HTML is rebuilt token by token from a list
 * of allowed tags, while Markdown is cut into one block per line, with bold and italic turned into
 * escaped rich text. The helpers share no state apart from constant tables and patterns built on
 * first use.
 */
#include "shell/rich_content.h"

#include "shell/bounded_json.h"
#include "shell/openable_url.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <nlohmann/json.hpp>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// Panel text follows the panel's idea of white space, which includes the ideographic and
// no-break spaces; `\s` has to mean the same.
constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;

// A text as it is, null as empty, any other value written out as JSON text (the same
// rule as the panel record readers, which this library cannot reach).
QString textForm(const Json& value) {
    // The number 5 becomes "5" and true becomes "true". The replace handler puts a substitute
    // character in place of invalid UTF-8, where the default handler of dump would throw.
    if (value.is_null())
        return {};
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Cuts only the end, because buildMarkdown still needs the indent at the start of an ordinary
// line.
QString trimmedEnd(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    return s.left(end);
}

QString trimmedStart(const QString& s) {
    qsizetype start = 0;
    while (start < s.size() && s.at(start).isSpace())
        ++start;
    return s.mid(start);
}

// The switch has no default, so that a compiler can warn when a new block type is left out; Line
// leaves the switch and shares the final return.
QString blockTypeName(MarkdownBlock::Type type) {
    switch (type) {
    case MarkdownBlock::Gap:
        return QStringLiteral("gap");
    case MarkdownBlock::Heading:
        return QStringLiteral("heading");
    case MarkdownBlock::Bullet:
        return QStringLiteral("bullet");
    case MarkdownBlock::Line:
        break;
    }
    return QStringLiteral("line");
}

// --- HTML sanitizer ----------------------------------------------------------------------

// Formatting that draws only the text it holds.
const QSet<QString>& allowedTags() {
    // Names are in lower case, and sanitizeHtml lowers a tag's name before it looks here. A tag
    // missing from this set loses only its brackets and attributes; the text around it stays.
    static const QSet<QString> tags = {
        "p",   "br",   "b",          "strong", "i",     "em",  "u",   "s",     "strike", "del",
        "ins", "span", "div",        "h1",     "h2",    "h3",  "h4",  "h5",    "h6",     "ul",
        "ol",  "li",   "blockquote", "pre",    "code",  "a",   "hr",  "table", "thead",  "tbody",
        "tr",  "td",   "th",         "font",   "small", "big", "sub", "sup",   "center"};
    return tags;
}

// Tags whose content is not text to show: it goes with them.
const QSet<QString>& droppedWithContent() {
    static const QSet<QString> tags = {"script", "style", "title", "head", "template"};
    return tags;
}

// These elements have no content, so sanitizeHtml writes no end tag for them: a "</br>" in the
// input disappears.
bool isVoidTag(const QString& name) {
    return name == QLatin1String("br") || name == QLatin1String("hr");
}

// The few character references an attribute value needs read before it is checked.
QString decodeEntities(const QString& value) {
    // The digit limits keep every number within 32 bits (at most 9999999 in decimal), and the
    // semicolon is optional. The text is read in one pass, so "&amp;lt;" becomes "&lt;" and is not
    // decoded again to "<".
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|amp|lt|gt|quot|apos);?"));
    QString out;
    qsizetype last = 0;
    auto it = entity.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += value.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.size() > 1 && (name.at(1) == 'x' || name.at(1) == 'X');
            bool ok = false;
            // For "#x6A" the digits start at index 2 and are read in base 16, giving 106, the
            // letter j. A scheme spelled with references is therefore in plain letters by the time
            // isOpenableUrl sees it.
            const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Zero and numbers above the last Unicode code point add nothing, so the reference
            // vanishes from the value.
            if (ok && code > 0 && code <= 0x10FFFF)
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else if (name == QLatin1String("amp")) {
            out += QLatin1Char('&');
        } else if (name == QLatin1String("lt")) {
            out += QLatin1Char('<');
        } else if (name == QLatin1String("gt")) {
            out += QLatin1Char('>');
        } else if (name == QLatin1String("quot")) {
            out += QLatin1Char('"');
        } else {
            out += QLatin1Char('\'');
        }
        last = m.capturedEnd();
    }
    out += value.mid(last);
    return out;
}

// The attributes kept on an allowed tag, written out again with escaped values. A tag keeps
// one at most (a link its href, a font its colour): the first usable one, as a browser
// reads the first of two same-named attributes.
QString keptAttributes(const QString& tag, const QString& attributes) {
    // Groups 2, 3 and 4 hold a double-quoted, single-quoted or bare value. At most one of them
    // takes part in a match, so joining the three below gives the value, or an empty text for an
    // attribute without one.
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    static const QRegularExpression colour(QStringLiteral("^(#[0-9a-fA-F]{3,8}|[a-zA-Z]{1,30})$"));
    QString out;
    auto it = attribute.globalMatch(attributes);
    // Stops at the first attribute that is written out. Others, such as onclick, style or an href
    // that isOpenableUrl refuses, add nothing, and the search moves on.
    while (out.isEmpty() && it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        const QString value =
            decodeEntities(m.captured(2) + m.captured(3) + m.captured(4)).trimmed();
        if (tag == QLatin1String("a") && name == QLatin1String("href") &&
            isOpenableUrl(QUrl(value))) {
            // The value was decoded above, so it has to be escaped again: a quote that came from
            // "&quot;" would otherwise end the attribute early.
            out += QStringLiteral(" href=\"%1\"").arg(value.toHtmlEscaped());
        } else if (tag == QLatin1String("font") && name == QLatin1String("color") &&
                   colour.match(value).hasMatch()) {
            // Needs no escaping, since the colour pattern admits only letters, digits and a
            // leading "#".
            out += QStringLiteral(" color=\"%1\"").arg(value);
        }
    }
    return out;
}

// Text between tags stays as written (character references included); only brackets
// that open or close no tag are escaped, so that they cannot start one.
QString escapeBrackets(QStringView text) {
    // "&" is left alone on purpose: escaping it would turn a written "&lt;" into "&amp;lt;" and
    // show the reference itself to the reader.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

// Comments go first, with what they hide; one left open hides the rest, as in a browser.
QString withoutComments(const QString& html) {
    // In "a<!--b-->c" the opening is at 1 and the close at 6, so copying resumes at 9 and the
    // result is "ac". This runs before sanitizeHtml looks for tags, so a tag that only forms when
    // a comment between its halves is taken out is still checked.
    QString out;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = html.indexOf(QLatin1String("<!--"), pos);
        if (open < 0)
            break;
        out += QStringView(html).mid(pos, open - pos);
        const qsizetype close = html.indexOf(QLatin1String("-->"), open + 4);
        if (close < 0)
            return out;
        pos = close + 3;
    }
    out += QStringView(html).mid(pos);
    return out;
}

} // namespace

RichContent* RichContent::instance() {
    static RichContent* content = new RichContent;
    return content;
}

// Returns nothing unless the text is a JSON array with at least one usable item, which lets parse
// go on to the other forms. Elements that are not objects, or whose feature is absent, null or
// blank, are skipped without failing the list: [{"feature":"4K","support":true},{"feature":""}]
// gives one item.
std::optional<QList<FeatureItem>> RichContent::tryFeatureList(const QString& text) {
    // Bounded like every other reader of panel text: a feature nested thousands of levels
    // deep would otherwise run textForm's dump out of stack.
    const std::optional<Json> list = decodeJson(text.toStdString());
    if (!list || !list->is_array())
        return std::nullopt;
    QList<FeatureItem> items;
    for (const Json& element : *list) {
        if (!element.is_object())
            continue;
        const auto feature = element.find("feature");
        if (feature == element.end())
            continue;
        const QString featureText = textForm(*feature).trimmed();
        if (featureText.isEmpty())
            continue;
        const auto support = element.find("support");
        // Only a JSON true counts. A missing value, the number 1 or the text "true" all read as
        // unsupported.
        const bool supported =
            support != element.end() && support->is_boolean() && support->get<bool>();
        items.append({featureText, supported});
    }
    // An array such as [1,2] is no feature list, so its text is shown by one of the later forms.
    if (items.isEmpty())
        return std::nullopt;
    return items;
}

// One opening tag anywhere is enough. A letter must follow the bracket directly, so "a < b" does
// not count, nor does an end tag on its own.
bool RichContent::isHtml(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<[a-zA-Z][^>]*>"));
    return tag.match(text).hasMatch();
}

// A "**" pair, a bullet or a heading on any line decides it. A single-asterisk italic does not, as
// it is too common in ordinary text; buildMarkdown still reads it once another sign has matched.
bool RichContent::isMarkdown(const QString& text) {
    if (text.contains(QLatin1String("**")))
        return true;
    static const QRegularExpression bullet(QStringLiteral(R"(^\s*[-*+]\s)"), kUnicode);
    static const QRegularExpression heading(QStringLiteral(R"(^#{1,6}\s)"), kUnicode);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (bullet.match(line).hasMatch() || heading.match(line).hasMatch())
            return true;
    }
    return false;
}

QList<MarkdownBlock> RichContent::buildMarkdown(const QString& text) {
    static const QRegularExpression heading(QStringLiteral(R"(^(#{1,3})\s+(.+))"), kUnicode);
    static const QRegularExpression bullet(QStringLiteral(R"(^[-*+]\s+(.+))"), kUnicode);
    QList<MarkdownBlock> blocks;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Two forms of the line are kept: right, with its indent, for ordinary lines, and bare for
        // recognising headings and bullets at any indent. Trimming the end also removes the "\r"
        // of a Windows line ending.
        const QString right = trimmedEnd(line);
        const QString bare = trimmedStart(right);
        if (bare.isEmpty()) {
            // Blank lines before the first block leave no gap; later ones add one gap each.
            if (!blocks.isEmpty())
                blocks.append({MarkdownBlock::Gap, {}, false});
            continue;
        }
        // Takes one to three "#" signs, so a line with four stays an ordinary line with its signs.
        // Heading text skips buildInline and is marked as not rich, so asterisks in it are kept as
        // written.
        if (const auto m = heading.match(bare); m.hasMatch()) {
            blocks.append({MarkdownBlock::Heading, m.captured(2), false});
            continue;
        }
        MarkdownBlock block;
        if (const auto m = bullet.match(bare); m.hasMatch()) {
            block.type = MarkdownBlock::Bullet;
            block.text = buildInline(m.captured(1), &block.rich);
        } else {
            block.type = MarkdownBlock::Line;
            block.text = buildInline(right, &block.rich);
        }
        blocks.append(block);
    }
    return blocks;
}

// Splits "a **b** *c*" into plain "a ", bold "b", plain " " and italic "c". The bold form comes
// first in the pattern so that a double asterisk is not taken for an italic one. Unpaired
// asterisks stay in the plain text, and the inside of a span is not searched again.
QList<InlineSpan> RichContent::inlineSpans(const QString& text) {
    static const QRegularExpression markup(QStringLiteral(R"(\*\*(.+?)\*\*|\*(.+?)\*)"));
    QList<InlineSpan> spans;
    qsizetype last = 0;
    auto it = markup.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > last)
            spans.append({InlineSpan::Plain, text.mid(last, m.capturedStart() - last)});
        // Group 1 starts at -1 when the italic half of the pattern matched.
        if (m.capturedStart(1) >= 0)
            spans.append({InlineSpan::Bold, m.captured(1)});
        else
            spans.append({InlineSpan::Italic, m.captured(2)});
        last = m.capturedEnd();
    }
    if (last < text.size())
        spans.append({InlineSpan::Plain, text.mid(last)});
    return spans;
}

// The caller must pass a valid rich pointer and heed the result: with false the text comes back
// unescaped and has to be drawn as plain text, with true it is markup with its own characters
// escaped. A single bold or italic span still needs markup, so only an empty or wholly plain line
// takes the short way.
QString RichContent::buildInline(const QString& text, bool* rich) {
    const QList<InlineSpan> spans = inlineSpans(text);
    if (spans.size() <= 1 && (spans.isEmpty() || spans.first().style == InlineSpan::Plain)) {
        *rich = false;
        return text;
    }
    *rich = true;
    QString out;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const InlineSpan& span = spans.at(i);
        QString escaped = span.text.toHtmlEscaped();
        if (i == 0) {
            // Rich text folds white space; the line's own indent is kept.
            qsizetype indent = 0;
            while (indent < escaped.size() && escaped.at(indent).isSpace())
                ++indent;
            // Escaping leaves spaces unchanged, so the count matches the source: "  a *b*" becomes
            // "&nbsp;&nbsp;a <i>b</i>". Only the first span can hold the indent.
            escaped.replace(0, indent, QStringLiteral("&nbsp;").repeated(indent));
        }
        switch (span.style) {
        case InlineSpan::Plain:
            out += escaped;
            break;
        case InlineSpan::Bold:
            out += QStringLiteral("<b>%1</b>").arg(escaped);
            break;
        case InlineSpan::Italic:
            out += QStringLiteral("<i>%1</i>").arg(escaped);
            break;
        }
    }
    return out;
}

// Copies the input through a filter: text between tags has its brackets escaped, allowed tags are
// written anew, and other tags are dropped. `<b onclick="x">hi</b> 1 < 2<img src="y">` becomes
// `<b>hi</b> 1 &lt; 2`. End tags are not paired with their openings, so the output can be as
// unbalanced as the input.
QString RichContent::sanitizeHtml(const QString& input) {
    // A tag holds no bare "<", so that no attempt to read one runs past the next.
    static const QRegularExpression token(
        QStringLiteral(R"(<![^<>]*>|<\?[^<>]*>|)"
                       R"re(<(/?)([a-zA-Z][a-zA-Z0-9]*)((?:[^<>"']|"[^"]*"|'[^']*')*)>)re"));
    const QString html = withoutComments(input);
    QString out;
    qsizetype pos = 0;
    while (pos < html.size()) {
        const QRegularExpressionMatch m = token.match(html, pos);
        if (!m.hasMatch()) {
            out += escapeBrackets(QStringView(html).mid(pos));
            break;
        }
        out += escapeBrackets(QStringView(html).mid(pos, m.capturedStart() - pos));
        pos = m.capturedEnd();
        const QString name = m.captured(2).toLower();
        if (name.isEmpty())
            continue; // a declaration or a processing instruction
        const bool closing = !m.captured(1).isEmpty();
        // Skips to just past the matching end tag, or to the end of the text when there is none.
        // The name holds only letters and digits, so it can go into the pattern unescaped. A stray
        // end tag of this kind falls through to the allowed set, which does not contain it.
        if (!closing && droppedWithContent().contains(name)) {
            const QRegularExpression end(QStringLiteral("</%1\\s*>").arg(name),
                                         QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch endMatch = end.match(html, pos);
            pos = endMatch.hasMatch() ? endMatch.capturedEnd() : html.size();
            continue;
        }
        if (!allowedTags().contains(name))
            continue;
        if (closing) {
            if (!isVoidTag(name))
                out += QStringLiteral("</%1>").arg(name);
            continue;
        }
        // Nothing of the original tag is copied except its lowered name; "<br/>" comes out as
        // "<br>".
        out += QLatin1Char('<') + name + keptAttributes(name, m.captured(3)) + QLatin1Char('>');
    }
    return out;
}

// The order matters. A feature list is tried first because its texts may hold tags or asterisks
// that would match the later tests. HTML comes before Markdown, so in a text with both the
// asterisks stay as written.
QVariantMap RichContent::parse(const QString& content) const {
    const QString text = content.trimmed();
    if (text.isEmpty())
        return {{QStringLiteral("kind"), QStringLiteral("empty")}};
    if (const auto features = tryFeatureList(text)) {
        QVariantList rows;
        for (const FeatureItem& item : *features)
            rows.append(QVariantMap{{QStringLiteral("text"), item.text},
                                    {QStringLiteral("supported"), item.supported}});
        return {{QStringLiteral("kind"), QStringLiteral("features")},
                {QStringLiteral("features"), rows}};
    }
    if (isHtml(text))
        return {{QStringLiteral("kind"), QStringLiteral("html")},
                {QStringLiteral("html"), sanitizeHtml(text)}};
    if (isMarkdown(text)) {
        QVariantList blocks;
        for (const MarkdownBlock& block : buildMarkdown(text))
            blocks.append(QVariantMap{{QStringLiteral("type"), blockTypeName(block.type)},
                                      {QStringLiteral("text"), block.text},
                                      {QStringLiteral("rich"), block.rich}});
        return {{QStringLiteral("kind"), QStringLiteral("markdown")},
                {QStringLiteral("blocks"), blocks}};
    }
    // The text is trimmed but not escaped, so it has to be drawn as plain text.
    return {{QStringLiteral("kind"), QStringLiteral("plain")}, {QStringLiteral("text"), text}};
}

} // namespace ovelin
