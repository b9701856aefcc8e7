/*
 * Runs a QCoro task to its end from ordinary code and hands back its value or its exception.
 * runTask wraps the task in a capture coroutine that stores the outcome in runTask's own locals,
 * which are examined once waitFor returns.
 */
#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

// QCoro::waitFor never returns when the task throws; these rethrow instead.
namespace ovelin::test {

namespace detail {

// The references stay valid because runTask, which owns both objects, blocks until this coroutine
// has finished.
template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& error) {
    try {
        result = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}

inline QCoro::Task<> capture(QCoro::Task<> task, std::exception_ptr& error) {
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}

} // namespace detail

template <typename T> T runTask(QCoro::Task<T>&& task) {
    std::optional<T> result;
    std::exception_ptr error;
    QCoro::waitFor(detail::capture(std::move(task), result, error));
    if (error)
        std::rethrow_exception(error);
    // With no error stored, capture has filled result, so it can be dereferenced.
    return std::move(*result);
}

inline void runTask(QCoro::Task<>&& task) {
    std::exception_ptr error;
    QCoro::waitFor(detail::capture(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

} // namespace ovelin::test
