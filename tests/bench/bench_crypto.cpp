// One encrypted panel exchange costs an encrypt and a decrypt, each with a full key
// derivation; this keeps an eye on that price for a typical 1 KiB body.
#include "panel/crypto_helper.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EncryptDecrypt1KiB(benchmark::State& state) {
    const QString body(1024, QChar(u'a'));
    const QString password = QStringLiteral("api-secret");
    for (auto _ : state) {
        const QString payload = ovelin::CryptoHelper::encrypt(body, password);
        benchmark::DoNotOptimize(ovelin::CryptoHelper::decrypt(payload, password));
    }
}
BENCHMARK(BM_EncryptDecrypt1KiB)->Unit(benchmark::kMillisecond);

void BM_DeriveKey(benchmark::State& state) {
    const QByteArray password("api-secret");
    const QByteArray salt(16, '\x5a');
    for (auto _ : state)
        benchmark::DoNotOptimize(ovelin::CryptoHelper::_deriveKey(password, salt));
}
BENCHMARK(BM_DeriveKey)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
