/*
 * Builds the tree of objects and carries changes of activity, scene and parent down through it.
 * Each object caches whether it and all its parents are active; RefreshActivity updates that cache
 * for a branch and then refreshes the components it touched. Creation, destruction and the
 * admission of components are handed to the current ObjectStore.
 */
#include "engine/scene/GameObject.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "engine/host/Console.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

GameObject* objectBeingAddedTo = nullptr;

}  // namespace

// The previous object is remembered because a component's constructor may itself add components,
// perhaps to another object. The destructor puts it back, also when the constructor throws.
GameObject::Adding::Adding(GameObject& object) : _outer(std::exchange(objectBeingAddedTo, &object)) {}

GameObject::Adding::~Adding() {
    objectBeingAddedTo = _outer;
}

GameObject& GameObject::Adding::Object() {
    // Reached when a component is constructed directly, since only AddComponent sets the object.
    if (!objectBeingAddedTo) throw Base::InvalidOperationException("A component is made by GameObject::AddComponent");
    return *objectBeingAddedTo;
}

GameObject::GameObject(Engine::Scene& scene, Engine::Transform* parent, std::string name)
    : _name(std::move(name)), _scene(&scene) {
    if (parent) {
        _layer = parent->Object()._layer;
        // A new object's own flag is true, so its cached activity equals its parent's. A root
        // keeps the default, which is active.
        _activeInHierarchy = parent->Object()._activeInHierarchy;
    }
    _transform._parent = parent;
    _transform.Siblings().push_back(&_transform);
}

GameObject::~GameObject() = default;

GameObject& GameObject::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

GameObject& GameObject::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

GameObject& GameObject::SetLayer(Engine::Layer layer) {
    _layer = layer;
    return *this;
}

GameObject& GameObject::SetLayerWithChildren(Engine::Layer layer) {
    for (const Engine::Transform* child : _transform.Children()) child->Object().SetLayerWithChildren(layer);
    return SetLayer(layer);
}

bool GameObject::IsInPool() const {
    if (_inPool) return true;
    const Engine::Transform* parent = _transform.Parent();
    return parent && parent->Object().IsInPool();
}

bool Detail::IsInPool(const Component& component) {
    return component.Object().IsInPool();
}

GameObject& GameObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActivity();
    return *this;
}

GameObject& GameObject::AddChild(std::string name) {
    return ObjectStore::Current().Create(*_scene, &_transform, std::move(name));
}

GameObject& GameObject::Instantiate(const Template& build) {
    return _scene->Instantiate(build, &_transform);
}

void GameObject::Destroy() {
    ObjectStore::Current().DestroyLater(*this);
}

void GameObject::DestroyNow() {
    ObjectStore::Current().DestroyNow(*this);
}

GameObject* GameObject::FindObject(std::string_view name, Search search) const {
    // Children of an inactive object are inactive too, so the whole branch can be left out.
    if (search == Search::ActiveOnly && !_activeInHierarchy) return nullptr;
    if (_name == name) return &_transform.Object();
    for (const Engine::Transform* child : _transform.Children()) {
        if (GameObject* match = child->Object().FindObject(name, search)) return match;
    }
    return nullptr;
}

void GameObject::SendMessage(std::string_view name, const std::string& text) {
    // By index, here and below, because a hook may add components.
    for (size_t i = 0; i < _components.size(); ++i) LogFaults([&] { _components[i]->OnMessage(name, text); });
}

void GameObject::AfterParentChange(Keeping kept) {
    // The scene is switched before the hooks, so they already see the new one. An object that
    // becomes a root keeps the scene it had.
    if (_transform.Parent()) MoveToScene(_transform.Parent()->Object().Scene());
    for (size_t i = 0; i < _components.size(); ++i) LogFaults([&] { _components[i]->OnParentChanged(kept); });
    // The new parent may differ in activity from the old one, which can switch this branch on or
    // off.
    RefreshActivity();
}

void GameObject::ThrowMissing(std::string_view typeName) const {
    throw Base::InvalidOperationException(Base::Format("No {0} was found from the object \"{1}\"", typeName, _name));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The object owns the component before the store hears of it.
    ObjectStore::Current().Admit(*_components.emplace_back(std::move(component)));
}

void GameObject::MoveToScene(Engine::Scene& scene) {
    // Stops at an object that is already in the scene, taking its children to be there as well.
    if (std::exchange(_scene, &scene) == &scene) return;
    for (const Engine::Transform* child : _transform.Children()) child->Object().MoveToScene(scene);
}

void GameObject::RefreshActivity() {
    ObjectStore::Current().NoteChange();

    // All flags are set before the first hook, which may change the hierarchy.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (!_activeInHierarchy) {
        // Routines of the whole branch stop before the first OnDisable runs, including those of
        // disabled components, for which Refresh would call no such hook.
        for (Component* component : affected) component->StopRoutines();
    }
    for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const Engine::Transform* parent = _transform.Parent();
    const bool active = _active && (!parent || parent->Object()._activeInHierarchy);
    // What lies below depends on this flag, so an unchanged one ends the descent. If a parent is
    // switched on above a child whose own flag is false, the child stays inactive and its branch
    // is not visited.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    // Parents are collected before their children, and the hooks then run in that order.
    for (const auto& component : _components) affected.push_back(component.get());
    for (const Engine::Transform* child : _transform.Children()) child->Object().SpreadActivity(affected);
}

}  // namespace Engine
