#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <unordered_map>

#include "base/Subscription.h"
#include "base/TypeName.h"

namespace Engine {

/// Carries signals, which are plain structs, from whoever fires them to the handlers of exactly that type.
/// It belongs to the main thread. Using a signal that was never declared throws `InvalidOperationException`.
class SignalBus {
public:
    SignalBus();
    ~SignalBus();

    /// Firing one of these with no handler puts a warning on the console.
    template <class... Signals>
    void Declare() {
        (Declare(Base::TypeIdOf<Signals>(), false), ...);
    }

    /// These may be fired with no handler.
    template <class... Signals>
    void DeclareOptional() {
        (Declare(Base::TypeIdOf<Signals>(), true), ...);
    }

    std::size_t DeclaredCount() const { return _channels.size(); }

    /// Runs the handlers, in the order of their subscription, before it returns. They may fire in turn.
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Fire(Base::TypeIdOf<Signal>(), &signal);
    }

    /// The handler takes the signal or nothing. An owner keeps the result: `Keep(bus.Subscribe<Signal>(...))`.
    template <class Signal, class Handler>
    Base::Subscription Subscribe(Handler handler) {
        return Subscribe(Base::TypeIdOf<Signal>(), [handler = std::move(handler)](const void* signal) mutable {
            if constexpr (std::invocable<Handler&, const Signal&>) {
                handler(*static_cast<const Signal*>(signal));
            } else {
                handler();
            }
        });
    }

private:
    friend class Container;
    struct Channel;

    void Declare(Base::TypeId type, bool optional);
    void Fire(Base::TypeId type, const void* signal);
    Base::Subscription Subscribe(Base::TypeId type, std::function<void(const void*)> handler);
    Channel& ChannelOf(Base::TypeId type);

    std::unordered_map<Base::TypeId, std::unique_ptr<Channel>> _channels;
};

}  // namespace Engine
