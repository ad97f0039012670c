#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

/// Walks over a tree of engine objects, depth first and parents before their children.
namespace Korvane::Core::EngineUtil::EngineObjectUtil {

inline void RecurseEngineObjects(Engine::GameObject& object, const std::function<void(Engine::GameObject&)>& action) {
    action(object);
    // By index, since the action may add children.
    for (std::size_t i = 0; i < object.Transform().Children().size(); ++i) {
        RecurseEngineObjects(object.Transform().Children()[i]->Object(), action);
    }
}

template <class T>
void CollectChildComponents(const Engine::Transform& transform, std::vector<T*>& components) {
    for (T* component : transform.Object().FindAllInChildren<T>()) components.push_back(component);
}

}  // namespace Korvane::Core::EngineUtil::EngineObjectUtil
