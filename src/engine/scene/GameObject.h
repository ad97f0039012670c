#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// Fills a fresh object with components and children. No hook runs until it has returned.
using Template = std::function<void(GameObject&)>;

namespace Detail {

struct InitializeProbe {
    void Initialize();
};
template <class T>
struct InitializeLookup : T, InitializeProbe {};

/// Whether the class has a member `Initialize` of any access and any number of overloads: looking it up through both
/// bases of `InitializeLookup` is then ambiguous. A final class cannot be looked into so.
template <class T>
concept DeclaresInitialize = !std::is_final_v<T> && !requires {
    &InitializeLookup<T>::Initialize;
};

/// Whether the container can call it: one public `Initialize`.
template <class T>
concept InjectableInitialize = requires {
    &T::Initialize;
};

}  // namespace Detail

/// Which objects a search looks at.
enum class Search { All, ActiveOnly };

/// A named node of a scene: a transform and any number of components.
class GameObject : public Referable {
public:
    ~GameObject();

    const std::string& Name() const { return _name; }
    GameObject& SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    GameObject& SetTag(std::string tag);

    /// A new child starts on its parent's layer.
    Engine::Layer Layer() const { return _layer; }
    GameObject& SetLayer(Engine::Layer layer);
    GameObject& SetLayerWithChildren(Engine::Layer layer);

    Engine::Scene& Scene() const { return *_scene; }
    Engine::Transform& Transform() const { return _transform; }

    /// The object's own flag; it takes part in a frame only when all its parents are active too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    GameObject& SetActive(bool active);

    /// Whether the object, or one above it, waits in a pool to be reused. Routes of the container pass its components
    /// by meanwhile, whereas an inactive object that is not in a pool still hears them. Its pool sets the flag.
    bool IsInPool() const;
    void SetInPool(bool inPool) { _inPool = inPool; }

    GameObject& AddChild(std::string name);

    /// Adds a child, lets the template fill it, injects it and runs its first hooks.
    GameObject& Instantiate(const Template& build);

    /// The object and its children go at the end of the frame.
    void Destroy();

    /// Runs the last hooks and empties all handles at once; the memory still lasts until the end of the frame.
    void DestroyNow();

    template <std::derived_from<Component> T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        const Adding adding(*this);
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        static_assert(!Detail::DeclaresInitialize<T> || Detail::InjectableInitialize<T>,
                      "The container cannot call this Initialize: make it public and give it no overloads");
        if constexpr (Detail::InjectableInitialize<T>) {
            static_cast<Component&>(component)._inject = [](Component& self, Container& container) {
                container.Inject(static_cast<T&>(self));
            };
        }
        Attach(std::move(owned));
        return component;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // T may be any base of a component. `Find...` gives null where `Get...` throws. The searches through children
    // and parents begin with the object itself.

    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* FindInChildren(Search search = Search::All) const {
        if (search == Search::ActiveOnly && !_activeInHierarchy) return nullptr;
        if (T* own = FindComponent<T>()) return own;
        for (const Engine::Transform* child : _transform.Children()) {
            if (T* match = child->Object().FindInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    T* FindInParents() const {
        if (T* own = FindComponent<T>()) return own;
        return _transform.Parent() ? _transform.Parent()->Object().FindInParents<T>() : nullptr;
    }

    /// Parents come before their children.
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::All) const {
        std::vector<T*> matches;
        CollectInChildren(matches, search);
        return matches;
    }

    template <class T>
    T& GetComponent() const {
        return Require(FindComponent<T>());
    }

    template <class T>
    T& GetInChildren() const {
        return Require(FindInChildren<T>());
    }

    template <class T>
    T& GetInParents() const {
        return Require(FindInParents<T>());
    }

    /// The first object of that name at or under this one.
    GameObject* FindObject(std::string_view name, Search search = Search::All) const;

    /// Calls `OnMessage` of each component.
    void SendMessage(std::string_view name, const std::string& text);

private:
    friend class Component;
    friend class ObjectStore;
    friend class Engine::Transform;

    /// Tells the component under construction which object it belongs to.
    class Adding {
    public:
        explicit Adding(GameObject& object);
        ~Adding();
        static GameObject& Object();

    private:
        GameObject* _outer;
    };

    GameObject(Engine::Scene& scene, Engine::Transform* parent, std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& matches, Search search) const {
        if (search == Search::ActiveOnly && !_activeInHierarchy) return;
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const Engine::Transform* child : _transform.Children()) child->Object().CollectInChildren(matches, search);
    }

    template <class T>
    T& Require(T* component) const {
        if (!component) ThrowMissing(Base::TypeName<T>());
        return *component;
    }

    [[noreturn]] void ThrowMissing(std::string_view typeName) const;
    void Attach(std::unique_ptr<Component> component);
    void AfterParentChange(Keeping kept);
    void MoveToScene(Engine::Scene& scene);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    Engine::Scene* _scene;
    mutable Engine::Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    Engine::Layer _layer = Engine::Layer::Default;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _retired = false;
    bool _inPool = false;
};

}  // namespace Engine
