/*
 * Holds the state behind the two QML sheets that move commission out of the invite page's balance.
 * Both follow one path: assigning `page` copies the figures, the setters collect input, submit()
 * checks it and starts _submit, and closeRequested tells the view to go. The page itself is used
 * again only for a reload once the request has ended.
 */
#pragma once

#include "commerce/invite_page_state.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The withdrawal sheet: a method of the panel's list and an outside account. Its balance
// and methods are the page's when the sheet opened.
class WithdrawSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ovelin::InvitePageState* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY pageChanged)
    Q_PROPERTY(QStringList methods READ methods NOTIFY pageChanged)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY methodChanged)
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
public:
    explicit WithdrawSheetState(QObject* parent = nullptr);

    InvitePageState* page() const { return m_page; }
    void setPage(InvitePageState* page);
    QString balanceText() const;
    QStringList methods() const { return m_methods; }
    QString method() const { return m_method; }
    void setMethod(const QString& method);
    QString account() const { return m_account; }
    void setAccount(const QString& account);
    bool submitting() const { return m_submitting; }

    // Does nothing while a request is running. Input that fails the check gives an error toast and
    // leaves the sheet open.
    Q_INVOKABLE void submit();

signals:
    void pageChanged();
    void methodChanged();
    void accountChanged();
    void submittingChanged();
    // Emitted after success and also when the answer was lost, before the page reloads; a definite
    // failure does not emit it.
    void closeRequested();

protected:
    // Parameters are taken by value so that the coroutine owns them across its co_await, whatever
    // happens to the sheet's fields.
    QCoro::Task<> _submit(QString method, QString account);

    // Not owned; becomes null if the page is destroyed while the sheet is open.
    QPointer<InvitePageState> m_page;
    qint64 m_balanceFen = 0;
    QStringList m_methods;
    QString m_method;
    QString m_account;
    // Stays true once closeRequested has been emitted, which blocks another submit while the sheet
    // closes.
    bool m_submitting = false;
};

// The transfer sheet: whole yuan of the commission balance into the account balance.
class TransferSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ovelin::InvitePageState* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY pageChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
public:
    explicit TransferSheetState(QObject* parent = nullptr);

    InvitePageState* page() const { return m_page; }
    void setPage(InvitePageState* page);
    qint64 balanceFen() const { return m_balanceFen; }
    QString balanceText() const;
    QString amountText() const { return m_amountText; }
    void setAmountText(const QString& text);
    bool submitting() const { return m_submitting; }

    Q_INVOKABLE void submit();

signals:
    void pageChanged();
    void amountChanged();
    void submittingChanged();
    void closeRequested();

protected:
    // Takes an amount in fen that submit() has already checked against the balance; it is sent
    // unchanged.
    QCoro::Task<> _submit(qint64 fen);

    QPointer<InvitePageState> m_page;
    qint64 m_balanceFen = 0;
    QString m_amountText;
    bool m_submitting = false;
};

} // namespace ovelin
