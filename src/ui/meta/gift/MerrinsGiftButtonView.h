#pragma once

#include <vector>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/Forward.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views {

/// Counts down to Merrin's next gift; once that is ready its little cards jump for attention.
class MerrinsGiftButtonView : public Engine::Component {
public:
    static constexpr float DropAmount = 10;
    static constexpr float DropDuration = 0.5f;
    static constexpr float RiseDuration = 0.5f;
    static constexpr float MaxDropDelay = 0.1f;
    static constexpr std::string_view ReadyText = "COLLECT!";

    /// Uses the button on its object. All cards rest at the height of the first.
    MerrinsGiftButtonView(Engine::Handle<Engine::Text> remainingTimeText,
                          std::vector<Engine::Handle<Engine::RectTransform>> cards);
    void Initialize(MyUserData& myUserData, Engine::SignalBus& signalBus);

private:
    void OnUpdate() override;

    void LoopIfAvailable();
    void RestCards();
    void OnPressed();
    void OnNormal();

    Engine::Button& _button;
    Engine::Handle<Engine::Text> _remainingTimeText;
    std::vector<Engine::Handle<Engine::RectTransform>> _cards;
    const float _defaultCardY;
    MyUserData* _myUserData = nullptr;

    bool _wasReady = false;
    /// Owns the tweens of the cards.
    Base::Owner _cardTweens;
};

}  // namespace Skerrow::Game::Views
