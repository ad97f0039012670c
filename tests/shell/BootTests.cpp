/*
 * Starts a bot game, relaunches and expects to land in the game again.
 */
#include "shell/ShellFixture.h"

namespace Skerrow::Game {
namespace {

using BootTest = ShellFixture;

TEST_F(BootTest, Boots) {
    StartAsReturningPlayer();
    StartBotGame();
    Relaunch();
    WaitForScene(SceneType::Game);
}

}  // namespace
}  // namespace Skerrow::Game
