#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Factory.h"

namespace Engine {

/// Keeps objects of one template for reuse, and makes more when all are out.
///
/// An idle item is inactive and marked as in the pool, so that routes pass it by. An item that has `OnDespawned()` is
/// told when it comes back.
template <class Item>
class Pool {
public:
    Pool(Factory<Item> factory, int initialSize) : _factory(std::move(factory)), _stillToMake(initialSize) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// Makes the initial items, if that has not happened yet.
    void Initialize() {
        for (int count = std::exchange(_stillToMake, 0); count > 0; --count) Grow();
    }

    /// Takes an item out and activates it.
    Item& Spawn() {
        Initialize();
        ForgetDestroyed();
        if (_idle.empty()) Grow();
        Item& item = *_active.emplace_back(std::move(_idle.back()));
        _idle.pop_back();
        item.Object().SetInPool(false);
        item.Object().SetActive(true);
        return item;
    }

    /// Deactivates the item and puts it back under its original parent. One that is not out is left alone.
    void Despawn(Item& item) {
        if (std::erase(_active, Handle<Item>(item)) == 0) return;
        if constexpr (requires { item.OnDespawned(); }) item.OnDespawned();
        item.Object().SetActive(false);
        item.Object().SetInPool(true);
        _factory.PutBack(item.Transform());
        _idle.emplace_back(item);
    }

    std::vector<Handle<Item>> IdleItems() {
        Initialize();
        ForgetDestroyed();
        return _idle;
    }

    int ActiveCount() const {
        return static_cast<int>(std::ranges::count_if(_active, [](const Handle<Item>& item) { return bool(item); }));
    }

private:
    void Grow() {
        Item& item = _factory.CreateInactive();
        item.Object().SetInPool(true);
        _idle.emplace_back(item);
    }

    /// An item dies with whatever it was put under.
    void ForgetDestroyed() {
        std::erase(_idle, nullptr);
        std::erase(_active, nullptr);
    }

    Factory<Item> _factory;
    int _stillToMake;
    std::vector<Handle<Item>> _idle;
    std::vector<Handle<Item>> _active;
};

/// Binds a `Pool<Item>`, which is filled when the container starts or on first use. Its items may ask for it.
template <class Item>
void BindPool(Scene& scene, int initialSize, Template build, Handle<Transform> parent = {}) {
    const auto make = [factory = Factory<Item>(scene, std::move(build), std::move(parent)), initialSize](Container&) {
        return std::make_unique<Pool<Item>>(factory, initialSize);
    };
    scene.Container().BindWith<Pool<Item>>(make).WithRoles();
}

}  // namespace Engine
