/*
 * Checks how text written by a panel is turned into something that can be shown.
 * RichContent::parse sorts a text into one of five kinds (empty, features, html, markdown, plain)
 * and returns a map whose "kind" tells which other key holds the content. The steps behind it,
 * buildMarkdown, inlineSpans and sanitizeHtml, are also called directly, so their rows do not
 * depend on the detection. The describe overloads flatten structured results into short strings
 * that a data row can list. The last test covers isOpenableUrl, which decides whether a URL is a
 * web link.
 */
#include "shell/bounded_json.h"
#include "shell/openable_url.h"
#include "shell/rich_content.h"

#include <QElapsedTimer>
#include <QTest>

using namespace ovelin;

namespace {

// Writes each block as "type|rich or plain|text". The names are indexed by the enum value, so
// their order must follow the enum, and a new block type needs a name here or the lookup runs past
// the array.
QStringList describe(const QList<MarkdownBlock>& blocks) {
    static const char* names[] = {"gap", "heading", "bullet", "line"};
    QStringList out;
    for (const MarkdownBlock& b : blocks)
        out << QStringLiteral("%1|%2|%3").arg(names[b.type]).arg(b.rich ? "rich" : "plain", b.text);
    return out;
}

// Writes each span as "style:text"; the order of the names is tied to the style enum in the same
// way.
QStringList describe(const QList<InlineSpan>& spans) {
    static const char* names[] = {"plain", "bold", "italic"};
    QStringList out;
    for (const InlineSpan& s : spans)
        out << QStringLiteral("%1:%2").arg(names[s.style], s.text);
    return out;
}

// Reads the parsed rows, whose key is "supported", while the JSON sent by the panel says
// "support".
QStringList describe(const QVariantList& features) {
    QStringList out;
    for (const QVariant& f : features) {
        const QVariantMap m = f.toMap();
        out << QStringLiteral("%1|%2").arg(m.value("supported").toBool() ? "yes" : "no",
                                           m.value("text").toString());
    }
    return out;
}

// Three cases in one: a true, a number that is not true, and a blank feature. It must give the two
// rows "yes|A" and "no|B", with the third dropped.
const char* kFeatureSample =
    R"([{"feature": "A", "support": true}, {"feature": "B", "support": 1}, {"feature": " "}])";

} // namespace

class TstRichContent : public QObject {
    Q_OBJECT
private slots:
    // The rows also fix the precedence: a usable feature list comes before HTML, HTML before
    // markdown, and plain is what remains.
    void detectsForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty") << ""
                               << "empty";
        // The ideographic space U+3000 counts as white space too.
        QTest::newRow("white space only") << " \n\t \u3000"
                                          << "empty";
        QTest::newRow("feature list") << kFeatureSample << "features";
        QTest::newRow("feature list around white space") << "\n  [{\"feature\":\"A\"}]  "
                                                         << "features";
        // Markup inside a feature's text has no say, since the list is recognised first.
        QTest::newRow("feature list wins over HTML in its texts")
            << R"([{"feature": "<b>A</b> **x**"}])"
            << "features";
        QTest::newRow("JSON list of numbers") << "[1, 2, 3]"
                                              << "plain";
        QTest::newRow("empty JSON list") << "[]"
                                         << "plain";
        QTest::newRow("JSON object, not a list") << R"({"feature": "A", "support": true})"
                                                 << "plain";
        // A list whose features are all blank or null has no row to show, so it falls back to
        // plain text.
        QTest::newRow("features all blank") << R"([{"feature": " "}, {"feature": null}])"
                                            << "plain";
        QTest::newRow("objects without feature") << R"([{"name": "A"}])"
                                                 << "plain";
        QTest::newRow("broken JSON") << R"([{"feature": "A")"
                                     << "plain";
        QTest::newRow("HTML beside stars") << "**big** <b>bold</b>"
                                           << "html";
        QTest::newRow("HTML tag with attributes") << "see <a href='https://x.org'>x</a>"
                                                  << "html";
        // A "<" followed by a space opens no tag.
        QTest::newRow("comparison is no tag") << "a < b and c > d"
                                              << "plain";
        QTest::newRow("two hashes") << "## Title"
                                    << "markdown";
        // Four to six hashes make the text markdown, although buildMarkdown turns only one to
        // three into headings and leaves the others as ordinary lines.
        QTest::newRow("four hashes") << "#### Four"
                                     << "markdown";
        QTest::newRow("six hashes") << "text\n###### Six"
                                    << "markdown";
        QTest::newRow("seven hashes") << "####### Seven"
                                      << "plain";
        QTest::newRow("hash without space") << "#Title"
                                            << "plain";
        QTest::newRow("double stars") << "price **low**"
                                      << "markdown";
        // Single stars do not make a text markdown. Once something else does, inlineSpans still
        // reads them as italic.
        QTest::newRow("single stars around a word") << "a *word* here"
                                                    << "plain";
        QTest::newRow("single stars between spaces") << "3 * 4 * 5"
                                                     << "plain";
        QTest::newRow("dash bullet, indented") << "intro\n  - item"
                                               << "markdown";
        QTest::newRow("star bullet") << "intro\n* item"
                                     << "markdown";
        QTest::newRow("plus bullet") << "+ item"
                                     << "markdown";
        QTest::newRow("bullet with ideographic space") << "-\u3000item"
                                                       << "markdown";
        // Without a space after the dash there is no bullet, so a negative number at the start of
        // a line is not taken for a list.
        QTest::newRow("dash without space") << "-item\n-5 degrees"
                                            << "plain";
        QTest::newRow("plain sentence") << "Fast nodes, 99% uptime."
                                        << "plain";
    }

    void detectsForm() {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QCOMPARE(RichContent::instance()->parse(text).value("kind").toString(), kind);
    }

    void featureRows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("only the JSON value true is support")
            << kFeatureSample << QStringList{"yes|A", "no|B"};
        // The text "true" is not the JSON value true, so it does not count as support.
        QTest::newRow("text support and false")
            << R"([{"feature": "A", "support": "true"}, {"feature": "B", "support": false}])"
            << QStringList{"no|A", "no|B"};
        QTest::newRow("texts trimmed, order kept")
            << R"([{"feature": "  Z  ", "support": true}, {"feature": "A"}])"
            << QStringList{"yes|Z", "no|A"};
        QTest::newRow("non-objects skipped")
            << R"(["x", 3, null, [1], {"feature": "A", "support": true}])" << QStringList{"yes|A"};
        // Values that are not texts are written as JSON would write them, objects in compact form.
        // A missing "support" reads as no.
        QTest::newRow("non-text features written out")
            << R"([{"feature": 5}, {"feature": 1.5}, {"feature": true}, {"feature": {"a": 1}}])"
            << QStringList{"no|5", "no|1.5", "no|true", R"(no|{"a":1})"};
        // Feature texts are neither sanitized nor rendered: the tag comes through literally, so
        // whoever displays a row must show it as plain text.
        QTest::newRow("feature text stays plain")
            << R"([{"feature": "<img src=x> **b**", "support": true}])"
            << QStringList{"yes|<img src=x> **b**"};
    }

    void featureRows() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        const QVariantMap parsed = RichContent::instance()->parse(text);
        QCOMPARE(parsed.value("kind").toString(), QStringLiteral("features"));
        QCOMPARE(describe(parsed.value("features").toList()), rows);
    }

    // A notice from a hostile panel: a feature list whose feature nests far deeper than
    // any real text. It is not read as JSON at all (so nothing walks it recursively) and
    // shows as the plain text it is; a nesting a real panel might send still reads.
    void deepFeatureNesting_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("kind");
        QTest::newRow("100000 levels") << 100000 << "plain";
        // With the two outer levels this makes kMaxJsonDepth + 2, over the bound; the next row
        // comes to exactly kMaxJsonDepth and is still read.
        QTest::newRow("beyond the bound") << kMaxJsonDepth << "plain";
        QTest::newRow("within the bound") << kMaxJsonDepth - 2 << "features";
    }

    void deepFeatureNesting() {
        QFETCH(int, depth);
        QFETCH(QString, kind);
        // The list and its object take two levels; the feature the rest.
        const QString notice = QStringLiteral("[{\"feature\": ") +
                               QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']')) +
                               QStringLiteral("}]");
        const QVariantMap parsed = RichContent::instance()->parse(notice);
        QCOMPARE(parsed.value("kind").toString(), kind);
        // Refused as JSON, the notice must come back whole. When it is accepted, the nested arrays
        // are written out again as compact JSON, which gives the same brackets.
        if (kind == QLatin1String("plain"))
            QCOMPARE(parsed.value("text").toString(), notice);
        else
            QCOMPARE(describe(parsed.value("features").toList()),
                     QStringList{QStringLiteral("no|") + QString(depth, QLatin1Char('[')) +
                                 QString(depth, QLatin1Char(']'))});
    }

    void markdownBlocks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        // The fourth and sixth levels keep their hashes in the text, so nothing the panel wrote is
        // lost.
        QTest::newRow("headings of levels 1 to 3 only")
            << "# One\n## Two\n### Three\n#### Four\n###### Six"
            << QStringList{"heading|plain|One", "heading|plain|Two", "heading|plain|Three",
                           "line|plain|#### Four", "line|plain|###### Six"};
        QTest::newRow("heading text is not inline-rendered")
            << "## A **b**" << QStringList{"heading|plain|A **b**"};
        // The two blank lines at the start give nothing, the two after the heading one gap each.
        // The text ends in two line breaks, which leave two empty lines after "x" and so two more
        // gaps.
        QTest::newRow("gaps only after the first block, one per blank line")
            << "\n  \n## T\n\n \t\nx\n\n"
            << QStringList{"heading|plain|T", "gap|plain|", "gap|plain|",
                           "line|plain|x",    "gap|plain|", "gap|plain|"};
        // The indentation before a bullet is dropped, and a tab after the marker serves as well as
        // a space.
        QTest::newRow("bullets of three kinds")
            << "- one\n  * two\n+\tthree"
            << QStringList{"bullet|plain|one", "bullet|plain|two", "bullet|plain|three"};
        QTest::newRow("bullet with inline markup")
            << "- fast **and** *cheap*" << QStringList{"bullet|rich|fast <b>and</b> <i>cheap</i>"};
        // The "\r" of a Windows line ending goes with the trailing spaces. The second line has no
        // markup, so it stays plain and keeps its three spaces as they are.
        QTest::newRow("leading spaces kept on plain lines, trailing ones dropped")
            << "**x**\n   indented   \r"
            << QStringList{"line|rich|<b>x</b>", "line|plain|   indented"};
        // Rich text collapses ordinary spaces, so on a rich line the leading ones have to become
        // &nbsp; to stay visible.
        QTest::newRow("leading spaces kept on rich lines")
            << "  a **b**" << QStringList{"line|rich|&nbsp;&nbsp;a <b>b</b>"};
        // A marker with no item after it and a pair of stars that never closes are both left as
        // typed.
        QTest::newRow("bare marker is an ordinary line")
            << "-\n** open" << QStringList{"line|plain|-", "line|plain|** open"};
        // The line is split into spans first and each span's text is escaped after that, so the
        // only tags in the result are the <b> and <i> put there by the builder.
        QTest::newRow("span texts escaped")
            << "**a<b** & \"c\" *<i>*"
            << QStringList{"line|rich|<b>a&lt;b</b> &amp; &quot;c&quot; <i>&lt;i&gt;</i>"};
    }

    void markdownBlocks() {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        QCOMPARE(describe(RichContent::buildMarkdown(text)), blocks);
    }

    // Goes through detection, unlike markdownBlocks. The line break at the end gives no closing
    // gap, so parse drops the outer white space before building. In the map a block's type is a
    // name, not an enum value.
    void markdownThroughParse() {
        const QVariantMap parsed =
            RichContent::instance()->parse(QStringLiteral("\n## Plan\n\n- **10** GB\n"));
        QCOMPARE(parsed.value("kind").toString(), QStringLiteral("markdown"));
        QStringList blocks;
        for (const QVariant& b : parsed.value("blocks").toList()) {
            const QVariantMap m = b.toMap();
            blocks << QStringLiteral("%1|%2|%3")
                          .arg(m.value("type").toString(),
                               m.value("rich").toBool() ? "rich" : "plain",
                               m.value("text").toString());
        }
        QCOMPARE(blocks,
                 (QStringList{"heading|plain|Plan", "gap|plain|", "bullet|rich|<b>10</b> GB"}));
    }

    void inlineSpans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("spans");
        QTest::newRow("bold and italic between plain")
            << "a **b** c *d* e"
            << QStringList{"plain:a ", "bold:b", "plain: c ", "italic:d", "plain: e"};
        // The bold pair is closed first, and the star left over then opens the italic.
        QTest::newRow("markup at both ends") << "**b***i*" << QStringList{"bold:b", "italic:i"};
        // The first two stars open bold and the next two close it, so "*x" is bold and the last
        // star stays as plain text.
        QTest::newRow("triple stars take the shortest bold")
            << "***x***" << QStringList{"bold:*x", "plain:*"};
        QTest::newRow("lone star") << "a * b" << QStringList{"plain:a * b"};
        // Spaces inside the stars do not matter at this level; detectsForm keeps a text with only
        // such stars from getting here through parse.
        QTest::newRow("stars between spaces are italic here")
            << "2 * 3 * 4" << QStringList{"plain:2 ", "italic: 3 ", "plain: 4"};
        QTest::newRow("empty pair is no markup") << "a **" << QStringList{"plain:a **"};
    }

    void inlineSpans() {
        QFETCH(QString, text);
        QFETCH(QStringList, spans);
        QCOMPARE(describe(RichContent::inlineSpans(text)), spans);
    }

    // The output is rebuilt from what is allowed: known tags in lower case, href on links and
    // color on font. In these rows everything else is dropped or escaped.
    void sanitizesHtml_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("safe");
        QTest::newRow("formatting kept") << "<p>Hi <B>there</B><br>and <em>you</em></p>"
                                         << "<p>Hi <b>there</b><br>and <em>you</em></p>";
        QTest::newRow("image dropped, text kept") << "<img src=\"http://x.test/a.png\">text"
                                                  << "text";
        // A script or style loses its content as well, while for other unwanted tags the text
        // between them can stay.
        QTest::newRow("script with its content") << "<script>alert(1)</script>ok"
                                                 << "ok";
        // With no closing tag there is no telling where the script ends, so everything after it is
        // dropped.
        QTest::newRow("unclosed script hides the rest") << "a<script>alert(1)"
                                                        << "a";
        QTest::newRow("style with its content")
            << "<STYLE>p{background:url(http://x.test)}</STYLE>ok"
            << "ok";
        QTest::newRow("stylesheet link") << "<link rel=stylesheet href=http://x.test/s.css>t"
                                         << "t";
        QTest::newRow("attributes dropped")
            << "<p style=\"background:url(http://x.test)\" class=a onclick='x()'>t</p>"
            << "<p>t</p>";
        QTest::newRow("background attributes dropped")
            << "<body background=\"http://x.test/bg.png\"><table background=http://x.test>"
               "<tr><td bgcolor=red>1</td></tr></table></body>"
            << "<table><tr><td>1</td></tr></table>";
        QTest::newRow("frames and embedded documents")
            << "<div><iframe src=\"http://x.test\"></iframe><object data=x></object>a</div>"
            << "<div>a</div>";
        QTest::newRow("svg image") << "<svg><image href=\"http://x.test\"/></svg>s"
                                   << "s";
        // The reference in the address comes out as a single "&amp;", not escaped a second time,
        // and target is dropped.
        QTest::newRow("web link kept, others dropped")
            << "<a href=\"https://example.com/?a=1&amp;b=2\" target=_blank>x</a>"
            << "<a href=\"https://example.com/?a=1&amp;b=2\">x</a>";
        QTest::newRow("single-quoted link") << "<a href='http://example.com'>x</a>"
                                            << "<a href=\"http://example.com\">x</a>";
        // The tag stays without its href, so the text is still shown and the closing tag still has
        // its partner.
        QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">x</a>"
                                     << "<a>x</a>";
        // "&#x61;" is "a" and "&#58;" is ":", so a renderer would read "javascript:alert(1)". The
        // scheme has to be judged after the references are decoded.
        QTest::newRow("script link behind a character reference")
            << "<a href=\"jav&#x61;script&#58;alert(1)\">x</a>"
            << "<a>x</a>";
        QTest::newRow("file link") << "<a href=\"file:///etc/passwd\">x</a>"
                                   << "<a>x</a>";
        // It has no scheme of its own and would take that of whatever page it is shown in, so it
        // does not count as a web link.
        QTest::newRow("scheme-relative link") << "<a href=\"//x.test/p\">x</a>"
                                              << "<a>x</a>";
        QTest::newRow("href on another tag") << "<span href=\"https://x.test\">x</span>"
                                             << "<span>x</span>";
        QTest::newRow("font colour kept, face dropped") << "<font color=\"#ff0000\" face=x>r</font>"
                                                        << "<font color=\"#ff0000\">r</font>";
        // The stray "x" right after the closing quote is skipped as an attribute of its own, and
        // the first colour wins over "blue".
        QTest::newRow("first of two colours") << "<font color=\"#ff00\"x color=\"blue\">r</font>"
                                              << "<font color=\"#ff00\">r</font>";
        // A refused address does not end the search: the second href is the first usable one, and
        // the third is ignored.
        QTest::newRow("first usable of two links")
            << "<a href=\"javascript:x\" href=\"https://a.test\" href=\"https://b.test\">x</a>"
            << "<a href=\"https://a.test\">x</a>";
        // The value must be a colour as a whole; starting with one is not enough.
        QTest::newRow("font colour that is no colour")
            << "<font color=\"red;background:url(x)\">r</font>"
            << "<font>r</font>";
        // Only "-->" ends the comment, not the ">" of the tag inside it.
        QTest::newRow("comment with a tag inside") << "<!-- <img src=http://x.test> -->shown"
                                                   << "shown";
        QTest::newRow("unclosed comment hides the rest") << "a<!-- <b>b</b>"
                                                         << "a";
        QTest::newRow("doctype") << "<!DOCTYPE html><p>x</p>"
                                 << "<p>x</p>";
        QTest::newRow("void tags") << "<br/><hr />line</br>"
                                   << "<br><hr>line";
        // A ">" inside quotes does not end the tag. The address "x>y" is no web link, so the href
        // goes too.
        QTest::newRow("quoted bracket inside a tag") << "<a href=\"x>y\" onclick=\"a<b\">t</a>"
                                                     << "<a>t</a>";
        // The last tag is never closed, so it is text, and its "<" is escaped like the other
        // brackets.
        QTest::newRow("stray brackets escaped") << "a < b > c <img src=x"
                                                << "a &lt; b &gt; c &lt;img src=x";
        QTest::newRow("references kept") << "&lt;img&gt; &amp; text"
                                         << "&lt;img&gt; &amp; text";
    }

    void sanitizesHtml() {
        QFETCH(QString, html);
        QFETCH(QString, safe);
        QCOMPARE(RichContent::sanitizeHtml(html), safe);
    }

    void htmlFormIsSanitized() {
        const QVariantMap parsed = RichContent::instance()->parse(
            QStringLiteral("<img src=\"http://x.test/t.png\">Hi <b>you</b>"));
        QCOMPARE(parsed.value("kind").toString(), QStringLiteral("html"));
        QCOMPARE(parsed.value("html").toString(), QStringLiteral("Hi <b>you</b>"));
    }

    // Broken markup in bulk must not make the tokenizer go back over the text again and
    // again.
    void hostileHtmlStaysFast() {
        // Each of the 50000 copies has three "<" and no ">" at all. Searching to the end of the
        // text for a closing bracket from every one of them would take quadratic time over some
        // 850000 characters.
        const QString html =
            QStringLiteral("<b>") + QStringLiteral("<a x='1' <!-x <i ").repeated(50000);
        QElapsedTimer timer;
        timer.start();
        const QString safe = RichContent::sanitizeHtml(html);
        // The limit is loose: a single pass stays far below it even on a slow machine, and
        // repeated scans do not.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(safe.startsWith(QLatin1String("<b>")));
        // The unclosed openers must not come out as raw tags, while the complete <b> before them
        // is kept.
        QVERIFY(!safe.contains(QLatin1String("<a")));
    }

    void openableUrls_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://example.com" << true;
        QTest::newRow("http with path and query") << "http://example.com/a?b=c#d" << true;
        // QUrl turns the scheme into lower case when it parses, so "HTTPS" and "https" are the
        // same to the check.
        QTest::newRow("upper-case scheme") << "HTTPS://EXAMPLE.COM/" << true;
        // Three slashes leave the host empty: "path" belongs to the path, so there is no site to
        // open.
        QTest::newRow("https without host") << "https:///path" << false;
        QTest::newRow("http without anything") << "http://" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("mailto") << "mailto:a@example.com" << false;
        QTest::newRow("ftp") << "ftp://example.com" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("relative path") << "/plans/1" << false;
        // Without a scheme QUrl reads this as a relative path, not as a host.
        QTest::newRow("bare host") << "example.com" << false;
        QTest::newRow("scheme-relative") << "//example.com" << false;
        QTest::newRow("empty") << "" << false;
    }

    void openableUrls() {
        QFETCH(QString, url);
        QFETCH(bool, openable);
        QCOMPARE(isOpenableUrl(QUrl(url)), openable);
    }
};

QTEST_GUILESS_MAIN(TstRichContent)
#include "tst_rich_content.moc"
