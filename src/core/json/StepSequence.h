#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Korvane::Core::JsonUtil {

/// Work that is done a step at a time; a step reports an error, or null. Dropping it ends the work.
class StepSequence {
public:
    struct promise_type {
        StepSequence get_return_object() { return StepSequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::exception_ptr error) {
            Current = std::move(error);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::exception_ptr Current;
    };

    StepSequence(StepSequence&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~StepSequence() {
        if (_handle) _handle.destroy();
    }

    /// Does the next step; false when the work had ended instead.
    bool MoveNext() {
        if (!_handle.done()) _handle.resume();
        return !_handle.done();
    }

    const std::exception_ptr& Current() const { return _handle.promise().Current; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit StepSequence(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace Korvane::Core::JsonUtil
