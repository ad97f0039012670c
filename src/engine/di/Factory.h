#pragma once

#include <utility>

#include "engine/scene/Scene.h"

namespace Engine {

/// Makes objects from a template that puts an `Item` component on their root, and keeps none of them.
template <class Item>
class Factory {
public:
    /// Without a parent, the objects go to the top of the scene.
    Factory(Scene& scene, Template build, Handle<Transform> parent = {})
        : _scene(scene), _build(std::move(build)), _parent(std::move(parent)) {}

    Item& Create() const { return Make(_build); }

    /// The item is injected, but its hooks wait for its first activation.
    Item& CreateInactive() const {
        return Make([this](GameObject& object) {
            _build(object);
            object.SetActive(false);
        });
    }

    /// Puts an object back where this factory makes them.
    void PutBack(Transform& made) const {
        if (_parent) {
            made.SetParent(*_parent, Keeping::Local);
        } else {
            made.MoveToSceneRoot(Keeping::Local);
        }
    }

private:
    Item& Make(const Template& build) const {
        GameObject& object = _scene.Instantiate(build, _parent.Get());
        return object.GetComponent<Item>();
    }

    Scene& _scene;
    Template _build;
    Handle<Transform> _parent;
};

template <class Item>
void BindFactory(Scene& scene, Template build, Handle<Transform> parent = {}) {
    scene.Container().BindValue(Factory<Item>(scene, std::move(build), std::move(parent)));
}

}  // namespace Engine
