/*
 * Puts one reward's picture and amount on the card, shrinks the card away and hides it, in the
 * order Play, Fade, Hide for each reward.
 */
#include "ui/meta/unlock/GiftCardView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {

void GiftCardView::Play(RewardEntryType item, std::int64_t amount) {
    // A fade still running would go on shrinking the new card, and one that has ended left the
    // scale at zero, so both are undone first.
    _fadeTween.Kill();
    _parts.FadeTransform->SetLocalScale(Engine::Vector3::One);
    for (const auto& [type, picture] : _parts.Items) picture->Object().SetActive(type == item);
    _parts.Animator->SetEnabled(true);
    Object().SetActive(true);
    _parts.Animator->SetTrigger("Reset");
    _parts.EffectAnimator->SetTrigger("Reset");
    _parts.AmountText->SetText(
        "+" + SkerrowViewUtils::ToSkerrowString(SkerrowViewUtils::ShownCount(amount, SkerrowViewUtils::MostAmount)));
}

void GiftCardView::Fade() {
    // Stays off until the next Play enables it again.
    _parts.Animator->SetEnabled(false);
    _fadeTween = Engine::Tweens::Scale(*_parts.FadeTransform, Engine::Vector3::Zero, 1).Start(*this);
}

void GiftCardView::Hide() {
    _fadeTween.Kill();
    Object().SetActive(false);
}

Engine::Transform* GiftCardView::GetItemTransform(RewardEntryType item) const {
    const auto found = _parts.Items.find(item);
    return found == _parts.Items.end() ? nullptr : found->second.Get();
}

}  // namespace Skerrow::Game::Views
