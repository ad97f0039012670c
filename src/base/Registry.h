#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Base {

template <class Signature>
class Registry;

/// Factories that are found by name. It is safe from any thread.
template <class Product, class... Args>
class Registry<Product(Args...)> {
public:
    using Factory = std::function<Product(Args...)>;

    /// Replaces any factory of that name.
    void Register(std::string name, Factory factory) {
        std::lock_guard lock(_mutex);
        std::swap(_factories[std::move(name)], factory);
    }

    void Unregister(std::string name) { Register(std::move(name), nullptr); }

    /// Empty if the name is unknown.
    Factory Find(std::string_view name) const {
        std::lock_guard lock(_mutex);
        const auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second;
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace Base
