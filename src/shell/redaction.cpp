#include "shell/redaction.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace ovelin {

namespace {

using RE = QRegularExpression;

struct Rule {
    RE pattern;
    QString mark;
};

// In order: whole links first, so that the pieces inside them are not left half-marked.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> all = [] {
        const auto ci = RE::CaseInsensitiveOption;
        std::vector<Rule> r;
        // Share links carry the node's password or uuid in their user part.
        r.push_back(
            {RE(QStringLiteral(
                    R"((?:vmess|vless|trojan|ss|ssr|hysteria2?|hy2|tuic|anytls|socks5?|wireguard)://\S+)"),
                ci),
             QStringLiteral("[share-link]")});
        // Subscription links: the panel's subscribe path or any URL holding a token.
        r.push_back(
            {RE(QStringLiteral(
                    R"(https?://\S*(?:/client/subscribe|/api/v\d/client|[?&](?:token|auth|key|secret)=)\S*)"),
                ci),
             QStringLiteral("[subscription-link]")});
        r.push_back(
            {RE(QStringLiteral(R"(\beyJ[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]{4,}\.[A-Za-z0-9_-]*)")),
             QStringLiteral("[jwt]")});
        r.push_back({RE(QStringLiteral(R"(\bBearer\s+[A-Za-z0-9._~+/=-]+)"), ci),
                     QStringLiteral("Bearer [token]")});
        // "password": "…", password=…, secret: … (JSON, query, header and log forms).
        r.push_back(
            {RE(QStringLiteral(
                    R"(((?:["']?)\b(?:[a-z_-]*(?:password|passwd|pwd|secret|token|auth_data|authorization|api[_-]?key|private[_-]?key|cookie))\b["']?\s*[:=]\s*)(?!\[[a-z-]+\])(?:"[^"]*"|'[^']*'|[^\s,;&}\]]+))"),
                ci),
             QStringLiteral("\\1[secret]")});
        r.push_back({RE(QStringLiteral(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})")),
                     QStringLiteral("[email]")});
        r.push_back({RE(QStringLiteral(
                            R"(\b[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\b)"),
                        ci),
                     QStringLiteral("[uuid]")});
        // Opaque tokens: long runs of letters and digits that are no ordinary word.
        r.push_back(
            {RE(QStringLiteral(
                 R"((?<![A-Za-z0-9_+/=-])(?=[A-Za-z0-9_+/=]*\d)(?=[A-Za-z0-9_+/=]*[A-Za-z])[A-Za-z0-9_+/=]{24,}(?![A-Za-z0-9_+/=-]))")),
             QStringLiteral("[token]")});
        return r;
    }();
    return all;
}

// IPv4 and IPv6 literals, loopback and unspecified addresses kept.
QString redactAddresses(const QString& text) {
    static const RE v4(
        QStringLiteral(R"((?<![\d.])(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})(?![\d.]))"));
    static const RE v6(QStringLiteral(
        R"((?<![0-9A-Za-z:])(?:[0-9A-Fa-f]{0,4}:){2,7}[0-9A-Fa-f]{0,4}(?![0-9A-Za-z:]))"));
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    for (auto it = v4.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        bool valid = true;
        for (int i = 1; i <= 4; ++i)
            valid = valid && m.captured(i).toInt() <= 255;
        const bool keep = !valid || m.captured(1) == u"127" || m.captured(0) == u"0.0.0.0";
        out += text.mid(at, m.capturedStart() - at);
        out += keep ? m.captured(0) : QStringLiteral("[ip]");
        at = m.capturedEnd();
    }
    out += text.mid(at);

    QString result;
    result.reserve(out.size());
    at = 0;
    for (auto it = v6.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        const QString found = m.captured(0);
        // A time of day ("12:30:45") has colons too, but only decimal pairs.
        static const RE clock(QStringLiteral(R"(^\d{1,2}:\d{2}(:\d{2})?$)"));
        const bool address = found.count(u':') >= 2 && !clock.match(found).hasMatch() &&
                             found != u"::1" && found != u"::";
        result += out.mid(at, m.capturedStart() - at);
        result += address ? QStringLiteral("[ip]") : found;
        at = m.capturedEnd();
    }
    result += out.mid(at);
    return result;
}

} // namespace

QString redactSecrets(const QString& text, const QStringList& known) {
    QString out = text;
    // Longest first, so that a secret holding another is removed whole.
    QStringList exact;
    for (const QString& value : known) {
        if (value.trimmed().size() >= 4)
            exact << value.trimmed();
    }
    std::sort(exact.begin(), exact.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& value : std::as_const(exact))
        out.replace(value, QStringLiteral("[secret]"));
    for (const Rule& rule : rules())
        out.replace(rule.pattern, rule.mark);
    return redactAddresses(out);
}

} // namespace ovelin
