#pragma once

// Building on the player's current island, by taps on the main screen.
namespace Testing {

class GameFixture;

void OpenBuildPanel(GameFixture& game, int slot);
void BuyDecor(GameFixture& game, int slot, int skin = 1);

}  // namespace Testing
