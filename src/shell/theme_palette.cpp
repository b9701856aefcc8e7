/*
 * Derives the complete light and dark palettes from one seed colour and blends between two
 * palettes. Fixed colours carry most roles; the primary group is computed, with the seed first
 * made visible against the page and the text colours on it then chosen by contrast. The order of
 * assignment in the two builders therefore matters, since later fields read earlier ones. Contrast
 * is measured on opaque colours only, so translucent ones have to be flattened with blend() first,
 * as textPairs() does when it lists text and ground combinations for checking.
 */
#include "shell/theme_palette.h"

#include <cmath>

namespace ovelin {

namespace {

// A seed that nearly vanishes into the page (very light in light mode, very dark in dark
// mode) would make selected tabs and links unreadable; only then is it nudged in lightness.
constexpr double kMinimumPrimaryContrast = 2.0;

// Converts a gamma-encoded sRGB channel (0 to 1) to linear light, which the luminance sum needs:
// 0.5 becomes about 0.21, while 0 and 1 stay as they are.
double channel(double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// For the default seed #22B83D, white reaches about 2.6:1 and is chosen; a lighter seed falls
// below the limit and gets the near-black ink.
QColor readableOn(const QColor& background) {
    const QColor white(Qt::white);
    const QColor ink(0x1C, 0x1C, 0x1E);
    // Text on primary is semi-bold and large; on saturated mid-tone brand colours white
    // reads better than near-black even a little below 3:1, so white wins down to 2.5:1.
    return contrastRatio(white, background) >= 2.5 ? white : ink;
}

// Moves only the lightness, in steps of 0.02, and keeps hue and saturation, so the brand colour
// stays recognisable. `lighten` must point away from the page's own lightness. A black seed on the
// dark page #121212 takes 14 steps and ends at lightness 0.28.
QColor legibleAgainst(const QColor& seed, const QColor& page, bool lighten) {
    if (contrastRatio(seed, page) >= kMinimumPrimaryContrast)
        return seed;
    QColor c = seed.toHsl();
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    // The step limit caps the shift at 0.8 of the lightness range and ends the loop even if the
    // contrast is never reached.
    for (int i = 0; i < 40 && contrastRatio(c, page) < kMinimumPrimaryContrast; ++i) {
        l = std::clamp(l + (lighten ? 0.02f : -0.02f), 0.0f, 1.0f);
        c = QColor::fromHslF(h, s, l, 1.0f);
    }
    return c.toRgb();
}

// The seed's tint for text on `ground`: `alpha` of the seed over `toward` (black or white),
// moved further toward it until the text reads at 4.5:1.
QColor inkOn(const QColor& seed, const QColor& toward, const QColor& ground, double alpha) {
    QColor c = blend(seed, toward, alpha);
    // Each round takes 0.05 off the seed's share. The default seed in light mode starts at 0.80
    // with about 3.5:1 and stops at 0.65 with about 5:1. At share 0 the result is pure `toward`,
    // and the loop ends whatever the contrast.
    while (alpha > 0.0 && contrastRatio(c, ground) < 4.5) {
        alpha = std::max(0.0, alpha - 0.05);
        c = blend(seed, toward, alpha);
    }
    return c;
}

// Mixes alpha along with the colour channels, so a translucent border can fade into an opaque one;
// t = 0 gives `a` and t = 1 gives `b`.
QColor lerpColor(const QColor& a, const QColor& b, double t) {
    auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

} // namespace

// Converts to RGB first because legibleAgainst() passes HSL colours. Alpha is ignored: a
// translucent black counts as full black.
double relativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// Symmetric in its arguments, from 1 for equal colours to 21 for black and white (1.05 / 0.05).
// The added 0.05 also keeps the division defined for black.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` is the ground below and `alpha` the share of `top`. The colours' own alpha has no effect
// on the result, so a caller with a translucent colour passes its alphaF(): black at 0.56 over
// white gives the opaque grey #707070.
QColor blend(const QColor& top, const QColor& over, double alpha) {
    QColor c = lerpColor(over, top, alpha);
    c.setAlphaF(1.0f);
    return c;
}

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
    // Needs the background set above and comes before everything derived from p.primary. The
    // default seed has about 2.4:1 against this page and passes unchanged; paler seeds are
    // darkened.
    p.primary = legibleAgainst(seed, p.background, false);
    p.onPrimary = readableOn(p.primary);
    p.primarySoft = blend(p.primary, p.surface, 0.12);
    // Measured against primarySoft, so that tint has to be computed first.
    p.onPrimarySoft = inkOn(p.primary, Qt::black, p.primarySoft, 0.80);
    p.text = QColor(0x1C, 0x1C, 0x1E);
    p.textMuted = QColor(0x6E, 0x6E, 0x73);
    p.textFaint = withAlpha(Qt::black, 0.56);
    p.divider = withAlpha(Qt::black, 0.08);
    p.inputFill = withAlpha(Qt::black, 0.05);
    p.tabInactive = withAlpha(Qt::black, 0.56);
    p.error = QColor(0xC6, 0x28, 0x28);
    p.onError = Qt::white;
    p.errorSoft = QColor(0xFF, 0xEB, 0xEE);
    p.success = QColor(0x2E, 0x7D, 0x32);
    // Dark amber: readable as text on the page and under white button text.
    p.warning = QColor(0x9E, 0x5E, 0x00);
    p.onWarning = Qt::white;
    p.successToast = QColor(0xE8, 0xF5, 0xE9);
    p.onSuccessToast = QColor(0x2E, 0x7D, 0x32);
    p.errorToast = QColor(0xFF, 0xEB, 0xEE);
    p.onErrorToast = QColor(0xC6, 0x28, 0x28);
    p.infoToast = QColor(0xE3, 0xF2, 0xFD);
    p.onInfoToast = QColor(0x15, 0x65, 0xC0);
    return p;
}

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
    // Here the page is nearly black, so a weak seed is lightened instead.
    p.primary = legibleAgainst(seed, p.background, true);
    p.onPrimary = readableOn(p.primary);
    p.primarySoft = blend(p.primary, p.card, 0.22);
    // Tints toward white, the opposite of light mode, and starts with a smaller share of the seed.
    p.onPrimarySoft = inkOn(p.primary, Qt::white, p.primarySoft, 0.55);
    p.text = QColor(0xEC, 0xEC, 0xF1);
    p.textMuted = withAlpha(Qt::white, 0.60);
    p.textFaint = withAlpha(Qt::white, 0.52);
    p.divider = withAlpha(Qt::white, 0.08);
    p.inputFill = withAlpha(Qt::white, 0.07);
    p.tabInactive = withAlpha(Qt::white, 0.54);
    p.error = QColor(0xF0, 0x70, 0x70);
    // Light fills take dark text in dark mode: white on them stays below 3.5:1.
    p.onError = QColor(0x1C, 0x1C, 0x1E);
    p.errorSoft = QColor(0x3A, 0x1B, 0x1B);
    p.success = QColor(0x66, 0xBB, 0x6A);
    p.warning = QColor(0xFF, 0xB7, 0x4D);
    p.onWarning = QColor(0x1C, 0x1C, 0x1E);
    p.successToast = QColor(0x1B, 0x3A, 0x1E);
    p.onSuccessToast = QColor(0x81, 0xC7, 0x84);
    p.errorToast = QColor(0x3A, 0x1B, 0x1B);
    p.onErrorToast = QColor(0xEF, 0x9A, 0x9A);
    p.infoToast = QColor(0x1B, 0x2A, 0x3A);
    p.onInfoToast = QColor(0x64, 0xB5, 0xF6);
    return p;
}

ThemePalette ThemePalette::lerp(const ThemePalette& from, const ThemePalette& to, double t) {
    ThemePalette p;
    auto each = [&](QColor ThemePalette::*field) {
        p.*field = lerpColor(from.*field, to.*field, t);
    };
    // Every colour of the palette has to be named here. One left out would stay a
    // default-constructed colour during a blend and only take its value when the blend ends.
    for (auto field :
         {&ThemePalette::primary,        &ThemePalette::onPrimary,   &ThemePalette::primarySoft,
          &ThemePalette::onPrimarySoft,  &ThemePalette::background,  &ThemePalette::surface,
          &ThemePalette::card,           &ThemePalette::cardBorder,  &ThemePalette::cardShadow,
          &ThemePalette::sheet,          &ThemePalette::scrim,       &ThemePalette::text,
          &ThemePalette::textMuted,      &ThemePalette::textFaint,   &ThemePalette::divider,
          &ThemePalette::inputFill,      &ThemePalette::tabInactive, &ThemePalette::error,
          &ThemePalette::onError,        &ThemePalette::errorSoft,   &ThemePalette::success,
          &ThemePalette::warning,        &ThemePalette::onWarning,   &ThemePalette::successToast,
          &ThemePalette::onSuccessToast, &ThemePalette::errorToast,  &ThemePalette::onErrorToast,
          &ThemePalette::infoToast,      &ThemePalette::onInfoToast})
        each(field);
    // Rounded to the nearest whole number rather than cut off: from 12 to 16 at t = 0.4 gives
    // 13.6, so 14.
    p.cardShadowBlur =
        int(std::lround(from.cardShadowBlur + (to.cardShadowBlur - from.cardShadowBlur) * t));
    return p;
}

// Builds the combinations as opaque colours ready for contrastRatio(): each of the seven inks on
// each of the four grounds, then the single pairs for input fields, filled areas, toasts and the
// soft primary tint.
QList<ThemePalette::TextPair> ThemePalette::textPairs() const {
    QList<TextPair> pairs;
    // Text laid over a translucent colour is judged against what it composes to.
    const QList<std::pair<const char*, QColor>> grounds = {
        {"background", background}, {"card", card}, {"sheet", sheet}, {"surface", surface}};
    const QList<std::pair<const char*, QColor>> inks = {{"text", text},
                                                        {"textMuted", textMuted},
                                                        {"textFaint", textFaint},
                                                        {"error", error},
                                                        {"success", success},
                                                        {"warning", warning},
                                                        {"tabInactive", tabInactive}};
    for (const auto& [inkName, ink] : inks) {
        // An opaque ink has alpha 1 and comes out of blend() unchanged, so both kinds of ink can
        // take the same path.
        for (const auto& [groundName, ground] : grounds)
            pairs.append({QString::fromLatin1(inkName) + QStringLiteral(" on ") +
                              QString::fromLatin1(groundName),
                          blend(ink, ground, ink.alphaF()), ground, false});
    }
    // Two layers are flattened from the bottom up: the translucent fill onto the card, then the
    // faint text onto that result.
    const QColor inputOnCard = blend(inputFill, card, inputFill.alphaF());
    pairs.append({QStringLiteral("textFaint on inputFill"),
                  blend(textFaint, inputOnCard, textFaint.alphaF()), inputOnCard, false});
    // `text` goes in without blending, as do the colours of the pairs below, because both palettes
    // define them opaque. One that becomes translucent has to be blended first, or its contrast is
    // overstated.
    pairs.append({QStringLiteral("text on inputFill"), text, inputOnCard, false});
    pairs.append({QStringLiteral("onError on error"), onError, error, false});
    pairs.append({QStringLiteral("onWarning on warning"), onWarning, warning, false});
    pairs.append({QStringLiteral("error on errorSoft"), error, errorSoft, false});
    pairs.append(
        {QStringLiteral("onSuccessToast on successToast"), onSuccessToast, successToast, false});
    pairs.append({QStringLiteral("onErrorToast on errorToast"), onErrorToast, errorToast, false});
    pairs.append({QStringLiteral("onInfoToast on infoToast"), onInfoToast, infoToast, false});
    pairs.append(
        {QStringLiteral("onPrimarySoft on primarySoft"), onPrimarySoft, primarySoft, false});
    return pairs;
}

} // namespace ovelin
