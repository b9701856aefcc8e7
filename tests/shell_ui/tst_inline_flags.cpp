/*
 * Checks how emoji flags in text become inline pictures, and which typefaces text and emoji are
 * drawn with. Qt Test runs the private slots in order and feeds a slot from the one of the same
 * name ending in _data, one call per row. The first slots compare strings and rendered images, a
 * later one shows a flag in a real window, and the last ones query Theme and Qt's font database.
 * The font that bundledEmojiFontLoads registers is not removed, so the slot after it runs with
 * that font available.
 */
#include "shell/components/inline_flags.h"
#include "shell/theme.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace ovelin;

class TstInlineFlags : public QObject {
    Q_OBJECT
private slots:
    // In the codes column a recognised flag stands as its image code in brackets and all other
    // text stays as it was, so a row with two equal columns expects no replacement.
    void findsTheFlagsThatHaveImages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("codes");
        QTest::newRow("as panels name nodes")
            << u"🇭🇰 香港 HK-01 | WS TLS"_qs << u"[hk] 香港 HK-01 | WS TLS"_qs;
        QTest::newRow("no flag") << u"香港 01 | IPLC 🚀"_qs << u"香港 01 | IPLC 🚀"_qs;
        // Six indicators with nothing between them must be cut into pairs: HK, JP, SG.
        QTest::newRow("three in a row") << u"🇭🇰🇯🇵🇸🇬"_qs << u"[hk][jp][sg]"_qs;
        // Indicators pair up from the start of their run: the fifth has no partner.
        QTest::newRow("odd run") << u"🇭🇰🇯🇵🇸"_qs << u"[hk][jp]🇸"_qs;
        // A well-formed pair is not enough: AA has no image, so both indicators stay in the text.
        QTest::newRow("no such country") << u"🇦🇦 x"_qs << u"🇦🇦 x"_qs;
        QTest::newRow("inside a word") << u"A🇺🇸B"_qs << u"A[us]B"_qs;
        // The black flag is followed by the tag letters g, b, s, c, t and a closing tag. The
        // expected code has a hyphen after the first two letters: gb-sct.
        QTest::newRow("tag sequence")
            << u"🏴󠁧󠁢󠁳󠁣󠁴󠁿 Scotland"_qs << u"[gb-sct] Scotland"_qs;
        QTest::newRow("black flag alone") << u"🏴 pirate"_qs << u"🏴 pirate"_qs;
        // The same letters without the closing tag are an incomplete sequence and must come
        // through unchanged.
        QTest::newRow("unterminated tags")
            << u"🏴󠁧󠁢󠁳󠁣󠁴"_qs << u"🏴󠁧󠁢󠁳󠁣󠁴"_qs;
        QTest::newRow("empty") << QString() << QString();
    }

    void findsTheFlagsThatHaveImages() {
        QFETCH(QString, text);
        QFETCH(QString, codes);
        QCOMPARE(InlineFlags::codes(text), codes);
        // A bracket in the expected column marks a replaced flag, so a sample text must not hold a
        // '[' of its own.
        QCOMPARE(InlineFlags::has(text), codes.contains(QLatin1Char('[')));
    }

    void styledTextEscapesTheData() {
        // The input is data, so its b tags must show as typed and its ampersand is escaped once
        // more. The only live markup in the result is the image and the line break made from the
        // newline. The space after the flag turns into a non-breaking one, and size 14 gives a 15
        // × 11 picture.
        const QString out = InlineFlags::styled(u"<b>🇭🇰 &amp;</b>\n2"_qs, 14);
        QCOMPARE(out, u"&lt;b&gt;<img src=\"image://flag/hk\" width=\"15\" height=\"11\" "
                      "align=\"middle\">&nbsp;&amp;amp;&lt;/b&gt;<br>2"_qs);
    }

    void htmlKeepsTagsAndReplacesOnlyText() {
        // The same flag stands in the link's address and in its text: replacing the first would
        // break the tag, so only the second changes. The flag right before the closing b tag has
        // no space after it, so no non-breaking space appears there.
        const QString in = u"<a href=\"https://x.test/🇭🇰\">🇭🇰 香港</a> <b>🇯🇵</b>"_qs;
        QCOMPARE(InlineFlags::html(in, 12),
                 u"<a href=\"https://x.test/🇭🇰\"><img src=\"image://flag/hk\" width=\"13\" "
                 "height=\"10\" align=\"middle\">&nbsp;香港</a> <b><img src=\"image://flag/jp\" "
                 "width=\"13\" height=\"10\" align=\"middle\"></b>"_qs);
    }

    void onlyBundledFlagsAreImages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("exists");
        QTest::newRow("hk") << "hk" << true;
        QTest::newRow("England") << "gb-eng" << true;
        QTest::newRow("upper case") << "HK" << false;
        // A code with path parts must not reach an asset outside the flag folder.
        QTest::newRow("other asset") << "../icons/add" << false;
        QTest::newRow("language page square") << "../hk" << false;
        QTest::newRow("none") << "zz" << false;
    }

    void onlyBundledFlagsAreImages() {
        QFETCH(QString, code);
        QFETCH(bool, exists);
        QCOMPARE(InlineFlags::hasImage(code), exists);
        // render() is called without asking hasImage() first, so it must turn down an unknown code
        // by itself, with a null image.
        QCOMPARE(FlagImageProvider::render(code, QSize(16, 12), 1.0).isNull(), !exists);
    }

    // Every bundled flag renders, at the finer size a scaled screen needs.
    void everyFlagRendersSharpAtScale() {
        const QDir dir(QStringLiteral(":/assets/flags/4x3"));
        const QStringList files = dir.entryList({QStringLiteral("*.svg")});
        int drawn = 0;
        for (const QString& file : files) {
            // Cuts off the four characters of ".svg": "hk.svg" becomes "hk".
            const QString code = file.chopped(4);
            // Groups such as "arab" or "asean" have no emoji of their own.
            if (!InlineFlags::hasImage(code))
                continue;
            ++drawn;
            // The size is in logical pixels: 16 × 12 at scale 2.0 must give 32 × 24 real ones,
            // whose centre is the pixel (16, 12) tested below.
            const QImage image = FlagImageProvider::render(code, QSize(16, 12), 2.0);
            QVERIFY2(image.size() == QSize(32, 24), qPrintable(code));
            // Something is painted in the middle: not a blank or a failed parse.
            QVERIFY2(qAlpha(image.pixel(16, 12)) > 0, qPrintable(code));
        }
        // Without this floor an empty resource folder, or a hasImage() that refuses every code,
        // would check nothing and still pass.
        QVERIFY2(drawn > 250, qPrintable(QString::number(drawn)));
    }

    // In a real scene the flag is laid out at the text's size, loads through the engine's
    // provider and leaves the text after it in place.
    void flagTextDrawsTheImageInline() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Ovelin
            Item {
                width: 300; height: 40
                property alias flagged: a
                property alias plain: b
                FlagText { id: a; plainText: "🇭🇰 HK-01"; font.pixelSize: 14 }
                FlagText { id: b; y: 20; plainText: "HK-01"; font.pixelSize: 14 }
            }
        )",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        // This sets the visual parent only. The unique_ptr stays the owner, and the window,
        // declared later, is destroyed before the root item.
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
        window.resize(300, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* flagged = root->property("flagged").value<QQuickItem*>();
        auto* plain = root->property("plain").value<QQuickItem*>();
        QCOMPARE(flagged->property("textFormat").toInt(), 4); // Text.StyledText
        QCOMPARE(plain->property("textFormat").toInt(), 0);   // Text.PlainText
        // At font size 14 the picture is 15 wide, so the flagged text must be at least that much
        // wider than the same text without a flag. The check is retried because the layout may
        // settle after the window is exposed.
        QTRY_VERIFY(flagged->implicitWidth() >= plain->implicitWidth() + 15);
        // Nothing in this test adds the provider, so loading the module's FlagText has to bring it
        // into the engine.
        QVERIFY(engine.imageProvider(QStringLiteral("flag")));
        // The grabbed image is in device pixels, hence the scaling: x = 7 is about the middle of
        // the 15 wide flag, and at a ratio of 2 it is read at 14.
        const QImage shot = window.grabWindow();
        // The Hong Kong red at the flag's place.
        const QColor c = shot.pixelColor(int(7 * shot.devicePixelRatio()),
                                         int(flagged->height() / 2 * shot.devicePixelRatio()));
        QVERIFY2(c.red() > 180 && c.green() < 90, qPrintable(c.name()));
    }

    void eachLanguageHasItsOwnTypeface_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("family");
        QTest::newRow("ja") << "ja"
                            << "Noto Sans CJK JP";
        QTest::newRow("ko") << "ko"
                            << "Noto Sans CJK KR";
        QTest::newRow("zh-HK") << "zh-HK"
                               << "Noto Sans CJK HK";
        QTest::newRow("zh-CN") << "zh-CN"
                               << "Noto Sans CJK SC";
        QTest::newRow("en") << "en"
                            << "Noto Sans CJK SC";
        QTest::newRow("vi") << "vi"
                            << "Noto Sans CJK SC";
    }

    void eachLanguageHasItsOwnTypeface() {
        QFETCH(QString, locale);
        QFETCH(QString, family);
        // The Japanese face comes before the other CJK ones and TC before SC, so taking the first
        // CJK face in the list would fail for most locales.
        const QStringList installed = {"DejaVu Sans",      "Noto Sans CJK JP", "Noto Sans CJK KR",
                                       "Noto Sans CJK HK", "Noto Sans CJK TC", "Noto Sans CJK SC"};
        QCOMPARE(Theme::typefaceFor(locale, installed), family);
        // Where the Hong Kong face is missing, the traditional one stands in; where no
        // wanted face is there at all, the caller keeps the system font.
        QCOMPARE(Theme::typefaceFor("zh-HK", {"Noto Sans CJK TC", "Noto Sans CJK SC"}),
                 QStringLiteral("Noto Sans CJK TC"));
        // An empty string, not some other installed face, is the sign that nothing suitable was
        // found.
        QCOMPARE(Theme::typefaceFor(locale, {"DejaVu Sans"}), QString());
    }

    void colourEmojiFaceIsFound() {
        QCOMPARE(Theme::colourEmojiFamily({"DejaVu Sans", "Segoe UI Emoji"}),
                 QStringLiteral("Segoe UI Emoji"));
        QCOMPARE(Theme::colourEmojiFamily({"DejaVu Sans"}), QString());
        // The test machine has one, as users' desktops do (setup-deps installs it).
        QVERIFY(!Theme::colourEmojiFamily(QFontDatabase::families()).isEmpty());
    }

    void bundledEmojiFontLoads() {
        const QString path = qEnvironmentVariable("OVELIN_BIN_DIR") + "/fonts/NotoColorEmoji.ttf";
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // The search list is built from the folder of the running program, which here is the test
        // itself, whereas the file loaded below is found through OVELIN_BIN_DIR.
        QVERIFY(Theme::bundledEmojiFontPaths().contains(QCoreApplication::applicationDirPath() +
                                                        "/fonts/NotoColorEmoji.ttf"));
        // A failed load gives the id -1, which has no families, so value(0) is empty and the
        // comparison fails instead of reading past the end.
        const int id = QFontDatabase::addApplicationFont(path);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0),
                 QStringLiteral("Noto Color Emoji"));
    }

    // Emoji in the application's typeface come from the colour face, not from whatever
    // monochrome face the system's fallback would pick.
    void emojiDrawInColour() {
        const QString family = Theme::instance()->fontFamily();
        QVERIFY(!family.isEmpty());
        QFont font(family, 14);
        QTextLayout layout(u"香港 😀 ✅"_qs, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        // Qt splits a laid-out line into one glyph run per face used, so the runs show which fonts
        // really supplied the glyphs after fallback.
        for (const QGlyphRun& run : layout.glyphRuns())
            faces << run.rawFont().familyName();
        QVERIFY2(faces.contains(QStringLiteral("Noto Color Emoji")), qPrintable(faces.join(',')));
        // The application's own face must still draw part of the text: the emoji face may not take
        // over the whole line.
        QVERIFY2(faces.contains(family), qPrintable(faces.join(',')));
    }
};

QTEST_MAIN(TstInlineFlags)
#include "tst_inline_flags.moc"
