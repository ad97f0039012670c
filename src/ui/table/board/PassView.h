#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/GameSignals.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Boards {

/// The dust that rises when a pass sweeps the pile into the waste.
class PassView : public Engine::Component {
public:
    /// The first is for one card, the second for two, and the last for any more.
    explicit PassView(std::vector<Engine::Handle<Engine::ParticleEmitter>> passParticles);
    void Initialize(const Cards::WastePace& wastePace);

    void OnMove(const GameMoveSignal<PassMove>& signal) { Play(signal.Move.ClearedPileAmount); }
    void Play(int passCardAmount);
    /// Null for no cards.
    Engine::ParticleEmitter* GetSystem(int passCardAmount) const;

private:
    void HideAll();

    std::vector<Engine::Handle<Engine::ParticleEmitter>> _passParticles;
    const Cards::WastePace* _wastePace = nullptr;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::Boards
