/*
 * Asks `UiInput` which one is selected instead of keeping a flag here, so the two cannot disagree.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/UiInput.h"

namespace Engine {

Selectable& Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    return *this;
}

bool Selectable::IsSelected() const {
    return UiInput::Selected() == this;
}

void Selectable::Select() {
    UiInput::Select(this);
}

}  // namespace Engine
