#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"
#include "game/model/signals/Item.h"
#include "ui/table/developer/TesterBase.h"

namespace Skerrow::Game::Views::Testers {

/// Plays the table's effects on demand, and breaks or ends its game.
class GameTester : public TesterBase {
public:
    /// Time for the panel to be gone before the effect plays.
    static constexpr float PlayDelay = 1;

private:
    float Height() const override { return 300; }
    void DrawContent() override;
    void DrawGainRow(Item item, bool canBeDisabled);
    void DrawCoinRow();
    void DrawPassRow();
    void PlayLater(std::function<void()> effect);

    Engine::OwnedTween _delayTween;
};

}  // namespace Skerrow::Game::Views::Testers
