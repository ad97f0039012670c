/*
 * Keeps an on/off state and shows it as a sliding handle: a click flips the state, the change
 * raises OnToggle, and that redraws the switch.
 */
#include "ui/toolkit/widgets/Toggles.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Skerrow::Helpers::UI {

void GenericToggle::SetState(bool state) {
    if (std::exchange(_state, state) != state) OnToggle.Raise(state);
}

MechanicalToggle::MechanicalToggle(Look look) : _look(std::move(look)) {}

void MechanicalToggle::OnStart() {
    Follow(OnToggle, [this] { Refresh(); });
    Follow(Object().GetComponent<Engine::Button>().OnClick, [this] { Toggle(); });
    Refresh();
    // The first draw is no change to watch, so its slide is finished at once.
    _tween.Complete();
}

void MechanicalToggle::Refresh() {
    const ViewParams& params = State() ? _look.OnParams : _look.OffParams;
    _look.Handle->SetSprite(params.Sprite);
    if (_look.Text) _look.Text->SetText(params.Text);

    // An extent of 20 puts the handle at -20 for off and 20 for on.
    const float x = State() ? _look.HandleExtent : -_look.HandleExtent;
    _tween =
        Engine::Tweens::MoveAnchored(_look.Handle->RectTransform(), Engine::Axis::X, x, AnimationDuration).Start(*this);
}

}  // namespace Skerrow::Helpers::UI
