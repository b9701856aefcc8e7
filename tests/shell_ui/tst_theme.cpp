/*
 * Checks the colours of the theme: that palettes built from a seed colour stay readable, that a
 * change of mode blends only while a window is shown, and that the seed is parsed with a fallback.
 * The palette tests work on ThemePalette values alone. The blend test goes through the
 * process-wide ThemePrefs and Theme, whose state carries over from row to row, so it first brings
 * them to a known start.
 */
#include "shell/theme.h"
#include "shell/theme_palette.h"
#include "shell/theme_prefs.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace ovelin;

class TstTheme : public QObject {
    Q_OBJECT
private slots:
    void paletteStaysReadableForAnySeed_data() {
        QTest::addColumn<QColor>("seed");
        QTest::addColumn<bool>("dark");
        // White and black are the hard cases: each nearly vanishes on the background of one mode.
        // Every seed gives two rows, one light and one dark.
        const QList<QPair<const char*, QColor>> seeds = {
            {"default green", QColor("#22B83D")}, {"violet", QColor("#7154fe")},
            {"yellow", QColor("#FFEB3B")},        {"navy", QColor("#0D1B4C")},
            {"white", QColor(Qt::white)},         {"black", QColor(Qt::black)},
        };
        for (const auto& [name, seed] : seeds) {
            QTest::addRow("%s light", name) << seed << false;
            QTest::addRow("%s dark", name) << seed << true;
        }
    }

    void paletteStaysReadableForAnySeed() {
        QFETCH(QColor, seed);
        QFETCH(bool, dark);
        const ThemePalette p = dark ? ThemePalette::dark(seed) : ThemePalette::light(seed);

        // The background is fixed for each mode and does not depend on the seed.
        QCOMPARE(p.background, dark ? QColor("#121212") : QColor("#F2F2F7"));
        QVERIFY2(contrastRatio(p.onPrimary, p.primary) >= 2.5,
                 qPrintable(p.onPrimary.name() + " on " + p.primary.name()));
        // By the WCAG formula white on #F2F2F7 reaches only about 1.1:1, and so does black on
        // #121212. For such seeds the palette can't use the seed unchanged as its primary colour.
        QVERIFY2(contrastRatio(p.primary, p.background) >= 2.0, qPrintable(p.primary.name()));
        QVERIFY(contrastRatio(p.text, p.card) >= 7.0);
        QVERIFY(contrastRatio(p.onError, p.error) >= 3.0);
    }

    // WCAG AA for every text colour on the grounds it is drawn on: 4.5:1, 3:1 for large
    // text. The toasts, captions, countdown and the warning and danger buttons included.
    void everyTextPairMeetsAA_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        for (const QColor& seed : {QColor("#22B83D"), QColor("#7154fe")}) {
            for (const bool dark : {false, true}) {
                const ThemePalette p = dark ? ThemePalette::dark(seed) : ThemePalette::light(seed);
                // The palette itself supplies the pairs, so a pair added to textPairs() is tested
                // for both seeds and both modes without a change here.
                for (const auto& pair : p.textPairs())
                    QTest::addRow("%s %s: %s", qPrintable(seed.name()), dark ? "dark" : "light",
                                  qPrintable(pair.name))
                        << pair.text << pair.background << (pair.large ? 3.0 : 4.5);
            }
        }
    }

    void everyTextPairMeetsAA() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        const double ratio = contrastRatio(text, background);
        // The unrounded ratio is compared and only the message is rounded: 4.497 fails a minimum
        // of 4.5 although it prints as 4.50:1.
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                  .arg(text.name(), background.name())
                                                  .arg(ratio, 0, 'f', 2)));
    }

    // The counterpart of the readability tests: a seed that is legible already must not be
    // adjusted at all.
    void aLegibleSeedIsThePrimaryColourInBothModes() {
        for (const QColor seed : {QColor("#22B83D"), QColor("#7154fe")}) {
            QCOMPARE(ThemePalette::light(seed).primary, seed);
            QCOMPARE(ThemePalette::dark(seed).primary, seed);
        }
    }

    void modeChangeBlendsOnlyWhileSomethingIsShown_data() {
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("window shown: blend") << true;
        QTest::newRow("nothing shown yet: jump") << false;
    }

    void modeChangeBlendsOnlyWhileSomethingIsShown() {
        QFETCH(bool, windowShown);
        test::TestEnvironment env(0.5);
        QWindow window;
        if (windowShown)
            window.show();
        // The row before may have left the theme dark. Setting light and finishing the transition
        // gives both rows the same starting colour.
        ThemePrefs::set(ThemePrefs::Light);
        Theme* theme = Theme::instance();
        theme->finishTransition();
        QCOMPARE(theme->background(), QColor("#F2F2F7"));
        // Created only after the light palette is in place, so it counts just the steps towards
        // dark.
        QSignalSpy steps(theme, &Theme::paletteChanged);

        ThemePrefs::set(ThemePrefs::Dark);

        // The mode flips at once; only the colours lag behind.
        QVERIFY(theme->dark());
        if (!windowShown) {
            // The stored mode loaded before the first frame: already in place.
            QCOMPARE(theme->background(), QColor("#121212"));
            return;
        }
        // The colours move over several frames instead of jumping.
        QVERIFY(theme->background() != QColor("#121212"));
        QTRY_COMPARE(theme->background(), QColor("#121212"));
        // More than two signals rule out a single jump to the final colours.
        QVERIFY(steps.count() > 2);
    }

    void seedColour_data() {
        QTest::addColumn<std::optional<QString>>("theme");
        QTest::addColumn<QColor>("expected");
        using O = std::optional<QString>;
        QTest::newRow("with #") << O("#7154fe") << QColor(0x71, 0x54, 0xfe);
        QTest::newRow("without #") << O("7154fe") << QColor(0x71, 0x54, 0xfe);
        QTest::newRow("absent") << O() << QColor(0x22, 0xB8, 0x3D);
        // Text that is no colour falls back to the same default green as an absent value.
        QTest::newRow("garbage") << O("#zzzzzz") << QColor(0x22, 0xB8, 0x3D);
    }

    void seedColour() {
        QFETCH(std::optional<QString>, theme);
        QFETCH(QColor, expected);
        const QColor c = _seedColor(theme);
        QCOMPARE(c, expected);
        // Six digits carry no alpha: 7154fe read as a raw ARGB number would have alpha 0 and be
        // invisible.
        QCOMPARE(c.alpha(), 255);
    }
};

QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
