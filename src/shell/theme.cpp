/*
 * Turns a seed colour, the user's light or dark mode and the current language into the colours and
 * typeface that QML reads. A mode change, a new seed or a desktop palette change ends in
 * retarget(), which settles m_dark and then either jumps m_shown to target() or starts a blend
 * toward it. m_shown is what the colour getters return, so it must be replaced before
 * paletteChanged is emitted. The typeface follows a separate path: a locale change runs
 * applyTypeface(), which picks an installed family, attaches an emoji fallback and updates text
 * already created.
 */
#include "shell/theme.h"

#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/theme_prefs.h"
#include "shell/timings.h"

#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace ovelin {

namespace {

const QString kDefaultSeed = QStringLiteral("#22B83D");

} // namespace

// Removes the first "#", then parses the digits with "FF" in front, so the alpha is opaque:
// "#7154fe" becomes FF7154fe. An absent value takes the default silently, while a malformed one is
// logged first.
QColor _seedColor(const std::optional<QString>& theme) {
    QString text = theme.value_or(kDefaultSeed);
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        text.remove(hash, 1);
    bool ok = false;
    const uint argb = (QStringLiteral("FF") + text).toUInt(&ok, 16);
    // The length check is needed besides the parse: "#abc" gives the valid number FFabc, and an
    // empty text gives FF.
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
    connect(Localization::instance(), &Localization::localeChanged, this, &Theme::applyTypeface);
    m_blend->setStartValue(0.0);
    m_blend->setEndValue(1.0);
    m_blend->setEasingCurve(QEasingCurve::InOutQuad);
    // target() is worked out again on each tick, so the blend heads for the current seed and mode;
    // only its starting colours are frozen, in m_from.
    connect(m_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        m_shown = ThemePalette::lerp(m_from, target(), t.toDouble());
        emit paletteChanged();
    });
    connect(m_blend, &QVariantAnimation::finished, this, &Theme::finishTransition);
    connect(ThemePrefs::instance(), &ThemePrefs::themeNotifierChanged, this,
            [this] { retarget(true); });
    // A filter on the application object sees the events of other objects too, which is why
    // eventFilter() checks the receiver first.
    if (qApp)
        qApp->installEventFilter(this);
    // Fills m_shown for the first time; until here its colours are default-constructed.
    retarget(false);
}

void Theme::setSeed(const QColor& seed) {
    if (seed == m_seed)
        return;
    m_seed = seed;
    retarget(false);
}

// Runs both at the natural end of a blend and on a direct call. Stopping a blend midway does not
// emit finished, so the direct call does not come back here a second time.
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

bool Theme::systemPrefersDark() {
    // Qt 6.4 has no colour-scheme hint yet; the platform palette tells light from dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

// Reacts to the desktop palette only in System mode, as a fixed light or dark choice must not
// follow it. The event is passed on, not consumed.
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

// Recomputes the mode and moves the shown palette to it. A call that doesn't flip between light
// and dark, such as a new seed or System changing to Dark on a dark desktop, jumps straight to the
// target and ends a running blend.
void Theme::retarget(bool animate) {
    const auto mode = ThemePrefs::instance()->themeNotifier();
    const bool dark =
        mode == ThemePrefs::Dark || (mode == ThemePrefs::System && systemPrefersDark());
    const bool darkFlipped = dark != m_dark;
    m_dark = dark;
    // Emitted before the colours move, so a handler that reads a colour here still gets the old
    // palette.
    if (darkFlipped)
        emit darkChanged();
    m_blend->stop();
    // Nothing on screen yet (the stored mode loaded at start): no blend, so the first frame
    // is already in the right colours.
    if (animate && darkFlipped && anyWindowShown()) {
        // Starts from what is on screen rather than from the full old palette: flipping back
        // halfway through a blend continues from the mixed colours without a jump.
        m_from = m_shown;
        m_blend->setDuration(int(timings().themeTransition.count()));
        m_blend->start();
        return;
    }
    m_shown = target();
    emit paletteChanged();
}

QString Theme::typefaceFor(const QString& locale, const QStringList& families) {
    // Each language in the shapes its readers expect; Latin-script languages take the
    // simplified-Chinese face, whose Latin glyphs are the same, so node names in Chinese
    // look as they do for most users.
    QStringList wanted;
    if (locale == QLatin1String("ja"))
        wanted = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")};
    else if (locale == QLatin1String("ko"))
        wanted = {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans KR")};
    else if (locale == QLatin1String("zh-HK"))
        wanted = {QStringLiteral("Noto Sans CJK HK"), QStringLiteral("Noto Sans HK"),
                  QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Noto Sans TC")};
    // Added for every locale, so a Japanese system with only "Noto Sans SC" still gets a face. The
    // order of `wanted` decides, not the order of `families`.
    wanted += {QStringLiteral("Noto Sans SC"), QStringLiteral("Noto Sans CJK SC")};
    for (const QString& family : std::as_const(wanted)) {
        if (families.contains(family))
            return family;
    }
    return {};
}

// The list order is the preference when several are installed; names must match exactly.
QString Theme::colourEmojiFamily(const QStringList& families) {
    for (const char* family : {"Noto Color Emoji", "Segoe UI Emoji", "Apple Color Emoji",
                               "Twemoji Mozilla", "Twemoji", "JoyPixels", "EmojiOne Color"}) {
        const QString name = QString::fromLatin1(family);
        if (families.contains(name))
            return name;
    }
    return {};
}

QStringList Theme::bundledEmojiFontPaths() {
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir + QStringLiteral("/fonts/NotoColorEmoji.ttf"),
            dir + QStringLiteral("/../share/ovelin/fonts/NotoColorEmoji.ttf")};
}

// The search runs once per process and its result is kept, even when empty, so the warning appears
// once and a font installed later is not noticed until a restart.
QString Theme::ensureEmojiFamily() {
    static const QString family = [] {
        QString found = colourEmojiFamily(QFontDatabase::families());
        if (!found.isEmpty())
            return found;
        // No colour emoji on this system (older Windows, a bare Linux): the copy shipped
        // beside the client.
        for (const QString& path : bundledEmojiFontPaths()) {
            if (!QFileInfo::exists(path))
                continue;
            const int id = QFontDatabase::addApplicationFont(path);
            // A file that fails to load yields no families, and the loop goes on to the next path.
            const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
            if (!loaded.isEmpty())
                return loaded.constFirst();
        }
        appLogger.w(QStringLiteral("[App] no colour emoji font; emoji draw as boxes"));
        return QString();
    }();
    return family;
}

// Walks the visual tree of each top-level Quick window. Only the family of the copied font is
// replaced, so size and weight stay. Items without a QFont property are passed over, but their
// children are still visited.
void Theme::refontShownText(const QString& from, const QString& to) {
    // Text items copy the application font when they are made; those already on screen
    // are moved to the new face, unless they asked for another one (monospace).
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        const QVariant value = item->property("font");
        if (value.metaType() == QMetaType::fromType<QFont>()) {
            QFont font = value.value<QFont>();
            if (font.family() == from) {
                font.setFamily(to);
                item->setProperty("font", font);
            }
        }
        const auto children = item->childItems();
        for (QQuickItem* child : children)
            walk(child);
    };
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            walk(quick->contentItem());
    }
}

void Theme::applyTypeface() {
    // Comes before the families are listed, since it may register the bundled font.
    const QString emoji = ensureEmojiFamily();
    QString family = typefaceFor(Localization::instance()->locale(), QFontDatabase::families());
    // With none of the wanted faces installed, the face in use stays; on the first run that is the
    // application's own font.
    if (family.isEmpty())
        family = m_fontFamily.isEmpty() ? QGuiApplication::font().family() : m_fontFamily;
    if (!emoji.isEmpty() && !QFont::substitutes(family).contains(emoji))
        // Glyphs the typeface lacks are looked for in its substitutes first: emoji come
        // in colour rather than from whichever monochrome face the system offers.
        QFont::insertSubstitution(family, emoji);
    // Languages sharing a face, such as English and German, stop here: no item is touched and no
    // signal sent.
    if (family == m_fontFamily)
        return;
    const QString previous = m_fontFamily;
    m_fontFamily = family;
    QFont font = QGuiApplication::font();
    font.setFamily(m_fontFamily);
    QGuiApplication::setFont(font);
    // On the first run there is no previous face, so there is nothing to move.
    if (!previous.isEmpty())
        refontShownText(previous, m_fontFamily);
    emit fontFamilyChanged();
}

} // namespace ovelin
