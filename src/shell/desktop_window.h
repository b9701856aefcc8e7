#pragma once

#include "shell/qml_singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QString>

#include <optional>

namespace ovelin {

// The client's one window: phone-sized, fixed, centred; the title-bar close button only
// minimises and hides it (the client lives on in the tray).
class DesktopWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr QSize kSize{400, 647};
    // The window's size: kSize, unless the development variable OVELIN_WINDOW_SIZE gives
    // another ("1024x700"), the way to see the landscape layouts on the desktop.
    static QSize size();
    // "<width>x<height>", each from 320 to 4096; none otherwise.
    static std::optional<QSize> sizeFromText(const QString& text);

    static DesktopWindow* instance();
    static DesktopWindow* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // The root view hands its window over as soon as it exists, before it is first shown.
    Q_INVOKABLE void attach(QQuickWindow* window);
    QQuickWindow* window() const { return m_window; }

    // Normalises the window (no full screen, not maximised or minimised, 400 × 647,
    // centred, titled), then shows and focuses it. Waits for `attach` when needed.
    QCoro::Task<> setup(const QString& title);
    // Brings the hidden or minimised window back (tray).
    Q_INVOKABLE void showAndFocus();
    void hide();

signals:
    void attached();
    // The user closed the window; it is already minimised and hidden.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopWindow() = default;
    void fixGeometryAndFlags();
    void centre();
    void onWindowClose();

    QPointer<QQuickWindow> m_window;
    bool m_watchingApp = false;
    bool m_quitting = false;
};

// The window step of the start-up sequence.
QCoro::Task<> setupDesktopWindow(const QString& title);

} // namespace ovelin
