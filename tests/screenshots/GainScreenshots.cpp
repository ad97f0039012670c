/*
 * Fires a coin gain, an item gain and a win banner over a running bot game, and takes a picture
 * part of the way through each effect.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/model/signals/TableSignals.h"
#include "support/game/GameFixture.h"
#include "ui/table/results/GameOverResultView.h"

namespace Skerrow::Game {
namespace {

struct GainScreenshots : testing::Test, Testing::GameFixture {};

TEST_F(GainScreenshots, CoinsItemAndBanner) {
    Script().Bot = LocalServer::BotStyle::Hold;
    StartAsReturningPlayer();
    StartBotGame();
    StepSeconds(8);

    Fire(GameCoinGainSignal{.Amount = 40});
    StepSeconds(0.85);
    SaveScreenshot("gain-coins");
    // Spends time between the effects, so that the coins do not linger in the item's picture.
    StepSeconds(2);

    Fire(ItemGainSignal{Item::Attack});
    StepSeconds(0.7);
    SaveScreenshot("gain-item");
    StepSeconds(2);

    World().FindComponent<GameOverResultView>()->Show(GameResult::Win);
    StepSeconds(1.2);
    SaveScreenshot("gain-result-banner");
}

}  // namespace
}  // namespace Skerrow::Game
