#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <string>
#include <utility>
#include <variant>

#include "base/Task.h"
#include "engine/scene/Routine.h"

namespace Korvane::Core::CustomCoroutines {

class CustomCoroutine;
class ICoroutineWait;

using CoroutinePtr = std::shared_ptr<CustomCoroutine>;
using WaitPtr = std::shared_ptr<ICoroutineWait>;

/// What a routine waits for. Null and the engine's waits need an adapter, and an error ends the routine.
using Yielded = std::variant<std::nullptr_t, Engine::Wait, CoroutinePtr, Base::Task<>, std::exception_ptr, WaitPtr>;

/// The body of a routine of the library's own scheduler: a function that `co_yield`s what it waits for.
class [[nodiscard]] Enumerator {
public:
    class promise_type;

    Enumerator(Enumerator&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Enumerator();

    /// Runs to the next `co_yield`. False at the end; passes exceptions on.
    bool MoveNext();
    Yielded TakeCurrent();

    /// The qualified name of the function, which all its calls share.
    const std::string& TypeName() const;

private:
    explicit Enumerator(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class Enumerator::promise_type {
public:
    Enumerator get_return_object(std::source_location function = std::source_location::current());
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const Yielded& value);
    std::suspend_always yield_value(Enumerator&& child);
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

private:
    friend class Enumerator;

    std::string _typeName;
    Yielded _current;
    std::exception_ptr _error;
};

}  // namespace Korvane::Core::CustomCoroutines
