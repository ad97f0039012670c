/*
 * Adds, builds and finds the objects of a scene. Instantiate runs in a fixed order: the template
 * fills the object, the batch is injected, and only then are its components woken.
 */
#include "engine/scene/Scene.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/scene/ObjectStore.h"

namespace Engine {

Scene::Scene(std::string name, std::unique_ptr<Engine::Container> container)
    : _name(std::move(name)), _container(std::move(container)) {}

Scene::~Scene() = default;

GameObject& Scene::AddObject(std::string name) {
    return ObjectStore::Current().Create(*this, nullptr, std::move(name));
}

GameObject& Scene::Instantiate(const Template& build, Transform* parent) {
    std::optional<ObjectStore::Batch> batch;
    // Only the outermost call owns a batch; nested ones leave injecting and waking to it.
    if (!ObjectStore::Current().HasOpenBatch()) batch.emplace();

    GameObject& object = parent ? parent->Object().AddChild("Object") : AddObject("Object");
    try {
        build(object);
        if (batch) batch->Inject(std::array{&object.Transform()});
    } catch (...) {
        // Reached when the template or the injection throws, so no half-built object stays in the
        // scene.
        object.DestroyNow();
        throw;
    }

    if (batch) batch->Wake();
    return object;
}

GameObject* Scene::FindObject(std::string_view name, Search search) const {
    for (const Transform* root : _roots) {
        if (GameObject* match = root->Object().FindObject(name, search)) return match;
    }
    return nullptr;
}

}  // namespace Engine
