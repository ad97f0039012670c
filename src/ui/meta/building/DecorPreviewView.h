#pragma once

#include "base/Owner.h"
#include "engine/maths/Color.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/IslandSignals.h"

namespace Skerrow::Game::Views {

class IslandViewsManager;

/// Shows the chosen skin, blinking, on its slot while the player makes up their mind.
class DecorPreviewView : Base::Owner {
public:
    static constexpr float BlinkPeriod = 0.75f;
    static constexpr Engine::Color BlinkTint{0.6f, 0.6f, 0.6f, 1};

    explicit DecorPreviewView(IslandViewsManager& islandViewsManager) : _islandViewsManager(islandViewsManager) {}

    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);
    void Dispose() { _previewTween.Kill(); }

private:
    void Preview(const ConstructionFlowPtr& flow);
    void EndPreview();

    IslandViewsManager& _islandViewsManager;
    ConstructionFlowPtr _currentFlow;
    Engine::OwnedTween _previewTween;
};

}  // namespace Skerrow::Game::Views
