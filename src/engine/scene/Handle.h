#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

#include "base/Owner.h"
#include "base/TypeName.h"

namespace Engine {

/// An owner that handles can refer to.
class Referable : public Base::Owner {
public:
    /// Ends only when the thing is destroyed, whereas `GetLifetime` also ends with each `CutTies`.
    Base::Lifetime Existence() const { return Base::Lifetime(_existence); }

protected:
    void EndExistence() { _existence.reset(); }

private:
    std::shared_ptr<void> _existence = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);

/// Refers to an object, transform or component without keeping it; it reads as empty once that is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : _target(&target), _lifetime(target.Existence()) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : _target(other.Get()), _lifetime(other._lifetime) {}

    /// Null when empty.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Both throw when the handle is empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle(Base::TypeName<T>());
        return *target;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    Base::Lifetime _lifetime;
};

}  // namespace Engine
