/*
 * Brings panels in and out along with an optional dimmer. Initialize comes first: it supplies the
 * dimmer, and for the standard panel the signal bus, that Show and Hide rely on, and it
 * deactivates the object. The standard panel leaves the animation to its scaling base class, set
 * up by its constructor, and then fires a signal; the drop notification moves its own rectangle
 * along y with a tween that it keeps.
 */
#include "ui/toolkit/popups/SkerrowPopupDisplayBehaviours.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/signals/UiSignals.h"
#include "ui/toolkit/layout/CanvasUtilities.h"

namespace Skerrow::Game::Views::UI::General {
namespace {

namespace Tweens = Engine::Tweens;

constexpr Engine::Easing Spring = Engine::Easing::OutElastic(1, 1);
constexpr float DropDuration = 1;
constexpr float LiftDuration = 0.4f;

}  // namespace

StandardSkerrowPopupDisplayBehaviour::StandardSkerrowPopupDisplayBehaviour(bool skipDimmer) : _skipDimmer(skipDimmer) {
    InDuration = ShowDuration;
    InEase = Spring;
    OutDuration = HideDuration;
    OutEase = Engine::Ease::OutQuad;
}

void StandardSkerrowPopupDisplayBehaviour::Initialize(Dimmer& dimmer, Engine::SignalBus& signalBus) {
    _dimmer = dimmer;
    _signalBus = &signalBus;
    Object().SetActive(false);
}

void StandardSkerrowPopupDisplayBehaviour::Show() {
    if (!_skipDimmer) _dimmer->Show(this, Dimmer::StayInPlace);
    ScalingPopupDisplayBehaviour::Show();
    // Fired after the base call, so listeners hear of it once the showing has been set going.
    _signalBus->Fire(StandardPanelShowHideSignal{.Show = true});
}

void StandardSkerrowPopupDisplayBehaviour::Hide() {
    if (!_skipDimmer) _dimmer->Hide(this);
    ScalingPopupDisplayBehaviour::Hide();
    _signalBus->Fire(StandardPanelShowHideSignal{.Show = false});
}

SkerrowDropNotificationPopupDisplayBehaviour::SkerrowDropNotificationPopupDisplayBehaviour(bool skipDimmer)
    : _skipDimmer(skipDimmer), _rectTransform(Engine::RectTransform::Of(Object())) {}

void SkerrowDropNotificationPopupDisplayBehaviour::Initialize(Dimmer& dimmer) {
    _dimmer = dimmer;
    Object().SetActive(false);
}

void SkerrowDropNotificationPopupDisplayBehaviour::Show() {
    if (!_skipDimmer) _dimmer->Show(this, Dimmer::StayInPlace);
    // Each drop starts one panel height up, wherever an earlier lift has got to. A panel 200 high
    // starts at 200 and, with a notch of 40, comes to rest at -40.
    RectTransformUtils::SetAnchorPosY(_rectTransform, _rectTransform.Height());
    _tween = Tweens::MoveAnchored(_rectTransform, Engine::Axis::Y, -NotchUtils::GetNotchHeight(Object()), DropDuration)
                 .SetEase(Spring)
                 .Start(*this);
    Object().SetActive(true);
}

void SkerrowDropNotificationPopupDisplayBehaviour::Hide() {
    if (!_skipDimmer) _dimmer->Hide(this);
    // The object stays active during the lift, or the movement would not be seen; the callback
    // deactivates it at the end.
    _tween = Tweens::MoveAnchored(_rectTransform, Engine::Axis::Y, _rectTransform.Height(), LiftDuration)
                 .OnComplete([this] { Object().SetActive(false); })
                 .Start(*this);
}

}  // namespace Skerrow::Game::Views::UI::General
