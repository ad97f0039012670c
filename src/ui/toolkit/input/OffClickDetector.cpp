/*
 * Runs one check a frame, from whichever update the options choose, and judges by the interface's
 * current selection rather than by the pointer's position.
 */
#include "ui/toolkit/input/OffClickDetector.h"

#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"

namespace Skerrow::Helpers::UI {

void OffClickDetector::OnUpdate() {
    if (!_options.CheckLate) Check();
}

void OffClickDetector::OnLateUpdate() {
    if (_options.CheckLate) Check();
}

void OffClickDetector::Check() {
    if (!(_options.UseMouseUp ? Engine::Input::PointerUp() : Engine::Input::PointerDown())) return;
    const Engine::Selectable* selected = Engine::UiInput::Selected();
    // Nothing selected counts as a click outside too.
    if (!selected || !selected->Transform().IsWithin(Transform())) OnOffClick.Raise();
}

}  // namespace Skerrow::Helpers::UI
