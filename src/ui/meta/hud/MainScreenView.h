#pragma once

#include "engine/scene/Component.h"

namespace Skerrow::Game::Views {

/// The root of the main screen's HUD.
class MainScreenView : public Engine::Component {
public:
    /// The root stays as it is in every state: each bar under it comes and goes by its own rule.
    void OnMainScreenStateChange() {}
};

}  // namespace Skerrow::Game::Views
