/*
 * Builds the light and dark palettes from one seed colour and mixes two palettes for a transition.
 * Neutral and status colours are fixed, while the four primary colours depend on the seed. The
 * seed is first moved away from the page colour if the contrast is too low, then the text colour
 * on it is chosen, and the soft tints are mixed from the result. Contrast is measured with the
 * WCAG luminance formula.
 */
#include "shell/theme_palette.h"

#include <cmath>

namespace ovelin {

namespace {

// A seed that nearly vanishes into the page (very light in light mode, very dark in dark
// mode) would make selected tabs and links unreadable; only then is it nudged in lightness.
constexpr double kMinimumPrimaryContrast = 2.0;

// Turns an sRGB channel from 0 to 1 into linear light, with a straight segment near black and a
// power curve above it. Half intensity, 0.5, becomes about 0.21.
double channel(double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// White is taken up to a background luminance of 0.37, since 1.05 / 0.42 = 2.5. The default seed
// #22B83D has about 0.35, which gives 2.63:1 and so white text.
QColor readableOn(const QColor& background) {
    const QColor white(Qt::white);
    const QColor ink(0x1C, 0x1C, 0x1E);
    // Text on primary is semi-bold and large; on saturated mid-tone brand colours white
    // reads better than near-black even a little below 3:1, so white wins down to 2.5:1.
    return contrastRatio(white, background) >= 2.5 ? white : ink;
}

// Moves only the lightness, so hue and saturation stay those of the brand. The default seed has
// about 2.35:1 against the light page and is returned untouched. A white seed starts near 1.1:1
// and is darkened in steps of 0.02 until its lightness is about 0.68. `lighten` must point away
// from the page: false for a light page, true for a dark one.
QColor legibleAgainst(const QColor& seed, const QColor& page, bool lighten) {
    if (contrastRatio(seed, page) >= kMinimumPrimaryContrast)
        return seed;
    QColor c = seed.toHsl();
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    // The cap of 40 steps limits the shift to 0.8 of the lightness range and makes sure the loop
    // ends.
    for (int i = 0; i < 40 && contrastRatio(c, page) < kMinimumPrimaryContrast; ++i) {
        l = std::clamp(l + (lighten ? 0.02f : -0.02f), 0.0f, 1.0f);
        c = QColor::fromHslF(h, s, l, 1.0f);
    }
    return c.toRgb();
}

// Gives `a` at t = 0 and `b` at t = 1. Alpha is mixed like the other channels, so translucent
// borders and shadows fade too.
QColor lerpColor(const QColor& a, const QColor& b, double t) {
    auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

} // namespace

// Alpha plays no part: a translucent colour is measured as if it were opaque.
double relativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// The order of the arguments does not matter. Equal colours give 1 and black on white gives 1.05 /
// 0.05 = 21; the added 0.05 also keeps the divisor above zero.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `alpha` is the share of `top`. With 0.12, the default seed over white comes out near #E4F6E8.
// The result is made opaque whatever alpha the inputs had.
QColor blend(const QColor& top, const QColor& over, double alpha) {
    QColor c = lerpColor(over, top, alpha);
    c.setAlphaF(1.0f);
    return c;
}

// The order of assignment matters: primary needs the background, onPrimary and the soft colours
// need the adjusted primary, and primarySoft also needs the surface.
ThemePalette ThemePalette::light(const QColor& seed) {
    ThemePalette p;
    p.background = QColor(0xF2, 0xF2, 0xF7);
    p.surface = Qt::white;
    p.card = Qt::white;
    p.cardBorder = withAlpha(Qt::black, 0.06);
    p.cardShadow = withAlpha(Qt::black, 0.04);
    p.cardShadowBlur = 12;
    p.sheet = Qt::white;
    p.scrim = withAlpha(Qt::black, 0.40);
    p.primary = legibleAgainst(seed, p.background, false);
    p.onPrimary = readableOn(p.primary);
    p.primarySoft = blend(p.primary, p.surface, 0.12);
    // Four fifths primary and one fifth black, a darker shade of the brand colour than the one
    // used for fills.
    p.onPrimarySoft = blend(p.primary, Qt::black, 0.80);
    p.text = QColor(0x1C, 0x1C, 0x1E);
    p.textMuted = QColor(0x6E, 0x6E, 0x73);
    p.textFaint = withAlpha(Qt::black, 0.32);
    p.divider = withAlpha(Qt::black, 0.08);
    p.inputFill = withAlpha(Qt::black, 0.05);
    p.tabInactive = withAlpha(Qt::black, 0.45);
    p.error = QColor(0xD3, 0x2F, 0x2F);
    p.onError = Qt::white;
    p.errorSoft = QColor(0xFF, 0xEB, 0xEE);
    p.success = QColor(0x2E, 0x7D, 0x32);
    p.warning = QColor(0xE6, 0x8A, 0x00);
    return p;
}

// Mirrors light(): the seed is lightened instead of darkened, the soft tint is mixed into the
// card, and its text colour leans towards white. The same order of assignment applies.
ThemePalette ThemePalette::dark(const QColor& seed) {
    ThemePalette p;
    p.background = QColor(0x12, 0x12, 0x12);
    p.surface = QColor(0x1B, 0x24, 0x33);
    p.card = QColor(0x1B, 0x24, 0x33);
    p.cardBorder = QColor(0x2A, 0x35, 0x48);
    p.cardShadow = withAlpha(Qt::black, 0.22);
    p.cardShadowBlur = 16;
    p.sheet = QColor(0x1A, 0x1A, 0x2E);
    p.scrim = withAlpha(Qt::black, 0.60);
    p.primary = legibleAgainst(seed, p.background, true);
    p.onPrimary = readableOn(p.primary);
    p.primarySoft = blend(p.primary, p.card, 0.22);
    p.onPrimarySoft = blend(p.primary, Qt::white, 0.55);
    p.text = QColor(0xEC, 0xEC, 0xF1);
    p.textMuted = withAlpha(Qt::white, 0.60);
    p.textFaint = withAlpha(Qt::white, 0.36);
    p.divider = withAlpha(Qt::white, 0.08);
    p.inputFill = withAlpha(Qt::white, 0.07);
    p.tabInactive = withAlpha(Qt::white, 0.54);
    p.error = QColor(0xEF, 0x53, 0x50);
    p.onError = Qt::white;
    p.errorSoft = QColor(0x3A, 0x1B, 0x1B);
    p.success = QColor(0x66, 0xBB, 0x6A);
    p.warning = QColor(0xFF, 0xB7, 0x4D);
    return p;
}

// Takes every colour from the list of member pointers below. A colour added to ThemePalette must
// be added there too, or it keeps its default value in each blended frame.
ThemePalette ThemePalette::lerp(const ThemePalette& from, const ThemePalette& to, double t) {
    ThemePalette p;
    auto each = [&](QColor ThemePalette::*field) {
        p.*field = lerpColor(from.*field, to.*field, t);
    };
    for (auto field :
         {&ThemePalette::primary,       &ThemePalette::onPrimary,   &ThemePalette::primarySoft,
          &ThemePalette::onPrimarySoft, &ThemePalette::background,  &ThemePalette::surface,
          &ThemePalette::card,          &ThemePalette::cardBorder,  &ThemePalette::cardShadow,
          &ThemePalette::sheet,         &ThemePalette::scrim,       &ThemePalette::text,
          &ThemePalette::textMuted,     &ThemePalette::textFaint,   &ThemePalette::divider,
          &ThemePalette::inputFill,     &ThemePalette::tabInactive, &ThemePalette::error,
          &ThemePalette::onError,       &ThemePalette::errorSoft,   &ThemePalette::success,
          &ThemePalette::warning})
        each(field);
    // Rounded to whole units rather than cut off: going from 12 to 16, t = 0.4 gives 13.6 and so
    // 14.
    p.cardShadowBlur =
        int(std::lround(from.cardShadowBlur + (to.cardShadowBlur - from.cardShadowBlur) * t));
    return p;
}

} // namespace ovelin
