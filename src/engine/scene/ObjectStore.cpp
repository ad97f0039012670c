/*
 * Carries components from creation to release. Admit parks a new component in the open batch, or
 * injects and wakes it at once; Enlist puts it on the list that RunStarts, RunUpdates and
 * RunLateUpdates walk. Destruction has two stages: Retire marks objects and runs their last hooks,
 * then Remove cuts their ties, ends the existence that handles test and unlinks the root. Sweep
 * completes both for doomed roots before it releases the memory, so hooks never meet a freed
 * object.
 */
#include "engine/scene/ObjectStore.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "engine/host/Console.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Appends after the recursion, so A with children B and C yields B, C, A; hooks that follow this
// order reach leaves before their parents.
void CollectChildrenFirst(std::span<Transform* const> roots, std::vector<GameObject*>& objects) {
    for (const Transform* root : roots) {
        CollectChildrenFirst(root->Children(), objects);
        objects.push_back(&root->Object());
    }
}

std::vector<GameObject*> ObjectsUnder(std::span<Transform* const> roots) {
    std::vector<GameObject*> objects;
    CollectChildrenFirst(roots, objects);
    return objects;
}

std::vector<Component*> ComponentsOf(const std::vector<GameObject*>& objects) {
    std::vector<Component*> components;
    for (const GameObject* object : objects) {
        for (const auto& component : object->Components()) components.push_back(component.get());
    }
    return components;
}

// The vector is a temporary that the callers pass on as a span, so it may be used only within the
// same expression.
std::vector<Transform*> Only(const GameObject& root) {
    return {&root.Transform()};
}

}  // namespace

ObjectStore::Batch::Batch() {
    Current()._openBatch = this;
}

void ObjectStore::Batch::Close() {
    // Runs again from the destructor after Inject, so it must leave alone a batch that was opened
    // in between.
    if (Current()._openBatch == this) Current()._openBatch = nullptr;
}

void ObjectStore::Batch::Inject(std::span<Transform* const> roots) {
    // Closed first, so that a component added during injection is admitted on its own and does not
    // lengthen the list being walked below.
    Close();
    for (Component* component : ComponentsOf(ObjectsUnder(roots))) ObjectStore::Inject(*component);

    // Those that were added to objects elsewhere.
    for (Component* component : _components) ObjectStore::Inject(*component);
}

void ObjectStore::Batch::Wake() {
    // All are roused before the first Refresh, so that code it runs finds no other component of
    // the batch still dormant.
    for (Component* component : _components) component->_dormant = false;
    for (Component* component : _components) component->Refresh();
}

ObjectStore& ObjectStore::Current() {
    return World::Current().Objects();
}

GameObject& ObjectStore::Create(Scene& scene, Transform* parent, std::string name) {
    NoteChange();
    return *_objects.emplace_back(new GameObject(scene, parent, std::move(name)));
}

void ObjectStore::Admit(Component& component) {
    NoteChange();
    if (_openBatch) {
        _openBatch->_components.push_back(&component);
        return;
    }
    Inject(component);
    component._dormant = false;
    component.Refresh();
}

// A missing binding is a fault of the installer: it fails the load, rather than leave the component without its
// services.
void ObjectStore::Inject(Component& component) {
    // Taking the injector out makes injection happen at most once, though a component may turn up
    // both in the hierarchy and in the batch's own list.
    const auto inject = std::exchange(component._inject, nullptr);
    const GameObject& object = component.Object();
    if (!inject || object._retired) return;
    try {
        inject(component, object.Scene().Container());
    } catch (const BindingException& error) {
        throw BindingException(Base::Format("The object \"{0}\" cannot be injected: {1}", object.Name(), error.what()));
    }
}

void ObjectStore::Enlist(Component& component) {
    // A component that is re-enabled after its start raises no new round of starts, and the flag
    // on the component keeps it from being listed twice.
    _startsWaiting |= !component._started;
    if (!std::exchange(component._listed, true)) _listed.push_back(&component);
}

void ObjectStore::RunStarts() {
    // Components that start last wait until a round of ordinary starts enlists nothing unstarted.
    // If an OnStart enables another new component, the flag is set again, and the ordinary round
    // is repeated before any last one.
    while (std::exchange(_startsWaiting, false)) {
        Start(false);
        if (!_startsWaiting) Start(true);
    }
}

// The list is walked by index, because a hook may lengthen it.

void ObjectStore::Start(bool last) {
    for (size_t i = 0; i < _listed.size(); ++i) {
        Component& component = *_listed[i];
        if (!component._running || component._started || component.StartsLast() != last) continue;
        // Set before the hook, so a start that throws is logged and not tried again.
        component._started = true;
        LogFaults([&] { component.OnStart(); });
    }
}

void ObjectStore::RunUpdates() {
    for (size_t i = 0; i < _listed.size(); ++i) {
        Component& component = *_listed[i];
        if (component._running && component._started && component._updates) LogFaults([&] { component.OnUpdate(); });
    }
}

void ObjectStore::RunLateUpdates() {
    for (size_t i = 0; i < _listed.size(); ++i) {
        Component& component = *_listed[i];
        if (component._running && component._started && component._lateUpdates) {
            LogFaults([&] { component.OnLateUpdate(); });
        }
    }
}

void ObjectStore::DestroyLater(GameObject& root) {
    if (!root._retired) _doomed.push_back(&root);
}

void ObjectStore::DestroyAll(std::span<Transform* const> roots) {
    // Unlike DestroyLater, this lists retired roots too, so that Sweep still removes and frees
    // them.
    for (const Transform* root : roots) _doomed.push_back(&root->Object());
}

void ObjectStore::DestroyNow(GameObject& root) {
    // An object that is retired already is in the middle of its hooks, or past them.
    if (root._retired) return;
    while (Retire(Only(root))) continue;
    // The object leaves the hierarchy at once, but its memory stays until Sweep finds it among the
    // doomed.
    Remove(root);
    _doomed.push_back(&root);
}

bool ObjectStore::Retire(std::span<Transform* const> roots) {
    std::vector<GameObject*> objects = ObjectsUnder(roots);
    // Marks and filters in one step: objects retired earlier drop out, and the rest are marked
    // before any hook runs, so a hook that destroys one of them again has no effect.
    std::erase_if(objects, [](GameObject* object) { return std::exchange(object->_retired, true); });

    const std::vector<Component*> components = ComponentsOf(objects);
    // Each pass covers all components before the next begins, so no component is retired while
    // another still has routines to stop or a Refresh to come.
    for (Component* component : components) component->StopRoutines();
    for (Component* component : components) component->Refresh();
    for (Component* component : components) component->Retire();
    // True tells the caller to look again, since the hooks may have put fresh objects under these
    // roots.
    return !objects.empty();
}

void ObjectStore::CutTies(std::span<Transform* const> roots) {
    const std::vector<GameObject*> objects = ObjectsUnder(roots);
    for (Component* component : ComponentsOf(objects)) component->CutTies();
    for (GameObject* object : objects) object->CutTies();
}

void ObjectStore::Remove(GameObject& root) {
    NoteChange();
    CutTies(Only(root));
    const std::vector<GameObject*> objects = ObjectsUnder(Only(root));
    for (Component* component : ComponentsOf(objects)) component->EndExistence();
    for (GameObject* object : objects) object->EndExistence();

    // Must come before the parent is cleared, because Siblings picks its list by the parent.
    std::erase(root._transform.Siblings(), &root._transform);
    root._transform._parent = nullptr;
}

void ObjectStore::Sweep() {
    // Hooks may doom more objects, or put new ones under the doomed.
    for (bool hooksRan = !_doomed.empty(); std::exchange(hooksRan, false);) {
        // Walked by index, as hooks may append. Passes repeat until one retires nothing, so a root
        // that is listed twice costs only an empty pass.
        for (size_t i = 0; i < _doomed.size(); ++i) hooksRan |= Retire(Only(*_doomed[i]));
    }

    // Drops components that have started and have no updates, or are not running. Clearing their
    // flag lets Enlist add them again.
    std::erase_if(_listed, [](Component* component) {
        const bool needsCalls = !component->_started || component->_updates || component->_lateUpdates;
        component->_listed = component->_running && needsCalls;
        return !component->_listed;
    });

    if (_doomed.empty()) return;
    // The list is emptied before the first removal, so anything doomed from here on waits for the
    // next sweep.
    for (GameObject* root : std::exchange(_doomed, {})) Remove(*root);
    FreeRetired();
}

void ObjectStore::FreeRetired() {
    std::vector<std::unique_ptr<GameObject>> dying;
    for (auto& object : _objects) {
        // Ended existence is the test, not retirement: only Remove ends it, after the hooks are
        // done.
        if (!object->Existence().IsAlive()) dying.push_back(std::move(object));
    }
    std::erase(_objects, nullptr);

    // Components go first, the newest first, so that their destructors still find what they were built on.
    std::ranges::reverse(dying);
    for (const auto& object : dying) {
        // Each component leaves the object's list before it is destroyed, so its destructor does
        // not find itself there.
        while (!object->_components.empty()) {
            const std::unique_ptr<Component> component = std::move(object->_components.back());
            object->_components.pop_back();
        }
    }
}

}  // namespace Engine
