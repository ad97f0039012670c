#pragma once

#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views::UI {

/// The endless breathing by which a control asks to be pressed.
inline Engine::Tween ControlPulse(Engine::Transform& control) {
    return Engine::Tweens::Scale(control, Engine::Vector3::One * 1.05f, 0.5f).LoopForever(Engine::LoopType::Yoyo);
}

}  // namespace Skerrow::Game::Views::UI
