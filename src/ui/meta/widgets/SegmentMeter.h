#pragma once

#include <vector>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Skerrow::Game::Views {

/// A row of bars, one for each unit, with the count beside them.
class SegmentMeter : public Engine::Component {
public:
    static constexpr float AnimationDuration = 0.5f;

    SegmentMeter(std::vector<Engine::Handle<Engine::Image>> fillBars, Engine::Handle<Engine::Text> amountText);

    /// Whether the amount that is shown at this moment fills every bar.
    bool IsFull() const { return _amount >= static_cast<float>(_fillBars.size()); }

    void JumpTo(int amount);
    void AnimateTo(int amount);

private:
    void Show(float amount);

    std::vector<Engine::Handle<Engine::Image>> _fillBars;
    Engine::Handle<Engine::Text> _amountText;
    float _amount = 0;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views
