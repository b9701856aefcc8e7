#pragma once

#include "settings/settings_rules.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The debug-log page: a snapshot of the client's in-memory log, taken when the page opens
// and on refresh, oldest first; copy (compressed) and clear.
class LogPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One map per entry: time, letter ("D", "I", "W", "E", "?"), level ("debug", "info",
    // "warning", "error", "other") and message.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
public:
    explicit LogPageState(QObject* parent = nullptr);

    QVariantList entries() const { return m_entries; }

    Q_INVOKABLE void refresh();
    // False (and an info toast) when there is nothing to copy; the clipboard is untouched.
    Q_INVOKABLE bool copyAll();
    Q_INVOKABLE void clearAll();

signals:
    void entriesChanged();

private:
    QVariantList m_entries;
};

// The traffic-log page: the panel's per-day records of the account.
class TrafficLogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // One map per record, in the answer's order: date, rate ("0.8x"), upload, download
    // (formatted amounts).
    Q_PROPERTY(QVariantList records READ records NOTIFY changed)
public:
    explicit TrafficLogState(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    QVariantList records() const { return m_records; }

    Q_INVOKABLE virtual void load();
    QCoro::Task<> _load();

signals:
    void changed();
    void loadFinished(bool ok);

protected:
    // The view's rows for the panel's records.
    void setRecords(const std::vector<settings::TrafficRecord>& records);

    bool m_loading = true;
    QString m_error;
    QVariantList m_records;
};

} // namespace ovelin
