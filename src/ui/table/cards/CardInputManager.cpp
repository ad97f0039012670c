/*
 * Turns a press and release on the same card into a click signal. Tick polls the pointer: a press
 * stores the card and the time, and the release casts a second ray and fires only if the press was
 * short, the card is the same and no UI element is in the way.
 */
#include "ui/table/cards/CardInputManager.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "engine/host/FrameClock.h"
#include "engine/input/Input.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/utilities/UIUtils.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Cards {

using namespace InputConstants;
using Engine::Input;

CardView* RaycastForCard(const Engine::Camera& camera, float maxDistance) {
    const auto hit = Engine::Raycast(camera.ScreenRay(Input::PointerPosition()), CardsLayerMask(), maxDistance);
    return hit ? hit->Collider->Object().FindComponent<CardView>() : nullptr;
}

void CardInputManager::Tick() {
    if (Input::PointerDown()) {
        // A button or panel over the card takes the press, even if it is gone by the release.
        _currentCardView = UIUtils::IsTouchOverUiElement() ? nullptr : RaycastForCard(_camera, MaxTapDistance);
        _keyDownTime = Engine::Time().Now();
    } else if (Input::PointerUp()) {
        // The stored card is cleared whatever the outcome, so a later release can't reuse it.
        CardView* pressed = std::exchange(_currentCardView, nullptr);
        const bool wasShort = Engine::Time().Now() - _keyDownTime < CardClickTimeThreshold;
        // The cheap checks come first, so the second ray is cast only for a short press that began
        // on a card. It rejects a pointer that has slid off to another one.
        if (pressed && wasShort && pressed == RaycastForCard(_camera, MaxTapDistance) &&
            !UIUtils::IsTouchOverUiElement()) {
            _signalBus.Fire(CardViewClickedSignal{*pressed});
        }
    }
}

}  // namespace Skerrow::Game::Views::Cards
