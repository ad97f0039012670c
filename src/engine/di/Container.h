#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exception.h"
#include "base/Owner.h"
#include "base/Subscription.h"
#include "base/TypeName.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Component;
class Container;

/// A binding is missing or circular, or its object is destroyed. The message names the chain of types that led to it.
struct BindingException : Base::Exception {
    using Exception::Exception;
};

namespace Detail {

/// Whether the component's object waits in a pool; the definition lives with the objects.
bool IsInPool(const Component& component);

using Role = void (*)(void* object);

/// Anything that handles can refer to.
template <class T>
concept Existing = requires(const T& object) {
    { object.Existence() } -> std::same_as<Base::Lifetime>;
};

/// One row of an installer. Objects are passed around as `void*`, always pointing at the bound class itself.
struct BindingRow {
    struct Contract {
        Base::TypeId Type;
        void* (*Convert)(void* object);
    };

    Base::TypeId Type = nullptr;
    std::vector<Contract> Contracts;
    Base::TypeId OnlyConsumer = nullptr;
    std::function<void*(Container&)> Make;
    Role Destroy = nullptr;                   // Null when the object is someone else's.
    std::optional<Base::Lifetime> Existence;  // Of an object of someone else's that can end before the container.
    bool (*InPool)(void* object) = nullptr;   // Of a component of someone else's.
    Role Initialize = nullptr;
    Role Tick = nullptr;
    Role Dispose = nullptr;
    bool Eager = false;
    bool AtStart = false;

    void* Object = nullptr;
    bool Making = false;
    bool Initialized = false;
};

}  // namespace Detail

/// The options of a binding that has just been made.
template <class T>
class Binding {
public:
    Binding(Container& container, Detail::BindingRow& row) : _container(container), _row(row) {}

    /// Also offers the object under these contracts.
    template <class... Contracts>
    Binding As() {
        (_row.Contracts.push_back({Base::TypeIdOf<Contracts>(), &Convert<Contracts>}), ...);
        return *this;
    }

    /// Hides the binding from everyone but this class.
    template <class Consumer>
    Binding OnlyFor() {
        _row.OnlyConsumer = Base::TypeIdOf<Consumer>();
        return *this;
    }

    /// Makes the object at the end of the scene's installation instead of on first use.
    Binding Eager() {
        _row.Eager = true;
        return *this;
    }

    /// Makes the object when its container starts, at the latest.
    Binding AtStart() {
        _row.AtStart = true;
        return *this;
    }

    /// Has the container call whichever of `Initialize()`, `Tick()` and `Dispose()` the class has.
    Binding WithRoles() {
        constexpr bool initializes = requires(T & object) {
            object.Initialize();
        };
        constexpr bool ticks = requires(T & object) {
            object.Tick();
        };
        constexpr bool disposes = requires(T & object) {
            object.Dispose();
        };
        static_assert(initializes || ticks || disposes, "The class has no role");
        if constexpr (initializes) _row.Initialize = [](void* object) { static_cast<T*>(object)->Initialize(); };
        if constexpr (ticks) Ticked();
        if constexpr (disposes) _row.Dispose = [](void* object) { static_cast<T*>(object)->Dispose(); };
        return AtStart();
    }

    /// The role `Tick()` alone.
    Binding Ticked() {
        _row.Tick = [](void* object) { static_cast<T*>(object)->Tick(); };
        return AtStart();
    }

    /// Makes the object now.
    T& Resolve();

private:
    template <class Contract>
    static void* Convert(void* object) {
        Contract* contract = static_cast<T*>(object);
        return contract;
    }

    Container& _container;
    Detail::BindingRow& _row;
};

/// Makes, wires and owns services, and destroys them in the reverse order of their making.
/// A container asks its parent for what it lacks; the parent must outlive it. It belongs to the main thread.
///
/// A bound class has one public constructor. Each parameter is a reference to a bound type, a pointer to one that may
/// be unbound, or `Container&`.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    Container* Parent() const { return _parent; }

    /// One object of `Concrete`, made on first use. Of two bindings of one contract, the later holds.
    template <class Contract, class Concrete = Contract>
    Binding<Concrete> Bind() {
        auto make = [](Container& container) -> void* { return container.Create<Concrete>().release(); };
        return Add<Concrete>(make, &Delete<Concrete>).template As<Contract>();
    }

    /// An object that someone else owns. A component, or anything else that handles can refer to, is refused once it
    /// is destroyed, and routes pass a component by while it waits in a pool.
    template <class T>
    Binding<T> Bind(T& given) {
        auto make = [&given](Container&) -> void* { return &given; };
        Detail::BindingRow& row = AddRow(Base::TypeIdOf<T>(), make, nullptr);
        if constexpr (Detail::Existing<T>) row.Existence = given.Existence();
        if constexpr (std::is_base_of_v<Component, T>) {
            row.InPool = [](void* object) { return Detail::IsInPool(*static_cast<T*>(object)); };
        }
        return Binding<T>(*this, row).template As<T>();
    }

    /// A value that the container keeps.
    template <class T>
    Binding<T> BindValue(T value) {
        auto kept = std::make_shared<T>(std::move(value));
        return Add<T>([kept](Container&) -> void* { return kept.get(); }, nullptr).template As<T>();
    }

    /// The `std::unique_ptr<T>` that `make(container)` returns on first use.
    template <class T, class Make>
    Binding<T> BindWith(Make make) {
        auto erased = [make](Container& container) -> void* { return std::unique_ptr<T>(make(container)).release(); };
        return Add<T>(erased, &Delete<T>).template As<T>();
    }

    /// The object of an existing binding again, to give it further contracts or roles.
    template <class Existing>
    Binding<Existing> Alias() {
        return Add<Existing>([](Container& container) -> void* { return &container.Resolve<Existing>(); }, nullptr);
    }

    /// Withdraws a contract from this container. Whoever has the object already keeps it.
    template <class Contract>
    void Unbind() {
        Unbind(Base::TypeIdOf<Contract>());
    }
    void Unbind(Base::TypeId contract);

    /// Throws when the contract is not bound, or its object is destroyed.
    template <class Contract>
    Contract& Resolve() {
        return *static_cast<Contract*>(Resolve(Base::TypeIdOf<Contract>(), nullptr));
    }

    /// Null if the contract is not bound, or its object is destroyed.
    template <class Contract>
    Contract* TryResolve() {
        return static_cast<Contract*>(TryResolve(Base::TypeIdOf<Contract>(), nullptr));
    }

    /// Makes an object that the caller owns.
    template <class T>
    std::unique_ptr<T> Create() {
        return std::unique_ptr<T>(Construct<T>());
    }

    /// Calls `object.Initialize(...)` with its parameters filled like a constructor's.
    template <class T>
    void Inject(T& object) {
        CallInitialize(object, &T::Initialize);
    }

    /// Routes a signal to a method, which takes the signal or nothing, of the object bound as `Contract`: by default
    /// the method's own class. The object is looked up, and made if need be, when the signal fires. A bound object of
    /// someone else's is skipped as a given one is.
    template <class Signal, class Contract = void, class Method, class Class>
    void On(Method Class::*method) {
        using Target = std::conditional_t<std::is_void_v<Contract>, Class, Contract>;
        AddHandler(Base::TypeIdOf<Signal>(), [this, method](const void* signal) {
            if (void* target = Reach(Base::TypeIdOf<Target>())) {
                Deliver<Signal>(*static_cast<Target*>(target), method, signal);
            }
        });
    }

    /// Routes a signal to a method of a given object. A component, or anything else that handles can refer to, is
    /// skipped once it is destroyed, and a component also while it waits in a pool; any other object must live as long
    /// as this container.
    template <class Signal, class Target, class Method>
    void On(Target& given, Method method) {
        if constexpr (std::derived_from<Target, Referable>) {
            AddHandler(Base::TypeIdOf<Signal>(), [target = Handle<Target>(given), method](const void* signal) {
                Target* alive = target.Get();
                if (!alive) return;
                if constexpr (std::is_base_of_v<Component, Target>) {
                    if (Detail::IsInPool(*alive)) return;
                }
                Deliver<Signal>(*alive, method, signal);
            });
        } else {
            AddHandler(Base::TypeIdOf<Signal>(),
                       [&given, method](const void* signal) { Deliver<Signal>(given, method, signal); });
        }
    }

    // The life cycle, in order. A fault in one object's role is logged, and the others still run.

    /// Makes the eager objects of this container, then those of its parents that do not exist yet.
    void CreateEager();

    /// Attaches the handlers routed so far to the bound `SignalBus`.
    void SubscribeHandlers();

    /// Makes the objects that have a role and initialises them. From then on, an object is initialised as it is made.
    void Initialize();

    void Tick();

    /// Detaches the handlers and runs the dispose roles, once. The objects stay until the container is destroyed.
    void Dispose();

private:
    template <class>
    friend class Binding;

    static constexpr std::size_t MostParameters = 40;

    /// Turns into whatever parameter of `Consumer` it is passed as.
    template <class Consumer>
    struct Argument {
        Container& Source;

        template <class T>
        requires(std::is_class_v<T> && !std::same_as<std::remove_cv_t<T>, Consumer>) operator T&() const {
            return *static_cast<T*>(Source.Resolve(Base::TypeIdOf<std::remove_cv_t<T>>(), Base::TypeIdOf<Consumer>()));
        }

        template <class T>
        operator T*() const {
            return static_cast<T*>(
                Source.TryResolve(Base::TypeIdOf<std::remove_cv_t<T>>(), Base::TypeIdOf<Consumer>()));
        }
    };

    struct Handler {
        Base::TypeId Signal;
        std::function<void(const void*)> Call;
    };

    /// Adds arguments until the constructor takes them.
    template <class T, class... Arguments>
    T* Construct() {
        if constexpr (requires { new T(std::declval<Arguments>()...); }) {
            return new T{Arguments{*this}...};  // Braces, so that the parameters are made from left to right.
        } else if constexpr (sizeof...(Arguments) < MostParameters) {
            return Construct<T, Arguments..., Argument<T>>();
        } else {
            static_assert(!sizeof(T), "The class is abstract, or has no public constructor that takes references");
        }
    }

    template <class T, class Result, class Class, class... Parameters>
    void CallInitialize(T& object, Result (Class::*initialize)(Parameters...)) {
        (object.*initialize)(ArgumentFor<T, Parameters>()...);
    }

    template <class Consumer, class Parameter>
    Parameter ArgumentFor() {
        static_assert(std::is_reference_v<Parameter> || std::is_pointer_v<Parameter>, "Take services by reference");
        using Contract = std::remove_cvref_t<std::remove_pointer_t<Parameter>>;
        if constexpr (std::is_pointer_v<Parameter>) {
            return static_cast<Contract*>(TryResolve(Base::TypeIdOf<Contract>(), Base::TypeIdOf<Consumer>()));
        } else {
            return *static_cast<Contract*>(Resolve(Base::TypeIdOf<Contract>(), Base::TypeIdOf<Consumer>()));
        }
    }

    template <class Signal, class Target, class Method>
    static void Deliver(Target& target, Method method, const void* signal) {
        if constexpr (requires { (target.*method)(); }) {
            (target.*method)();
        } else {
            (target.*method)(*static_cast<const Signal*>(signal));
        }
    }

    template <class T>
    static void Delete(void* object) {
        delete static_cast<T*>(object);
    }

    template <class T>
    Binding<T> Add(std::function<void*(Container&)> make, Detail::Role destroy) {
        return {*this, AddRow(Base::TypeIdOf<T>(), std::move(make), destroy)};
    }

    Detail::BindingRow& AddRow(Base::TypeId type, std::function<void*(Container&)> make, Detail::Role destroy);
    void AddHandler(Base::TypeId signal, std::function<void(const void*)> call);

    /// The binding that holds for a contract, in the container that has it.
    struct Found {
        Container* Owner = nullptr;
        Detail::BindingRow* Row = nullptr;
        void* (*Convert)(void* object) = nullptr;
    };

    /// Row is null when the contract is not bound.
    Found Find(Base::TypeId contract, Base::TypeId consumer);
    void* Resolve(Base::TypeId contract, Base::TypeId consumer);
    void* TryResolve(Base::TypeId contract, Base::TypeId consumer);
    /// The target of a route: null when it is destroyed or waits in a pool.
    void* Reach(Base::TypeId contract);
    void* ObjectOf(Detail::BindingRow& row);
    void ForEachRow(void (*visit)(Container&, Detail::BindingRow&));

    Container* _parent;
    std::vector<std::unique_ptr<Detail::BindingRow>> _rows;
    std::vector<Detail::BindingRow*> _madeInOrder;
    std::vector<Handler> _waitingHandlers;
    std::vector<Base::Subscription> _subscriptions;
    bool _running = false;
    bool _disposed = false;
};

template <class T>
T& Binding<T>::Resolve() {
    return *static_cast<T*>(_container.ObjectOf(_row));
}

}  // namespace Engine
