#pragma once

#include "engine/scene/World.h"

namespace Tessorix {

/// The base of a component that exists once and survives its scene. `T` is the derived class.
template <class T>
class SceneBehaviourSingleton : public Engine::Component {
public:
    /// Null while there is none.
    static T* Instance() { return _instance; }

protected:
    /// A second one destroys its own object.
    void OnCreate() override {
        if (_instance) return Object().Destroy();
        _instance = static_cast<T*>(this);
        Transform().SetParent(Engine::World::Current().PersistentScene().AddObject(Object().Name()).Transform());
    }

    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace Tessorix
