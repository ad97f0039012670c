/*
 * Shows an amount as a row of bars and as text, at once or by counting evenly from the amount last
 * shown.
 */
#include "ui/meta/widgets/SegmentMeter.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/tween/Tweens.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {

SegmentMeter::SegmentMeter(std::vector<Engine::Handle<Engine::Image>> fillBars, Engine::Handle<Engine::Text> amountText)
    : _fillBars(std::move(fillBars)), _amountText(amountText) {}

void SegmentMeter::JumpTo(int amount) {
    _tween.Kill();
    Show(static_cast<float>(amount));
}

void SegmentMeter::AnimateTo(int amount) {
    // Completed, not killed, so that the new count starts from the old one's target.
    _tween.Complete();
    const auto show = [this](float shown) { Show(shown); };
    _tween = Engine::Tweens::Number(_amount, static_cast<float>(amount), AnimationDuration, show)
                 .SetEase(Engine::Ease::Linear)
                 .Start(*this);
}

void SegmentMeter::Show(float amount) {
    _amount = amount;
    const std::int64_t shown = SkerrowViewUtils::ShownCount(Base::RoundToInt(amount), SkerrowViewUtils::MostInMeter);
    _amountText->SetText(Base::Format("{0}/{1}", shown, _fillBars.size()));
    // Each bar gets one less than the bar before: 2.5 gives 2.5, 1.5 and 0.5, so the third is half
    // full. Only the parameter is counted down; `_amount` keeps its value.
    for (const auto& bar : _fillBars) bar->SetFillAmount(amount--);
}

}  // namespace Skerrow::Game::Views
