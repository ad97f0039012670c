#include "support/game/TableFixture.h"

#include <algorithm>

#include "base/Exception.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/cards/CardViewsData.h"

namespace Testing {

using namespace Skerrow::Game;

void TableFixture::SitDown(Opener opener) {
    Script().NextDeal = {.Hands = {MyHand, BotHand}, .FirstSeat = opener == Opener::Me ? 0 : 1};
    Script().Bot = LocalServer::BotStyle::Hold;
    Script().TurnsTimeOut = false;
    StartAsReturningPlayer();
    Resolve<MyUserData>().GamesPlayed.SetValue(GamesPlayed);
    Server().StartBotGame(PlayerId());
    WaitUntil([&] { return World().FindScene("Game") != nullptr; });
}

void TableFixture::Deal(Opener opener) {
    SitDown(opener);
    WaitUntil([&] { return Game().State() == GameState::RoundStart; });
    Settle();
}

CardView& TableFixture::ViewOf(LocalServer::Card card) {
    for (const CardPtr& held : Me().Cards) {
        if (NetworkUtils::ToNetworkValue(*held) == card) return *Resolve<CardViewsData>().TryGetView(held);
    }
    throw Base::InvalidOperationException("The player does not hold " + std::to_string(card));
}

Engine::Vector2 TableFixture::PointOf(LocalServer::Card card) {
    return ScreenPointOf(*ViewOf(card).Object().FindObject("Rank"));
}

TableFixture::Cards TableFixture::Selected() {
    Cards selected;
    for (const CardPtr& card : Resolve<CardViewsData>().SelectedCards()) {
        selected.push_back(NetworkUtils::ToNetworkValue(*card));
    }
    return selected;
}

void TableFixture::Throw(const Cards& cards, int rank) {
    Settle();
    for (const LocalServer::Card card : cards) {
        if (!ViewOf(card).Selected()) TapCard(card);
    }
    if (Find("RankSelector")) Tap("Rank" + std::to_string(rank));
    AwaitMove([&] { Tap("PutDown"); });
}

void TableFixture::Pass() {
    Settle();
    AwaitMove([&] { TapDeck(); });
}

void TableFixture::Call() {
    Settle();
    AwaitMove([&] { TapPile(); });
}

void TableFixture::BotPlays(Move move) {
    AwaitMove([&] { Script().BotMoves.push_back(move); });
}

void TableFixture::Settle() {
    const CardViewList views = Resolve<CardViewsData>().GetCardViewEnumerable();
    const auto isBusy = [](const CardView* view) {
        return view->LocationInfo.Tween.IsActive() || view->Location() == CardLocation::FlippedUp;
    };
    WaitUntil([&] { return std::ranges::none_of(views, isBusy); });
}

void TableFixture::TapTopOf(const CardBatch<SkerrowCard>& stack) {
    Tap(Resolve<CardViewsData>().GetCardViews(stack.Items()).at(stack.Count() - 1)->Object());
}

void TableFixture::AwaitMove(const std::function<void()>& make) {
    bool moved = false;
    const Base::Subscription listening = Game().OnMove.Subscribe([&moved] { moved = true; });
    make();
    WaitUntil([&] { return moved; });
}

}  // namespace Testing
