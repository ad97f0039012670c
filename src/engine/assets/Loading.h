#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "engine/host/Console.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// An asset on its way; it arrives in a later frame. A failed load ends with an empty result, and is logged.
/// Copies refer to the same load, and dropping them cancels nothing.
template <class T>
class Loading {
public:
    bool IsDone() const { return _state->Done; }
    /// Empty until the load is done.
    const T& Result() const { return _state->Result; }

    /// Calls back with the result, unless the owner is gone by then; at once if the load is already done.
    const Loading& Then(const Base::Owner& owner, std::function<void(const T&)> callback) const {
        if (IsDone()) {
            callback(Result());
        } else {
            _state->Callbacks.push_back(owner.Guard(std::move(callback)));
        }
        return *this;
    }

    /// For routines: `co_await loading.Done()`, on a variable of the routine.
    Wait Done() const& {
        return WaitUntil([this] { return IsDone(); });
    }
    Wait Done() && = delete;

    /// For whoever does the loading.
    void Finish(T result) const {
        _state->Result = std::move(result);
        _state->Done = true;
        for (const auto& callback : std::exchange(_state->Callbacks, {})) LogFaults([&] { callback(Result()); });
    }

private:
    struct State {
        T Result{};
        bool Done = false;
        std::vector<std::function<void(const T&)>> Callbacks;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
