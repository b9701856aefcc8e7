#include "shell/desktop_window.h"

#include <QCloseEvent>
#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace ovelin {

namespace {

constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

} // namespace

QSize DesktopWindow::size() {
    // Read once per process, so later changes of the variable have no effect; missing or invalid
    // text gives `kSize`.
    static const QSize chosen =
        sizeFromText(qEnvironmentVariable("OVELIN_WINDOW_SIZE")).value_or(kSize);
    return chosen;
}

std::optional<QSize> DesktopWindow::sizeFromText(const QString& text) {
    // "1280x720" is accepted, "300x600" matches the form but fails the range check below, and
    // "1280 x 720" does not match at all.
    static const QRegularExpression form(QStringLiteral("^(\\d{3,4})x(\\d{3,4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto inRange = [](int side) { return side >= 320 && side <= 4096; };
    if (!inRange(size.width()) || !inRange(size.height()))
        return std::nullopt;
    return size;
}

DesktopWindow* DesktopWindow::instance() {
    static DesktopWindow* window = new DesktopWindow;
    return window;
}

void DesktopWindow::attach(QQuickWindow* window) {
    if (!window || window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_window->installEventFilter(this);
    // The application filter is installed once and stays when another window is attached.
    if (!m_watchingApp && qApp) {
        qApp->installEventFilter(this);
        m_watchingApp = true;
    }
    fixGeometryAndFlags();
    centre();
    // Emitted last, because a waiting `setup` continues from this signal and needs `m_window` to
    // be set.
    emit attached();
}

QCoro::Task<> DesktopWindow::setup(const QString& title) {
    // This object or the window may be gone by the time the wait ends, so both are checked before
    // any further use.
    QPointer self(this);
    if (!m_window)
        co_await qCoro(this, &DesktopWindow::attached);
    if (!self || !m_window)
        co_return;
    const auto state = m_window->windowStates();
    if (state & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        m_window->setWindowStates(Qt::WindowNoState);
    fixGeometryAndFlags();
    centre();
    m_window->setTitle(title);
    showAndFocus();
}

void DesktopWindow::showAndFocus() {
    if (!m_window)
        return;
    // `onWindowClose` leaves the window minimised as well as hidden, so showing it again must undo
    // both.
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(Qt::WindowNoState);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void DesktopWindow::hide() {
    if (m_window)
        m_window->hide();
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event) {
    // Quitting closes every window first (Qt 6) and one refusal would cancel the quit, so
    // the window lets itself close while the application handles a quit request.
    if (watched == qApp && event->type() == QEvent::Quit) {
        m_quitting = true;
        QTimer::singleShot(0, this, [this] { m_quitting = false; });
        return false;
    }
    // The event type first: this filter sees every object's events, the window's own while
    // it is destroyed too, when it is no longer a QQuickWindow for m_window to be read as.
    if (event->type() == QEvent::Close && !m_quitting && watched == m_window) {
        event->ignore();
        onWindowClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DesktopWindow::fixGeometryAndFlags() {
    // Equal minimum and maximum size is what makes every platform drop the resize border
    // and the maximise button.
    m_window->setFlags(kFlags);
    m_window->setMinimumSize(size());
    m_window->setMaximumSize(size());
    m_window->resize(size());
}

void DesktopWindow::centre() {
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), size());
    // Uses the area left free by task bars: a 400x600 window in a free area of 1920x1040 starting
    // at 0,0 lands at 760,220.
    frame.moveCenter(screen->availableGeometry().center());
    m_window->setPosition(frame.topLeft());
}

void DesktopWindow::onWindowClose() {
    m_window->showMinimized();
    m_window->hide();
    emit closeRequested();
}

QCoro::Task<> setupDesktopWindow(const QString& title) {
    co_await DesktopWindow::instance()->setup(title);
}

} // namespace ovelin
