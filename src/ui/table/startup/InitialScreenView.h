#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

/// Asks a new player for a name before the first connection.
class InitialScreenView : public Engine::Component {
public:
    InitialScreenView(Engine::Handle<Engine::InputField> inputField, Engine::Handle<Engine::Button> confirmButton);

    void Initialize(MyUserData& userData, Engine::SignalBus& signalBus);

private:
    Engine::Handle<Engine::InputField> _inputField;
    Engine::Handle<Engine::Button> _confirmButton;
};

}  // namespace Skerrow::Game::Views::Screens
