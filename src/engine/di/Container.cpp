/*
 * Makes bound objects when they are first asked for and leads them through start, ticks, disposal
 * and destruction. A request goes through `Find`, which searches this container and then its
 * parents, to `ObjectOf` of the container that owns the row. What `Make` asks for comes back the
 * same way, so dependencies are finished before the object that needs them. `Initialize` opens the
 * running phase, in which late objects are initialized as soon as they are made, and `Dispose`
 * ends it.
 */
#include "engine/di/Container.h"

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Console.h"

namespace Engine {
namespace {

using Detail::BindingRow;

/// The classes being made right now, outermost first, across all containers.
thread_local std::vector<Base::TypeId> makingChain;

/// Marks a row as being made, for as long as it lives.
class MakingScope {
public:
    explicit MakingScope(BindingRow& row) : _row(row) {
        _row.Making = true;
        makingChain.push_back(_row.Type);
    }
    MakingScope(const MakingScope&) = delete;
    ~MakingScope() {
        _row.Making = false;
        makingChain.pop_back();
    }

private:
    BindingRow& _row;
};

// The message shows the path to the problem. If A needs B and B needs A, it reads "A needs itself:
// A -> B -> A". The consumer is added only if it is not already the last link.
[[noreturn]] void Refuse(std::string_view problem, Base::TypeId type, Base::TypeId consumer = nullptr) {
    std::vector<std::string_view> names;
    for (const Base::TypeId link : makingChain) names.push_back(link->Name);
    if (consumer && (makingChain.empty() || makingChain.back() != consumer)) names.push_back(consumer->Name);
    names.push_back(type->Name);
    throw BindingException(Base::Format("{0} {1}: {2}", type->Name, problem, Base::Join(" -> ", names)));
}

bool Exists(const BindingRow& row) {
    return !row.Existence || row.Existence->IsAlive();
}

/// The object, if it has been made and is still there.
void* Present(const BindingRow& row) {
    return Exists(row) ? row.Object : nullptr;
}

void InitializeOnce(BindingRow& row) {
    if (Present(row) && row.Initialize && !std::exchange(row.Initialized, true)) row.Initialize(row.Object);
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {
    Bind(*this);
}

Container::~Container() {
    Dispose();
    // Objects go in the reverse order of their making, so each goes before the dependencies that
    // were made for it. Its contracts are cleared first, so that nothing can resolve it while it
    // is being destroyed.
    while (!_madeInOrder.empty()) {
        BindingRow& row = *_madeInOrder.back();
        _madeInOrder.pop_back();
        row.Contracts.clear();
        if (row.Destroy) row.Destroy(row.Object);
    }
}

// Only the offer is withdrawn. The row stays, so an object already made is still ticked, disposed
// and destroyed.
void Container::Unbind(Base::TypeId contract) {
    for (const auto& row : _rows) {
        std::erase_if(row->Contracts, [&](const BindingRow::Contract& offered) { return offered.Type == contract; });
    }
}

void Container::CreateEager() {
    ForEachRow([](Container& container, BindingRow& row) {
        if (std::exchange(row.Eager, false)) container.ObjectOf(row);
    });
    if (_parent) _parent->CreateEager();
}

void Container::SubscribeHandlers() {
    // The list is emptied before the loop, so a second call subscribes nothing twice.
    for (Handler& handler : std::exchange(_waitingHandlers, {})) {
        _subscriptions.push_back(Resolve<SignalBus>().Subscribe(handler.Signal, std::move(handler.Call)));
    }
}

void Container::Initialize() {
    // All start objects are made before the first one is initialized. `_running` is still false
    // here, which keeps `ObjectOf` from initializing them one by one.
    ForEachRow([](Container& container, BindingRow& row) {
        if (row.AtStart) container.ObjectOf(row);
    });
    _running = true;
    ForEachRow([](Container&, BindingRow& row) { InitializeOnce(row); });
}

void Container::Tick() {
    ForEachRow([](Container& container, BindingRow& row) {
        // `_running` is asked for each row because a tick may dispose the container.
        if (container._running && Present(row) && row.Tick) row.Tick(row.Object);
    });
}

void Container::Dispose() {
    if (std::exchange(_disposed, true)) return;
    _running = false;
    // Subscriptions end first, so that no signal reaches an object that has been disposed.
    _subscriptions.clear();
    ForEachRow([](Container&, BindingRow& row) {
        if (Present(row) && row.Dispose) row.Dispose(row.Object);
    });
}

BindingRow& Container::AddRow(Base::TypeId type, std::function<void*(Container&)> make, Detail::Role destroy) {
    _rows.push_back(
        std::make_unique<BindingRow>(BindingRow{.Type = type, .Make = std::move(make), .Destroy = destroy}));
    return *_rows.back();
}

void Container::AddHandler(Base::TypeId signal, std::function<void(const void*)> call) {
    _waitingHandlers.push_back({signal, std::move(call)});
}

Container::Found Container::Find(Base::TypeId contract, Base::TypeId consumer) {
    // The search runs from the newest row, so a later binding hides an earlier one. A row meant
    // for one consumer is passed over for all others.
    for (std::size_t i = _rows.size(); i-- > 0;) {
        BindingRow& row = *_rows[i];
        if (row.OnlyConsumer && row.OnlyConsumer != consumer) continue;
        for (const auto [type, convert] : row.Contracts) {
            if (type == contract) return {this, &row, convert};
        }
    }
    return _parent ? _parent->Find(contract, consumer) : Found{};
}

void* Container::Resolve(Base::TypeId contract, Base::TypeId consumer) {
    const Found found = Find(contract, consumer);
    if (!found.Row) Refuse("is not bound", contract, consumer);
    if (!Exists(*found.Row)) Refuse("is destroyed", contract, consumer);
    // The owner makes the object, so its dependencies come from the owner and its parents, not
    // from the child container that asked.
    return found.Convert(found.Owner->ObjectOf(*found.Row));
}

void* Container::TryResolve(Base::TypeId contract, Base::TypeId consumer) {
    const Found found = Find(contract, consumer);
    if (!found.Row || !Exists(*found.Row)) return nullptr;
    return found.Convert(found.Owner->ObjectOf(*found.Row));
}

// Unlike `Resolve`, this answers null for an object that is destroyed or resting in its pool; only
// a missing binding throws.
void* Container::Reach(Base::TypeId contract) {
    const Found found = Find(contract, nullptr);
    if (!found.Row) Refuse("is not bound", contract);
    if (!Exists(*found.Row)) return nullptr;
    void* object = found.Owner->ObjectOf(*found.Row);
    if (found.Row->InPool && found.Row->InPool(object)) return nullptr;
    return found.Convert(object);
}

void* Container::ObjectOf(BindingRow& row) {
    if (row.Object) return row.Object;
    if (row.Making) Refuse("needs itself", row.Type);
    {
        // If `Make` throws, the scope still clears the mark and the row stays empty, so a later
        // request tries again.
        const MakingScope scope(row);
        row.Object = row.Make(*this);
    }
    // Dependencies made within `Make` are already in this list, which gives the destructor its
    // order.
    _madeInOrder.push_back(&row);
    if (_running) InitializeOnce(row);
    return row.Object;
}

void Container::ForEachRow(void (*visit)(Container&, BindingRow&)) {
    // By index, because a visit may add bindings.
    for (std::size_t i = 0; i < _rows.size(); ++i) LogFaults([&] { visit(*this, *_rows[i]); });
}

}  // namespace Engine
