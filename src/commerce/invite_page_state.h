#pragma once

#include "commerce/wallet_rules.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The invitation page: referral statistics, the commission balance, the invitation codes,
// the commission records, and the ways to use the commission (withdrawal, transfer).
class InvitePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString invitedUsers READ invitedUsers NOTIFY stateChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY stateChanged)
    Q_PROPERTY(QString confirmingText READ confirmingText NOTIFY stateChanged)
    Q_PROPERTY(QString rateText READ rateText NOTIFY stateChanged)
    Q_PROPERTY(qint64 balanceFen READ balanceFen NOTIFY stateChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY stateChanged)
    Q_PROPERTY(QStringList codes READ codes NOTIFY stateChanged)
    // {time, amount} per commission record, in panel order.
    Q_PROPERTY(QVariantList records READ records NOTIFY stateChanged)
    Q_PROPERTY(bool generating READ generating NOTIFY generatingChanged)
public:
    explicit InvitePageState(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    QString invitedUsers() const { return m_stats.invitedUsers; }
    QString totalText() const;
    QString confirmingText() const;
    QString rateText() const { return m_stats.rateText; }
    qint64 balanceFen() const { return m_stats.balanceFen; }
    QString balanceText() const;
    QStringList codes() const { return wallet::inviteCodes(m_codes); }
    QVariantList records() const;
    bool generating() const { return m_generating; }
    // The methods a withdrawal may use; empty when it is switched off.
    QStringList withdrawMethods() const { return wallet::withdrawMethods(m_commConfig); }

    Q_INVOKABLE virtual void load();
    Q_INVOKABLE virtual void generateCode();
    // Puts the bare code on the clipboard.
    Q_INVOKABLE void copyCode(const QString& code);
    // Whether the withdrawal sheet may open; when not, the info toast says so.
    Q_INVOKABLE bool canOpenWithdraw();

    // The three reads at once; one failure fails the page.
    QCoro::Task<> _load();
    QCoro::Task<> _generateCode();

signals:
    void stateChanged();
    void generatingChanged();
    void loadFinished(bool ok);

protected:
    bool m_loading = true;
    QString m_error;
    nlohmann::ordered_json m_stat = nlohmann::ordered_json::array();
    nlohmann::ordered_json m_codes = nlohmann::ordered_json::array();
    nlohmann::ordered_json m_details = nlohmann::ordered_json::array();
    nlohmann::ordered_json m_commConfig = nlohmann::ordered_json::object();
    wallet::InviteStats m_stats = wallet::readInviteStats(nlohmann::ordered_json::array());
    bool m_generating = false;
};

} // namespace ovelin
