#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/Event.h"

namespace Base {

/// Tells whether an owner is still there, without keeping it. A default one has already ended.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<void> token) : _token(std::move(token)) {}

    [[nodiscard]] bool IsAlive() const { return !_token.expired(); }

private:
    std::weak_ptr<void> _token;
};

/// Something that subscriptions, callbacks, tweens and routines are tied to, so that they end when it does.
/// Derive from it, or hold one as a member for ties that end sooner. It belongs to one thread.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    /// Subscribes for as long as this owner lives.
    template <class... Args, class Handler>
    void Follow(const Event<Args...>& event, Handler handler) {
        Keep(event.Subscribe(std::move(handler)));
    }

    void Keep(Subscription subscription);

    /// Wraps a callback so that it does nothing once this owner is gone. It must be called on the owner's thread.
    template <class Callback>
    [[nodiscard]] auto Guard(Callback callback) const {
        return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... args) mutable -> void {
            if (lifetime.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    [[nodiscard]] Lifetime GetLifetime() const { return Lifetime(_token); }

    /// Ends everything tied to this owner so far. New ties can be made afterwards.
    void CutTies();

private:
    std::shared_ptr<void> _token;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Base
