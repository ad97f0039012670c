/*
 * Passes clicks of the button on the same object to the signal bus, each with the type given at
 * construction.
 */
#include "ui/toolkit/widgets/ButtonInformer.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Skerrow::Game::Views::UI::General {

void ButtonInformer::Initialize(Engine::SignalBus& signalBus) {
    Follow(Object().GetComponent<Engine::Button>().OnClick,
           [this, &signalBus] { signalBus.Fire(ButtonClickedSignal{_type}); });
}

}  // namespace Skerrow::Game::Views::UI::General
