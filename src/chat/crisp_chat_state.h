#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The chat page's state: the address and session script it was opened with, whether the
// chat is still loading, and the text of a failure. The page's web view reports its
// loading results here and runs the script it gets back.
class CrispChatState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chatUrl READ chatUrl WRITE setChatUrl NOTIFY inputChanged)
    Q_PROPERTY(QString sessionScript READ sessionScript WRITE setSessionScript NOTIFY inputChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString storagePath READ storagePath CONSTANT)
    Q_PROPERTY(QString cachePath READ cachePath CONSTANT)

public:
    explicit CrispChatState(QObject* parent = nullptr);

    QString chatUrl() const { return m_chatUrl; }
    void setChatUrl(const QString& url);
    QString sessionScript() const { return m_sessionScript; }
    void setSessionScript(const QString& script);
    bool loading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    QString storagePath() const;
    QString cachePath() const;

    // The page finished loading: the script to run in it (empty: none); every later
    // completed navigation gets it again.
    Q_INVOKABLE QString navigationCompleted();
    // The web view could not be created or the address could not be loaded; nothing is
    // retried.
    Q_INVOKABLE void loadFailed(const QString& text);

signals:
    void inputChanged();
    void stateChanged();

private:
    QString m_chatUrl;
    QString m_sessionScript;
    bool m_loading = true;
    QString m_errorText;
};

} // namespace ovelin
