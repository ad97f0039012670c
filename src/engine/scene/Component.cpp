/*
 * Turns a component's flags into hook calls. Whoever changes a flag, here or in GameObject, calls
 * Refresh, which compares the new state with the one last announced and runs only the hooks for
 * the difference.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/host/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"

namespace Engine {

Component::Component() : _object(GameObject::Adding::Object()), _transform(_object.Transform()) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    ObjectStore::Current().NoteChange();
    Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _object._activeInHierarchy && !_object._retired;
}

void Component::StopRoutines() {
    // The list is emptied first, so the loop walks a copy that stopping a routine cannot alter.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Refresh() {
    if (_dormant) return;
    // The exchange comes last in the condition, so an inactive object leaves the flag unset and
    // OnCreate still runs later.
    if (_object._activeInHierarchy && !_object._retired && !std::exchange(_created, true)) {
        LogFaults([this] { OnCreate(); });
    }

    // Read only now, since the hook may have switched the object off again.
    const bool running = IsActiveAndEnabled();
    if (std::exchange(_running, running) == running) return;
    if (running) ObjectStore::Current().Enlist(*this);
    LogFaults([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(_created, false)) LogFaults([this] { OnDestroy(); });
}

}  // namespace Engine
