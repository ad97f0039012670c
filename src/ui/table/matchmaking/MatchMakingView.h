/*
 * Declares a view that keeps one looping tween on a magnifier while its object is enabled, along
 * with the measures of the ring it follows.
 */
#pragma once

#include "engine/maths/Scalar.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::MatchMaking {

/// The magnifying glass that wanders over the loading screen while an opponent, or an opponent's island, is sought.
class MatchMakingView : public Engine::Component {
public:
    static constexpr int PathPointAmount = 8;
    // The angle between neighbouring points in radians: a full circle over 8, about 0.785. It
    // follows the number of points, so changing that still gives one round.
    static constexpr float Step = 2 * Engine::Pi / PathPointAmount;
    static constexpr float MinRadius = 50;
    static constexpr float MaxRadius = 100;
    static constexpr float LoopDuration = 5;

    MatchMakingView(Engine::Handle<Engine::RectTransform> magnifier, Engine::Handle<Engine::Text> text);

    void Initialize(LoadingData& loadingData);

    void OnMatchmaking(const MatchmakingSignal& signal);
    void OnAttackRaidConfirmed(const AttackRaidConfirmedSignal& signal);

private:
    void OnEnable() override;
    // Each path starts the next when it completes, so the loop has to be killed here to stop with
    // the object.
    void OnDisable() override { _tween.Kill(); }

    void DoLoop();

    Engine::Handle<Engine::RectTransform> _magnifier;
    Engine::Handle<Engine::Text> _text;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::UI::MatchMaking
