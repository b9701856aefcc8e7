#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace ovelin {

// Runs `work` on Qt's global thread pool and resumes the caller on its own thread with the
// result, or with the exception the work threw. `work` must own everything it touches:
// move the inputs into it, never capture the caller's members or references. Name the
// lambda and move it in: g++ 12 destroys twice a lambda written into a coroutine's call.
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> onWorkerThread(Work work) {
    using Result = std::invoke_result_t<Work>;
    static_assert(!std::is_void_v<Result>, "the work must return its result");
    // The future hands its result out by copy: pass a pointer, not the (large) value.
    struct Outcome {
        std::shared_ptr<Result> value;
        std::exception_ptr failure;
    };
    QFuture<Outcome> future = QtConcurrent::run([work = std::move(work)]() mutable {
        Outcome outcome;
        try {
            outcome.value = std::make_shared<Result>(work());
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        return outcome;
    });
    const Outcome outcome = co_await std::move(future);
    if (outcome.failure)
        std::rethrow_exception(outcome.failure);
    co_return std::move(*outcome.value);
}

} // namespace ovelin
