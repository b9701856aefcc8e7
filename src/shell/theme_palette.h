#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace ovelin {

// The colours every screen draws with, for one mode. Derived from the brand's seed colour:
// the seed stays the primary colour; everything else is a neutral of the mode or a tint of
// the seed over it.
struct ThemePalette {
    QColor primary;
    QColor onPrimary;
    QColor primarySoft;   // quiet tint of the primary: chips, selected rows, icon wells
    QColor onPrimarySoft; // text and icons on primarySoft
    QColor background;    // page background
    QColor surface;       // plain raised surfaces: bars, menus, popups
    QColor card;
    QColor cardBorder;
    QColor cardShadow;
    QColor sheet; // bottom sheets
    QColor scrim; // dims the page behind a modal sheet
    QColor text;
    QColor textMuted; // secondary lines, values, section headers
    QColor textFaint; // captions, hints and placeholders (still readable: 4.5:1)
    QColor divider;
    QColor inputFill;
    QColor tabInactive;
    QColor error;
    QColor onError;
    QColor errorSoft;
    QColor success;
    QColor warning;
    QColor onWarning;
    // Toast banners: text on its tinted background, per kind.
    QColor successToast;
    QColor onSuccessToast;
    QColor errorToast;
    QColor onErrorToast;
    QColor infoToast;
    QColor onInfoToast;
    int cardShadowBlur = 0;

    // A text colour over a background it is drawn on, for the readability check.
    struct TextPair {
        QString name;
        QColor text;
        QColor background;
        bool large; // 18.66 px bold or 24 px and more: 3:1 is enough
    };
    // Every text colour of the palette with the backgrounds it appears on.
    QList<TextPair> textPairs() const;

    static ThemePalette light(const QColor& seed);
    static ThemePalette dark(const QColor& seed);
    // Component-wise blend, `t` = 0 gives `from`, 1 gives `to`.
    static ThemePalette lerp(const ThemePalette& from, const ThemePalette& to, double t);
};

// WCAG relative luminance and contrast ratio (1 … 21).
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);
// `over` with `top` laid on it at `alpha` (0 … 1), opaque.
QColor blend(const QColor& top, const QColor& over, double alpha);

} // namespace ovelin
