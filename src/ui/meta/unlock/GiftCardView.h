#pragma once

#include <map>

#include "engine/scene/Animator.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/model/rewards/RewardEntry.h"

namespace Skerrow::Game::Views {

/// The card that rises out of the gift box with one reward on it.
class GiftCardView : public Engine::Component {
public:
    struct Parts {
        Engine::Handle<Engine::Animator> Animator;
        Engine::Handle<Engine::Animator> EffectAnimator;
        Engine::Handle<Engine::Text> AmountText;
        std::map<RewardEntryType, Engine::Handle<Engine::Transform>> Items;
        /// What shrinks away when the card fades.
        Engine::Handle<Engine::Transform> FadeTransform;
    };

    explicit GiftCardView(Parts parts) : _parts(std::move(parts)) {}

    /// A kind without a picture shows its amount alone.
    void Play(RewardEntryType item, std::int64_t amount);
    void Fade();
    void Hide();
    /// Null for a kind without a picture.
    Engine::Transform* GetItemTransform(RewardEntryType item) const;

private:
    Parts _parts;
    Engine::OwnedTween _fadeTween;
};

}  // namespace Skerrow::Game::Views
