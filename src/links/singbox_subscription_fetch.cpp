// The two network roads of SingboxSubscription: the panel's node list and the
// subscription download.
#include "links/singbox_subscription.h"

#include "links/link_text.h"
#include "links/subscription_download.h"
#include "panel/api_client.h"
#include "shell/app_logger.h"
#include "shell/bounded_json.h"
#include "shell/error_text.h"
#include "shell/worker_thread.h"

#include <exception>

namespace ovelin {

QCoro::Task<NodeList> SingboxSubscription::fetchNodes(QString subscriptionUrl, QString userUuid) {
    NodesAndMeta fetched =
        co_await fetchNodesAndMeta(std::move(subscriptionUrl), std::move(userUuid));
    co_return std::move(fetched.nodes);
}

QCoro::Task<SingboxSubscription::NodesAndMeta>
SingboxSubscription::fetchNodesAndMeta(QString subscriptionUrl, QString userUuid) {
    std::exception_ptr failure;
    PanelNodeMetaMap meta;
    try {
        NodesAndMeta native = co_await _fetchNativeNodesAndMeta(userUuid);
        meta = std::move(native.meta);
        if (!native.nodes.empty()) {
            appLogger.d(
                QStringLiteral("[节点获取] 原生接口返回 %1 个节点").arg(native.nodes.size()));
            auto filter = [nodes = std::move(native.nodes)]() mutable {
                return _applyNameFilter(std::move(nodes));
            };
            NodeList nodes = co_await onWorkerThread(std::move(filter));
            co_return NodesAndMeta{std::move(nodes), std::move(meta)};
        }
        appLogger.d(QStringLiteral("[节点获取] 原生接口无数据，回退订阅链接"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        appLogger.d(QStringLiteral("[节点获取] 原生接口失败，回退订阅链接: ") +
                    describeError(failure));
    }
    NodeList nodes = co_await fetchNodesFromSubscription(std::move(subscriptionUrl));
    co_return NodesAndMeta{std::move(nodes), std::move(meta)};
}

QCoro::Task<NodeList> SingboxSubscription::_fetchNativeNodes(QString userUuid) {
    NodesAndMeta fetched = co_await _fetchNativeNodesAndMeta(std::move(userUuid));
    co_return std::move(fetched.nodes);
}

QCoro::Task<SingboxSubscription::NodesAndMeta>
SingboxSubscription::_fetchNativeNodesAndMeta(QString userUuid) {
    Json body = co_await apiClient().get(QStringLiteral("user/server/fetch"));
    if (body.is_string()) {
        auto decoded = decodeJson(body.get_ref<const std::string&>());
        body = decoded ? std::move(*decoded) : Json();
    }
    const auto data = body.is_object() ? body.find("data") : body.end();
    if (data == body.end() || !data->is_array())
        co_return NodesAndMeta{};
    // Thousands of nodes take a while to convert: a worker thread does it.
    auto convert = [data = std::move(*data), uuid = userUuid.toStdString(),
                    form = ProtoUtils::panelForm()] {
        return NodesAndMeta{convertPanelNodes(data, uuid, form), panel_meta::read(data)};
    };
    co_return co_await onWorkerThread(std::move(convert));
}

QCoro::Task<NodeList> SingboxSubscription::fetchNodesFromSubscription(QString url) {
    url = url.trimmed();
    if (url.isEmpty())
        throw SubscriptionError(QStringLiteral("订阅地址为空"));
    appLogger.d(QStringLiteral("[订阅解析] 下载订阅指定订阅链接"));

    const QByteArray bytes = co_await downloadSubscription(url, maxBodyBytes);
    // A large subscription takes a while to parse: a worker thread does it.
    auto parse = [bytes] {
        const std::string_view body(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // One malformed byte fails the whole subscription, whereas a line that is merely unknown
        // is skipped by the parser.
        if (!links::isValidUtf8(body))
            throw SubscriptionError(QStringLiteral("订阅内容不是有效的 UTF-8 文本"));
        return _applyNameFilter(parseNodesFromSubscriptionText(body));
    };
    co_return co_await onWorkerThread(std::move(parse));
}

} // namespace ovelin
