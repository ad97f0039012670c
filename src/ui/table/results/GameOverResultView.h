#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/signals/GameSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::MainScreen {

/// A banner that widens and says how a game ended. It starts hidden.
class GameOverResultView : public Engine::Component {
public:
    static constexpr float StartWidth = 50;
    static constexpr float FullWidth = 500;

    struct Look {
        Engine::Handle<Engine::Text> Text;
        Engine::Handle<Engine::Image> Background;
        Engine::Sprite WinSprite;
        Engine::Sprite LoseSprite;
        Engine::TextStyle WinTextStyle;
        Engine::TextStyle LoseTextStyle;
    };

    explicit GameOverResultView(Look look);

    /// Leaves the banner hidden: at the table it is the balloon that tells the result.
    void OnGameOver() {}

    void Show(GameResult result);

private:
    void OnCreate() override;

    Look _look;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::UI::MainScreen
