/*
 * Fires two coin gains at the coin view and follows, second by second, the particle stream and the
 * number on the plate. The second gain builds on the first, so the order matters: 20 and then 100
 * end at "+120".
 */
#include <gtest/gtest.h>

#include "support/game/GameFixture.h"
#include "ui/table/gains/GameCoinView.h"

namespace Skerrow::Game {
namespace {

struct GameCoinTest : testing::Test, Testing::GameFixture {};

TEST_F(GameCoinTest, ThePlateCountsOnOnceTheCoinsArrive) {
    Script().Bot = LocalServer::BotStyle::Hold;
    StartAsReturningPlayer();
    StartBotGame();
    GameCoinView& coins = Resolve<GameCoinView>();
    const Engine::ParticleSettings& stream = coins.Object().GetComponent<Engine::ParticleEmitter>().Settings();
    const Engine::Vector3 home = coins.Transform().Position();
    // Copied before the first signal, because `stream` refers to the live settings and the second
    // gain lengthens their lifetime by half a second.
    const float flight = stream.Lifetime.Max;

    Fire(GameCoinGainSignal{.Amount = 20});
    EXPECT_FLOAT_EQ(stream.Rate, 30);
    StepSeconds(flight - 0.1);
    EXPECT_TRUE(FindText("+0"));
    StepSeconds(stream.Duration + 0.3);
    EXPECT_TRUE(FindText("+20"));
    StepSeconds(0.4);
    EXPECT_FALSE(FindText("+20"));

    Fire(GameCoinGainSignal{.Amount = 100, .Position = home + Engine::Vector3{3, 9, -4}});
    EXPECT_FLOAT_EQ(stream.Rate, 60);
    EXPECT_FLOAT_EQ(stream.Lifetime.Max, flight + 0.5f);
    EXPECT_NEAR(coins.Transform().EulerAngles().Y, 32, 0.01);
    StepSeconds(flight + 0.5 + stream.Duration + 0.2);
    EXPECT_TRUE(FindText("+120"));
}

}  // namespace
}  // namespace Skerrow::Game
