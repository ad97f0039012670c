/*
 * Keeps the handlers of an event in a shared list that is replaced, not changed, on each edit. A
 * raise walks a snapshot of that list without holding the lock, so handlers may subscribe,
 * unsubscribe or raise again. A subscription refers weakly to its slot, and the slot weakly to the
 * list, so either side may be destroyed first.
 */
#include "base/Event.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "base/Exception.h"

namespace Base {
namespace {

void WriteToStandardError(std::exception_ptr error) {
    std::fprintf(stderr, "error: %s\n", Describe(error).c_str());
}

std::atomic<DroppedErrorLog> droppedErrorLog = &WriteToStandardError;

}  // namespace

void SetDroppedErrorLog(DroppedErrorLog log) {
    droppedErrorLog = log ? log : &WriteToStandardError;
}

namespace Detail {

/// Copy-on-write, so that a raise needs the lock only to take its snapshot, and allocates nothing.
class SlotList {
public:
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> Snapshot() {
        std::lock_guard lock(_mutex);
        return _slots;
    }

    /// Returns the list that was replaced: freeing a handler runs foreign destructors, so it must happen unlocked.
    template <class Change>
    std::shared_ptr<const Slots> Edit(Change change) {
        std::lock_guard lock(_mutex);
        auto edited = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        change(*edited);
        // An empty list is stored as null, which is what `HasHandlers` and `ForEach` test for.
        return std::exchange(_slots, edited->empty() ? nullptr : std::move(edited));
    }

private:
    std::mutex _mutex;
    std::shared_ptr<const Slots> _slots;
};

EventCore::EventCore() : _slots(std::make_shared<SlotList>()) {}

bool EventCore::HasHandlers() const {
    return _slots->Snapshot() != nullptr;
}

void EventCore::Clear() {
    _slots->Edit([](SlotList::Slots& slots) {
        // A raise in progress still holds these slots in its snapshot; the cleared flag makes it
        // skip them.
        for (const auto& slot : slots) slot->Active = false;
        slots.clear();
    });
}

Subscription EventCore::Add(std::shared_ptr<Slot> slot) const {
    slot->List = _slots;
    _slots->Edit([&](SlotList::Slots& slots) { slots.push_back(slot); });
    return Subscription(slot);
}

void EventCore::ForEach(void (*visit)(Slot&, void*), void* context, bool swallowErrors) {
    const auto snapshot = _slots->Snapshot();
    if (!snapshot) return;
    for (const auto& slot : *snapshot) {
        try {
            if (slot->Active) visit(*slot, context);
        } catch (...) {
            if (!swallowErrors) throw;
            droppedErrorLog.load()(std::current_exception());
        }
    }
}

}  // namespace Detail

Subscription::Subscription(std::weak_ptr<Detail::Slot> slot) : _slot(std::move(slot)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old slot ends up in `replaced`, whose destructor unsubscribes it. Assigning a
    // subscription to itself keeps it.
    Subscription replaced(std::exchange(_slot, std::exchange(other._slot, {})));
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    // Emptying `_slot` first makes a second call do nothing, and the locked pointer keeps the
    // handler alive until the edit is over.
    const auto slot = std::exchange(_slot, {}).lock();
    if (!slot) return;
    slot->Active = false;
    if (const auto list = slot->List.lock()) {
        list->Edit([&](Detail::SlotList::Slots& slots) { std::erase(slots, slot); });
    }
}

Subscription::operator bool() const {
    const auto slot = _slot.lock();
    return slot && slot->Active;
}

}  // namespace Base
