/*
 * Fills the developers' panel with buttons that play the table's effects or fire the signals that
 * disconnect or end the game. Item and coin gains go through PlayLater, which gives the panel time
 * to close, while pass effects start at once. The delayed effects share one tween handle, which
 * the Disable buttons also use to stop a gain that is still waiting.
 */
#include "ui/table/developer/GameTester.h"

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/cards/GameRules.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/GameSignals.h"
#include "ui/table/board/PassView.h"
#include "ui/table/gains/GameCoinView.h"
#include "ui/table/gains/ItemViewsManager.h"

namespace Skerrow::Game::Views::Testers {

void GameTester::DrawContent() {
    DrawGainRow(Item::Defense, false);
    DrawGainRow(Item::Attack, true);
    DrawGainRow(Item::Start, false);
    DrawGainRow(Item::Raid, true);
    DrawCoinRow();
    DrawPassRow();
    if (ClosingButton("Disconnect")) Service<Engine::SignalBus>().Fire<DisconnectTransportClientSignal>();
    if (Button("Force End Game")) Service<Engine::SignalBus>().Fire<ForceEndGameSignal>();
}

void GameTester::DrawGainRow(Item item, bool canBeDisabled) {
    constexpr float DisableWidth = 100;
    auto& items = Service<Items::ItemViewsManager>();
    // Leaves exactly DisableWidth for the second button. With 300 free and a gap of 4, Share(2) is
    // 148, so this one is 296 - 100 = 196 wide, and 300 - 196 - 4 = 100 remain.
    if (ClosingButton(Base::Format("Test {0} Gain", item), canBeDisabled ? Share(2) * 2 - DisableWidth : 0)) {
        // The item is copied, since this call has returned by the time the effect runs.
        PlayLater([&items, item] { items.PlayItemGained(item); });
    }
    if (!canBeDisabled) return;

    // What follows "##" is not shown; it tells the two buttons apart.
    Beside();
    if (Button(Base::Format("Disable##{0}", item))) {
        // A gain that is still waiting would otherwise appear after the hide.
        _delayTween.Kill();
        items.HideItemGained(item);
    }
}

void GameTester::DrawCoinRow() {
    auto& coins = Service<Coins::GameCoinView>();
    RowLabel(" Coin Gain:", 65);
    if (ClosingButton("Low", Share(2))) PlayLater([&coins] { coins.GainCoin(10); });
    Beside();
    if (ClosingButton("High")) PlayLater([&coins] { coins.GainCoin(40); });
}

void GameTester::DrawPassRow() {
    constexpr int Most = GameRules::MaxThrowableCardAmount;
    constexpr int PerRow = 2;
    for (int count = 1; count <= Most; ++count) {
        // Four captions are too wide for one row, so the second pair goes under the first.
        const bool opensRow = count % PerRow == 1;
        // Counts 1 and 3 open a row and take half of it; 2 and 4 take what is left. The empty
        // label still reserves its 96, which keeps the second row indented.
        if (opensRow) {
            RowLabel(count == 1 ? " Pass Particles:" : "", 96);
        } else {
            Beside();
        }
        if (ClosingButton(Base::Format("{0} Card(s)", count), Share(opensRow ? PerRow : 1)))
            Service<PassView>().Play(count);
    }
}

void GameTester::PlayLater(std::function<void()> effect) {
    _delayTween = Engine::Tweens::DelayedCall(PlayDelay, std::move(effect)).Unscaled().Start(*this);
}

}  // namespace Skerrow::Game::Views::Testers
