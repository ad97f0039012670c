#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Container;
class GameObject;

/// A piece of an object's behaviour or look, made by `GameObject::AddComponent`.
///
/// Its constructor can already use the object. A public `Initialize(...)` is then called with its arguments from the
/// scene's container, and after that the hooks run; an argument that the container lacks fails the scene's load, and
/// an `Initialize` that it cannot call (private, or overloaded) does not compile. What a hook throws is logged.
class Component : public Referable {
public:
    virtual ~Component();

    GameObject& Object() const { return _object; }
    Engine::Transform& Transform() const { return _transform; }

    /// A disabled component gets no start and no updates; its routines and tweens go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Also happens whenever the object becomes inactive.
    void StopRoutines();

protected:
    Component();

    /// Once, when the object is first active.
    virtual void OnCreate() {}
    /// Whenever the component becomes, or stops being, active and enabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Only if `OnCreate` ran. Whatever dies together with this object is still there.
    virtual void OnDestroy() {}

    /// After the object itself got another parent, whether it is active or not.
    virtual void OnParentChanged(Keeping /*kept*/) {}
    /// A text sent to the object by `World::SendMessage`.
    virtual void OnMessage(std::string_view /*name*/, const std::string& /*text*/) {}

    /// Whether `OnStart` waits for the other components that start at the same time.
    virtual bool StartsLast() const { return false; }

private:
    friend class GameObject;
    friend class ObjectStore;
    friend class Routine;

    // Each frame. The defaults take the component off the list, which is why an override cannot call them.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }

    /// Runs the hooks that the present flags call for.
    void Refresh();
    void Retire();

    GameObject& _object;
    Engine::Transform& _transform;
    void (*_inject)(Component&, Container&) = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _dormant = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

}  // namespace Engine
