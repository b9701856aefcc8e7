#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QProcess;

namespace ovelin {

// The chat page's state: the address and session script it was opened with, whether the
// chat is still loading, and the text of a failure.
//
// The web view runs in the chat program (ovelin-chat), which this state starts once the
// page has its address and ends when the page goes: the web engine never loads into the
// client, so closing the chat gives all of its memory back. The program's window is placed
// over the page's `area` inside the client's window where the platform allows (X11,
// Windows) and follows it; elsewhere (Wayland, offscreen) it is a window of its own of the
// client window's size.
class CrispChatState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chatUrl READ chatUrl WRITE setChatUrl NOTIFY inputChanged)
    Q_PROPERTY(QString sessionScript READ sessionScript WRITE setSessionScript NOTIFY inputChanged)
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY inputChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString storagePath READ storagePath CONSTANT)
    Q_PROPERTY(QString cachePath READ cachePath CONSTANT)

public:
    explicit CrispChatState(QObject* parent = nullptr);
    // Closes the program's input (it quits) and kills it if it is still there after a short
    // grace.
    ~CrispChatState() override;

    QString chatUrl() const { return m_chatUrl; }
    void setChatUrl(const QString& url);
    QString sessionScript() const { return m_sessionScript; }
    void setSessionScript(const QString& script);
    QQuickItem* area() const { return m_area; }
    void setArea(QQuickItem* area);
    bool loading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    QString storagePath() const;
    QString cachePath() const;

    // The page finished loading (the program has run the session script in it, and does
    // so again on every later completed navigation).
    Q_INVOKABLE void navigationCompleted();
    // The chat could not be started or its address could not be loaded; nothing is
    // retried.
    Q_INVOKABLE void loadFailed(const QString& text);
    // The page is leaving: the program's window goes at once, before the page's exit
    // animation and the program's own end, so it never lingers over the next screen.
    Q_INVOKABLE void hideWindow();

    // The running chat program's process id; 0 when none runs.
    qint64 programProcessId() const;
    // Where the chat program is: beside the client's binary. Tests point elsewhere; empty
    // restores the default.
    static QString programPath();
    static void setProgramPathForTest(const QString& path);

signals:
    void inputChanged();
    void stateChanged();

private:
    void scheduleStart();
    void start();
    void readReports();
    void followArea();
    QRect areaGeometry() const;
    bool embedded() const;

    QString m_chatUrl;
    QString m_sessionScript;
    QPointer<QQuickItem> m_area;
    bool m_loading = true;
    QString m_errorText;
    bool m_startScheduled = false;
    QProcess* m_process = nullptr;
    QByteArray m_pending;
    QRect m_sentGeometry;
    bool m_hidden = false;
};

} // namespace ovelin
