/*
 * Buys decor as a player would: finds the sign of a slot on the current island, taps it, then taps
 * a skin and the confirm button.
 */
#include "support/game/Building.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "game/model/user/MyUserData.h"
#include "support/game/GameFixture.h"
#include "ui/meta/building/IslandSignsManager.h"

namespace Testing {

using namespace Skerrow::Game;

void OpenBuildPanel(GameFixture& game, int slot) {
    const IslandPtr island = game.Resolve<MyUserData>().CurrentIsland();
    const Views::BuildSignView* sign = game.Resolve<Views::IslandSignsManager>().GetBuildSign(island, slot);
    if (!sign) throw Base::InvalidOperationException(Base::Format("There is no sign on slot {0}", slot));
    game.TapAt(game.ScreenPointOf(sign->Object()) + Engine::Vector2{0, 30});
    // Gives the panel a second of game time to open, since BuyDecor taps inside it right
    // afterwards.
    game.StepSeconds(1);
}

void BuyDecor(GameFixture& game, int slot, int skin) {
    OpenBuildPanel(game, slot);
    game.Tap(Base::Format("BuildPanel/Skin{0}", skin));
    game.Tap("BuildPanel/Confirm");
}

}  // namespace Testing
