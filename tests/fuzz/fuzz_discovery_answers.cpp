// What discovery reads from outside: a DNS-over-HTTPS answer (JSON, or text when the
// resolver's answer is not JSON), a candidate list file, and a TXT record's text. Every
// candidate that comes out is a usable base URL: not empty, trimmed, without a trailing
// "/", and the same once normalised again.
#include "fuzz/fuzz_support.h"
#include "panel/discovery_steps.h"
#include "panel/http_client.h"
#include "panel/url_list.h"

namespace {

using namespace ovelin;
using fuzz::require;

void requireCandidates(const QStringList& urls) {
    for (const QString& url : urls) {
        require(!url.isEmpty(), "a candidate is not empty");
        require(url == url.trimmed(), "a candidate is trimmed");
        require(!url.endsWith(QLatin1Char('/')), "a candidate has no trailing slash");
        require(normalizeUrl(url) == url, "a candidate is normalised");
        fuzz::requireUtf8(url);
    }
    QStringList unique;
    appendUnique(unique, urls);
    QStringList again = unique;
    appendUnique(again, urls);
    require(again == unique, "adding the same candidates twice adds nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: {
        // Secrets are left out: opening payloads is the payload target's work.
        const HttpResponse answer = readHttpAnswer(bytes, 200, /*plainText=*/data[0] & 0x10);
        requireCandidates(_txtAnswerUrls(answer, QString()));
        break;
    }
    case 1:
        requireCandidates(_listFileUrls(QString::fromUtf8(bytes), QString()));
        break;
    default: {
        const QString unquoted = unquoteTxtData(QString::fromUtf8(bytes));
        require(unquoted == unquoted.trimmed(), "a TXT text comes out trimmed");
        requireCandidates(_parseUrlList(unquoted));
        break;
    }
    }
    return 0;
}
