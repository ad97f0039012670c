#pragma once

#include <string_view>

#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Items {

/// The animated icon of an item that the player has gained.
class ItemGainedView : public Engine::Component {
public:
    static constexpr std::string_view GainTrigger = "Play";

    /// Uses the animator that is already on its object.
    ItemGainedView();

    Engine::Animator& Animator() const { return _animator; }

    void Play();
    void Hide();

private:
    Engine::Animator& _animator;
};

}  // namespace Skerrow::Game::Views::Items
