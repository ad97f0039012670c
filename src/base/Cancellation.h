#pragma once

#include <functional>
#include <memory>

#include "base/Subscription.h"

namespace Base {

namespace Detail {
struct CancellationState;
}

/// Tells work that it is no longer wanted. A default token is never canceled.
class CancellationToken {
public:
    bool IsCancellationRequested() const;

    /// Calls back once: on the canceling thread, or at once if that has already happened.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Cancels its tokens, from any thread. Copies share them, and dropping it cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    const CancellationToken& Token() const { return _token; }
    void Cancel() const;

private:
    CancellationToken _token;
};

}  // namespace Base
