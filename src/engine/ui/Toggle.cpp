/*
 * Keeps state, mark and event in step: a click goes through `SetOn`, which raises the event only
 * when the value changes.
 */
#include "engine/ui/Toggle.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace Engine {

Toggle::Toggle(Handle<GameObject> mark) : _mark(std::move(mark)) {
    SetOnSilently(false);
    Follow(OnClick, [this] { SetOn(!_on); });
}

Toggle& Toggle::SetOn(bool on) {
    if (on != _on) SetOnSilently(on).OnValueChanged.Raise(on);
    return *this;
}

Toggle& Toggle::SetOnSilently(bool on) {
    _on = on;
    if (_mark) _mark->SetActive(on);
    return *this;
}

}  // namespace Engine
