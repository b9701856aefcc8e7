/*
 * Keeps the colours on screen in step with the user's mode, the system palette and the seed. Those
 * triggers meet in retarget, which settles light or dark and then either jumps to the target
 * palette or starts m_blend. While the blend runs, each tick mixes m_from with the target into
 * m_shown, the palette the QML properties read, and sends paletteChanged.
 */
#include "shell/theme.h"

#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/theme_prefs.h"
#include "shell/timings.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QVariantAnimation>
#include <QWindow>

#include <algorithm>

namespace ovelin {

namespace {

const QString kDefaultSeed = QStringLiteral("#22B83D");

} // namespace

QColor _seedColor(const std::optional<QString>& theme) {
    QString text = theme.value_or(kDefaultSeed);
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        text.remove(hash, 1);
    bool ok = false;
    // The FF prefix supplies an opaque alpha: "#22B83D" becomes "FF22B83D", read as 0xFF22B83D.
    // The length is tested as well because a short value such as "ABC" would also parse as a
    // number.
    const uint argb = (QStringLiteral("FF") + text).toUInt(&ok, 16);
    if (!ok || text.size() != 6) {
        appLogger.w(QStringLiteral("[App] theme colour is not #RRGGBB: ") + theme.value_or(""));
        return QColor(kDefaultSeed);
    }
    return QColor::fromRgba(argb);
}

Theme* Theme::instance() {
    static Theme* theme = new Theme;
    return theme;
}

Theme::Theme()
    : m_seed(_seedColor(config::value(u"theme")))
    , m_blend(new QVariantAnimation(this)) {
    applyTypeface();
    m_blend->setStartValue(0.0);
    m_blend->setEndValue(1.0);
    m_blend->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        m_shown = ThemePalette::lerp(m_from, target(), t.toDouble());
        emit paletteChanged();
    });
    connect(m_blend, &QVariantAnimation::finished, this, &Theme::finishTransition);
    connect(ThemePrefs::instance(), &ThemePrefs::themeNotifierChanged, this,
            [this] { retarget(true); });
    if (qApp)
        qApp->installEventFilter(this);
    // Fills m_shown for the first time, without a blend, once the signals are connected.
    retarget(false);
}

// A new seed shows at once, and a blend in progress is cut short.
void Theme::setSeed(const QColor& seed) {
    if (seed == m_seed)
        return;
    m_seed = seed;
    retarget(false);
}

// Also runs when the blend ends by itself, which leaves m_shown at the exact target rather than at
// a mixed value. Calling stop() does not send finished, so this does not call itself.
void Theme::finishTransition() {
    m_blend->stop();
    m_shown = target();
    emit paletteChanged();
}

int Theme::toastInMs() {
    return int(timings().toastIn.count());
}

int Theme::toastOutMs() {
    return int(timings().toastOut.count());
}

int Theme::tabAnimationMs() {
    return int(timings().tabAnimation.count());
}

int Theme::refreshResultHoldMs() {
    return int(timings().refreshResultHold.count());
}

// Lightness runs from 0 to 255 and is split in the middle: a window colour of #1E1E1E has 30 and
// counts as dark, #F0F0F0 has 240 and counts as light.
bool Theme::systemPrefersDark() {
    // Qt 6.4 has no colour-scheme hint yet; the platform palette tells light from dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

// The event is only observed and still passed on. In a fixed light or dark mode a change of the
// desktop palette has no effect.
bool Theme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
        ThemePrefs::instance()->themeNotifier() == ThemePrefs::System)
        retarget(true);
    return QObject::eventFilter(watched, event);
}

bool Theme::anyWindowShown() {
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isVisible(); });
}

ThemePalette Theme::target() const {
    return m_dark ? ThemePalette::dark(m_seed) : ThemePalette::light(m_seed);
}

void Theme::retarget(bool animate) {
    const auto mode = ThemePrefs::instance()->themeNotifier();
    const bool dark =
        mode == ThemePrefs::Dark || (mode == ThemePrefs::System && systemPrefersDark());
    const bool darkFlipped = dark != m_dark;
    m_dark = dark;
    // Listeners already read the new `dark` here, while the colours are still the old ones.
    if (darkFlipped)
        emit darkChanged();
    m_blend->stop();
    // Nothing on screen yet (the stored mode loaded at start): no blend, so the first frame
    // is already in the right colours.
    if (animate && darkFlipped && anyWindowShown()) {
        // Starting from the shown colours, not from the full old palette, lets a second switch in
        // the middle of a blend go on without a jump.
        m_from = m_shown;
        m_blend->setDuration(int(timings().themeTransition.count()));
        m_blend->start();
        return;
    }
    m_shown = target();
    emit paletteChanged();
}

// The first family in the list that is installed wins. If neither is, the application font stays
// as it is and only its name is recorded.
void Theme::applyTypeface() {
    const QStringList families = QFontDatabase::families();
    for (const QString& wanted :
         {QStringLiteral("Noto Sans SC"), QStringLiteral("Noto Sans CJK SC")}) {
        if (families.contains(wanted)) {
            m_fontFamily = wanted;
            break;
        }
    }
    if (m_fontFamily.isEmpty()) {
        m_fontFamily = QGuiApplication::font().family();
        return;
    }
    // Copying the current font keeps its size and weight; only the family changes.
    QFont font = QGuiApplication::font();
    font.setFamily(m_fontFamily);
    QGuiApplication::setFont(font);
}

} // namespace ovelin
