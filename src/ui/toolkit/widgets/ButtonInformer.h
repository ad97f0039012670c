#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/UiSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::General {

/// Reports the clicks of the button on its object, so that they can be heard.
class ButtonInformer : public Engine::Component {
public:
    explicit ButtonInformer(ButtonType type = ButtonType::Standard) : _type(type) {}

    void Initialize(Engine::SignalBus& signalBus);

private:
    ButtonType _type;
};

}  // namespace Skerrow::Game::Views::UI::General
