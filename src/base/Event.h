#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Subscription.h"

namespace Base {

/// Where `RaiseSafely` reports each exception that it drops. By default it is written to standard error; the engine's
/// console takes it over. Null restores the default.
using DroppedErrorLog = void (*)(std::exception_ptr error);
void SetDroppedErrorLog(DroppedErrorLog log);

namespace Detail {

class SlotList;

struct Slot {
    std::atomic<bool> Active = true;
    std::weak_ptr<SlotList> List;
};

/// The half of an event that does not depend on its arguments.
class EventCore {
public:
    EventCore();
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;

    [[nodiscard]] bool HasHandlers() const;

    /// Detaches every handler.
    void Clear();

protected:
    Subscription Add(std::shared_ptr<Slot> slot) const;

    /// Calls `visit(slot, context)` for a snapshot of the handlers. The event may be destroyed meanwhile.
    void ForEach(void (*visit)(Slot&, void*), void* context, bool swallowErrors);

private:
    std::shared_ptr<SlotList> _slots;
};

}  // namespace Detail

/// A list of handlers, called in the order of subscription.
/// A handler added during a raise waits for the next one; a handler removed during a raise is skipped.
/// Subscribing and unsubscribing are safe from any thread.
template <class... Args>
class Event : public Detail::EventCore {
public:
    /// The handler takes either all of the arguments or none. Prefer `Owner::Follow`, which keeps the subscription.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        if constexpr (std::invocable<Handler&, Args...>) {
            return SubscribeFunction(std::move(handler));
        } else {
            static_assert(std::invocable<Handler&>, "A handler takes the event's arguments, or none");
            return SubscribeFunction([handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    /// An exception skips the remaining handlers and reaches the caller.
    void Raise(Args... args) { Dispatch(false, args...); }

    /// An exception is logged once and dropped, and the remaining handlers still run.
    void RaiseSafely(Args... args) { Dispatch(true, args...); }

private:
    struct TypedSlot : Detail::Slot {
        std::function<void(Args...)> Handler;
    };

    Subscription SubscribeFunction(std::function<void(Args...)> handler) const {
        auto slot = std::make_shared<TypedSlot>();
        slot->Handler = std::move(handler);
        return Add(std::move(slot));
    }

    void Dispatch(bool swallowErrors, Args&... args) {
        auto call = [&](Detail::Slot& slot) { static_cast<TypedSlot&>(slot).Handler(args...); };
        auto visit = [](Detail::Slot& slot, void* context) { (*static_cast<decltype(call)*>(context))(slot); };
        ForEach(visit, &call, swallowErrors);
    }
};

}  // namespace Base
