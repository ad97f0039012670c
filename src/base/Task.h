#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Enum.h"
#include "base/TimeSpan.h"

namespace Base {

NAMED_ENUM(TaskStatus, Pending, Succeeded, Faulted, Canceled);

template <class T = void>
class Task;

template <class T = void>
class TaskCompletionSource;

namespace Detail {
struct TaskState;
}

/// A shared handle to an operation that ends once. It is safe from any thread, and dropping it cancels nothing.
/// Every `Task<T>` is also a `Task<>`, which says how it ended but not with what.
template <>
class Task<void> {
public:
    using ResultType = void;

    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    /// One or more for a faulted task, none for any other.
    std::vector<std::exception_ptr> Errors() const;

    /// The first of the errors, or null.
    std::exception_ptr Error() const;

    /// Blocks until the task has ended, however it ends.
    void Wait() const;

    /// False if `timeout`, in real time, passes first.
    bool Wait(TimeSpan timeout) const;

    /// Waits, then throws the first error of a faulted task, or `OperationCanceledException`.
    void Result() const;

    /// Continuations run once, in the order attached, on the thread that completes the task, or at once if it has
    /// already ended. What one throws is dropped.
    void OnComplete(std::function<void(const Task<>&)> continuation) const;

    /// This task with its result type back, if that is `T`.
    template <class T>
    std::optional<Task<T>> As() const;

    /// Equal tasks are the same operation.
    bool operator==(const Task<>& other) const { return _state == other._state; }

protected:
    explicit Task(const void* resultType);

    /// False if the task had already ended.
    bool TryComplete(TaskStatus status, std::shared_ptr<void> result, std::vector<std::exception_ptr> errors) const;
    const void* ErasedResult() const;
    bool HasResultType(const void* resultType) const;

    /// Its address stands for the type.
    template <class T>
    static inline char ResultTag;

private:
    template <class>
    friend class TaskCompletionSource;

    std::shared_ptr<Detail::TaskState> _state;
};

/// A task that succeeds with a value.
template <class T>
class Task : public Task<> {
public:
    using ResultType = T;

    /// Waits, then gives the value or throws as `Task<>::Result` does. The value lives as long as any handle.
    const T& Result() const { return *static_cast<const T*>(ErasedResult()); }

    void OnComplete(std::function<void(const Task<T>&)> continuation) const {
        Task<>::OnComplete([continuation = std::move(continuation)](const Task<>& task) { continuation(Task(task)); });
    }

private:
    friend class Task<>;
    friend class TaskCompletionSource<T>;

    explicit Task(const Task<>& task) : Task<>(task) {}
};

template <class T>
std::optional<Task<T>> Task<>::As() const {
    if (!HasResultType(&ResultTag<T>)) return std::nullopt;
    return Task<T>(*this);
}

namespace Detail {
/// Throws `InvalidOperationException` unless the task was completed just now.
void RequireFirstCompletion(bool completed);
}  // namespace Detail

/// The producing end of a task. Copies complete the same task; only the first completion counts, and a later `Set...`
/// throws `InvalidOperationException` where `TrySet...` answers false.
template <class T>
class TaskCompletionSource {
public:
    const Task<T>& GetTask() const { return _task; }

    /// Takes what makes a `T`, or nothing when there is no result.
    template <class... Args>
    bool TrySetResult(Args&&... args) const {
        if constexpr (std::is_void_v<T>) {
            static_assert(sizeof...(Args) == 0, "This task has no result");
            return _task.TryComplete(TaskStatus::Succeeded, nullptr, {});
        } else {
            return _task.TryComplete(TaskStatus::Succeeded, std::make_shared<T>(std::forward<Args>(args)...), {});
        }
    }
    bool TrySetException(std::exception_ptr error) const { return TrySetExceptions({std::move(error)}); }
    bool TrySetExceptions(std::vector<std::exception_ptr> errors) const {
        return _task.TryComplete(TaskStatus::Faulted, nullptr, std::move(errors));
    }
    bool TrySetCanceled() const { return _task.TryComplete(TaskStatus::Canceled, nullptr, {}); }

    template <class... Args>
    void SetResult(Args&&... args) const {
        Detail::RequireFirstCompletion(TrySetResult(std::forward<Args>(args)...));
    }
    void SetException(std::exception_ptr error) const {
        Detail::RequireFirstCompletion(TrySetException(std::move(error)));
    }
    void SetCanceled() const { Detail::RequireFirstCompletion(TrySetCanceled()); }

    /// Completes the task with what `function` returns or throws.
    template <class Function>
    bool TrySetFrom(Function&& function) const {
        try {
            if constexpr (std::is_void_v<T>) {
                function();
                return TrySetResult();
            } else {
                return TrySetResult(function());
            }
        } catch (...) {
            return TrySetException(std::current_exception());
        }
    }

private:
    Task<T> _task{Task<>(&Task<>::ResultTag<T>)};
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T result) {
    TaskCompletionSource<T> source;
    source.SetResult(std::move(result));
    return source.GetTask();
}

template <class T = void>
Task<T> FaultedTask(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(error));
    return source.GetTask();
}

template <class T = void>
Task<T> CanceledTask() {
    TaskCompletionSource<T> source;
    source.SetCanceled();
    return source.GetTask();
}

template <class T>
concept AnyTask = std::is_base_of_v<Task<>, T>;

}  // namespace Base
