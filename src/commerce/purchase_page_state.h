#pragma once

#include "commerce/plan_offer.h"
#include "panel/models/plan.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The plan catalogue tab: the plans the panel sells, split into recurring plans and
// traffic packs when it sells both.
class PurchasePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // Message of the last failed fetch; empty when the list is shown.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // 0: recurring plans, 1: traffic packs. Kept while it does not apply.
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool hasBothTypes READ hasBothTypes NOTIFY stateChanged)
    // The plans of the current filter, each a card's data: the plan's fields (see
    // planToVariant) plus trafficPack, free, offerKey, offerPrice and buyText.
    Q_PROPERTY(QVariantList shownPlans READ shownPlans NOTIFY shownPlansChanged)
    Q_PROPERTY(int planCount READ planCount NOTIFY stateChanged)
public:
    explicit PurchasePageState(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    int filter() const { return m_filter; }
    void setFilter(int filter);
    bool hasBothTypes() const;
    QVariantList shownPlans() const { return m_shown; }
    int planCount() const { return int(m_plans.size()); }

    // On creation and on every pull. Plans already shown stay during the fetch.
    Q_INVOKABLE virtual void fetchPlans();

signals:
    void stateChanged();
    void filterChanged();
    void shownPlansChanged();
    // A fetch ended (for the pull-to-refresh indicator).
    void fetchFinished(bool ok);

protected:
    // Stand-ins show plans without asking a panel.
    void showPlans(QList<PlanData> plans, bool loading, const QString& error);

private:
    QCoro::Task<> _fetchPlans();
    void rebuildShown();

    QList<PlanData> m_plans;
    QVariantList m_shown;
    bool m_loading = true;
    QString m_error;
    int m_filter = 0;
};

} // namespace ovelin
