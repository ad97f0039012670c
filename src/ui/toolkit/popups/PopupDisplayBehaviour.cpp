/*
 * Turns a popup's state into what the player sees: one behaviour scales the object, the other asks
 * the dimmer for a backdrop. The base class listens to the popup and calls Show for Shown and Hide
 * for every other state, so hidden and dismissed popups leave the screen alike.
 */
#include "ui/toolkit/popups/PopupDisplayBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tarnwick::Popups {

namespace Tweens = Engine::Tweens;

PopupDisplayBehaviour::PopupDisplayBehaviour() {
    Follow(Object().GetComponent<Popup>().OnStateChange,
           [this](PopupState state) { state == PopupState::Shown ? Show() : Hide(); });
}

void ScalingPopupDisplayBehaviour::Show() {
    // Scaled to nothing before it becomes active, so that it does not flash at its old size.
    Transform().SetLocalScale(Engine::Vector3::Zero);
    _tween = Tweens::Scale(Transform(), Engine::Vector3::One, InDuration).SetEase(InEase).Start(*this);
    Object().SetActive(true);
}

void ScalingPopupDisplayBehaviour::Hide() {
    // The object stays active until it has shrunk. A dismissed popup's post-dismiss action waits
    // for that moment, and with it the next popup.
    _tween = Tweens::Scale(Transform(), Engine::Vector3::Zero, OutDuration)
                 .SetEase(OutEase)
                 .OnComplete([this] { Object().SetActive(false); })
                 .Start(*this);
}

void DimmingPopupDisplayBehaviour::Show() {
    _dimmer->Show(this, Transform().SiblingIndex());
}

void DimmingPopupDisplayBehaviour::Hide() {
    _dimmer->Hide(this);
}

}  // namespace Tarnwick::Popups
