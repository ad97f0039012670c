#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/Forward.h"
#include "game/model/rewards/RewardEntry.h"
#include "ui/meta/widgets/IconSet.h"

namespace Skerrow::Game::Views {

/// A face-down reward card. Once picked it leaves its popup, and turns over in the middle of the screen.
class CollectCardView : public Engine::Component {
public:
    using Action = std::function<void()>;

    struct Look {
        Engine::Handle<Engine::Button> Button;
        /// Holds the card and the content.
        Engine::Handle<Engine::Transform> Body;
        Engine::Handle<Engine::Image> Card;
        Engine::Sprite Back;
        Engine::Sprite Face;
        /// Holds the icon and the amount.
        Engine::Handle<Engine::Transform> Content;
        Engine::Handle<Engine::Image> Icon;
        IconSet<RewardEntryType> Icons;
        Engine::Handle<Engine::Text> AmountText;
        Engine::Handle<Engine::GameObject> Stars;
        /// Covers the screen, over all popups; the body flies to its middle.
        Engine::Handle<Engine::RectTransform> FlightLayer;
    };

    explicit CollectCardView(Look look);

    /// Lays the card face down in its place again.
    void Bind(RewardEntry entry, Action onClick);

    /// Turns over; then the card shrinks away while its reward flies into the target.
    void AnimateAndFly(Engine::Handle<Engine::Transform> target, Action postAction = {});
    /// Turns over, calls back, and shrinks away after a while.
    void AnimateAndFade(Action postAction);

    void SetStarsActive(bool active);
    Engine::Vector3 BodyPosition() const { return _look.Body->Position(); }

private:
    void OnEnable() override;
    void OnDisable() override { StopPulse(); }

    void StopPulse();
    void ResetPos();
    Engine::Sequence Flip();
    Engine::Tween FlyContent(Engine::Handle<Engine::Transform> target);

    Look _look;
    Action _onClick;
    Engine::OwnedTween _sequence;
    Engine::OwnedTween _idleScaleTween;
};

}  // namespace Skerrow::Game::Views
