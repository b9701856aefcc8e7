#pragma once

#include "shell/qml_singleton.h"
#include "shell/theme_palette.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

class QVariantAnimation;

#define OVELIN_THEME_COLOR(name)                                                                   \
    Q_PROPERTY(QColor name READ name NOTIFY paletteChanged)                                        \
public:                                                                                            \
    QColor name() const {                                                                          \
        return m_shown.name;                                                                       \
    }                                                                                              \
                                                                                                   \
private:

namespace ovelin {

// `theme` of the brand ("#7154fe" or "7154fe") as an opaque colour; the default seed when
// the value is absent or not a colour.
QColor _seedColor(const std::optional<QString>& theme);

// The palette every view draws with (`Theme.primary`, `Theme.card`, …). It follows the
// user's mode (ThemePrefs) and, in system mode, the desktop's light or dark palette. A
// change of mode blends every colour from the old palette to the new one.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(QColor seed READ seed NOTIFY paletteChanged)
    // The typeface of the current language (Noto Sans CJK SC/TC/HK/JP/KR); it changes with
    // the language, so that kanji, hanzi and hanja take their own shapes.
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(int cardShadowBlur READ cardShadowBlur NOTIFY paletteChanged)
    // Durations of the shared animations, from the timings table (scaled in tests).
    Q_PROPERTY(int toastInMs READ toastInMs CONSTANT)
    Q_PROPERTY(int toastOutMs READ toastOutMs CONSTANT)
    Q_PROPERTY(int tabAnimationMs READ tabAnimationMs CONSTANT)
    Q_PROPERTY(int refreshResultHoldMs READ refreshResultHoldMs CONSTANT)
    OVELIN_THEME_COLOR(primary)
    OVELIN_THEME_COLOR(onPrimary)
    OVELIN_THEME_COLOR(primarySoft)
    OVELIN_THEME_COLOR(onPrimarySoft)
    OVELIN_THEME_COLOR(background)
    OVELIN_THEME_COLOR(surface)
    OVELIN_THEME_COLOR(card)
    OVELIN_THEME_COLOR(cardBorder)
    OVELIN_THEME_COLOR(cardShadow)
    OVELIN_THEME_COLOR(sheet)
    OVELIN_THEME_COLOR(scrim)
    OVELIN_THEME_COLOR(text)
    OVELIN_THEME_COLOR(textMuted)
    OVELIN_THEME_COLOR(textFaint)
    OVELIN_THEME_COLOR(divider)
    OVELIN_THEME_COLOR(inputFill)
    OVELIN_THEME_COLOR(tabInactive)
    OVELIN_THEME_COLOR(error)
    OVELIN_THEME_COLOR(onError)
    OVELIN_THEME_COLOR(errorSoft)
    OVELIN_THEME_COLOR(success)
    OVELIN_THEME_COLOR(warning)
    OVELIN_THEME_COLOR(onWarning)
    OVELIN_THEME_COLOR(successToast)
    OVELIN_THEME_COLOR(onSuccessToast)
    OVELIN_THEME_COLOR(errorToast)
    OVELIN_THEME_COLOR(onErrorToast)
    OVELIN_THEME_COLOR(infoToast)
    OVELIN_THEME_COLOR(onInfoToast)

public:
    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    bool dark() const { return m_dark; }
    QColor seed() const { return m_seed; }
    QString fontFamily() const { return m_fontFamily; }
    int cardShadowBlur() const { return m_shown.cardShadowBlur; }
    static int toastInMs();
    static int toastOutMs();
    static int tabAnimationMs();
    static int refreshResultHoldMs();

    // The brand colour the palettes derive from (the build's `theme` by default).
    void setSeed(const QColor& seed);
    // Jumps to the target palette without the blend (screenshots, tests).
    Q_INVOKABLE void finishTransition();

    static bool systemPrefersDark();

    // The typeface for `locale` among the installed `families`; empty when none of the
    // wanted ones is there.
    static QString typefaceFor(const QString& locale, const QStringList& families);
    // The colour emoji typeface among `families`; empty when there is none.
    static QString colourEmojiFamily(const QStringList& families);
    // Where a bundled colour emoji font is looked for when the system has none.
    static QStringList bundledEmojiFontPaths();

signals:
    void darkChanged();
    void fontFamilyChanged();
    void paletteChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Theme();
    void retarget(bool animate);
    ThemePalette target() const;
    static bool anyWindowShown();
    void applyTypeface();
    static QString ensureEmojiFamily();
    static void refontShownText(const QString& from, const QString& to);

    QColor m_seed;
    bool m_dark = false;
    QString m_fontFamily;
    ThemePalette m_from;
    ThemePalette m_shown;
    QVariantAnimation* m_blend = nullptr;
};

} // namespace ovelin

#undef OVELIN_THEME_COLOR
