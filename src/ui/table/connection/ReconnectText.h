#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/model/signals/ConnectionSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

/// The label that shows while the game tries to connect.
class ReconnectText : public Engine::Component {
public:
    explicit ReconnectText(Engine::Handle<Engine::Text> text);

    void Initialize();

    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

    /// Shown in place of the usual text, unless it is empty.
    std::string OverrideText;

private:
    Engine::Handle<Engine::Text> _text;
};

}  // namespace Skerrow::Game::Views::Screens
