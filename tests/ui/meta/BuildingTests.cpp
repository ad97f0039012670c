/*
 * Follows a decor from the sign on its empty or damaged slot to the finished building, and checks
 * the server's record next to the picture on screen. The usual path is to open the panel from the
 * sign, preview a skin, confirm, and let the decor and its star arrive; a repair skips the skins.
 * Other tests break that path with too few coins, a missing answer, a lost connection or hidden
 * signs. What has to hold is that a slot ends up either built or with its sign back, and that a
 * star is counted once.
 */
#include <gmock/gmock.h>
#include <wire/Request_generated.h>

#include "engine/assets/Assets.h"
#include "game/model/islands/ConstructionManager.h"
#include "localserver/content/Economy.h"
#include "ui/meta/IslandsFixture.h"
#include "ui/meta/building/DamagedDecorView.h"
#include "ui/meta/hud/MainScreenStatusView.h"

namespace Skerrow::Game::Views {
namespace {

using Engine::Assets::GetSprite;
using Skerrow::Network::Socket::Request::RequestDataType;

struct BuildingTest : IslandsFixture {
    const Engine::Sprite& DecorOn(int slot) { return CurrentView().GetDecorRenderer(slot)->Sprite(); }
    // A sign can exist and still be hidden, by itself or by a parent that is switched off. Tests
    // use SignOn to ask whether it exists and HasSign to ask whether it is shown.
    bool HasSign(int slot) { return SignOn(slot) && SignOn(slot)->Object().IsActiveInHierarchy(); }
    bool Burns(int slot) { return CurrentView().GetDecorPivot(slot)->Object().FindInChildren<DamagedDecorView>(); }
    bool ShowsStars(std::string_view count) { return FindText(count) != nullptr; }

    void Ignore(RequestDataType request) {
        // Only the request code is set, and the other fields of the failure keep their defaults.
        Script().SocketFailures.push_back({.RequestCode = static_cast<int>(request)});
    }
};

TEST_F(BuildingTest, ADecorIsChosenPaidAndBuiltAndItsStarIsCountedWhenItLands) {
    const int price = LocalServer::Economy::DecorPrice(2, 1);
    // The purse holds exactly the price, so the purchase must leave 0.
    StartOnIsland(2, {}, [=](LocalServer::Player& player) { player.Coins = price; });
    OpenBuildPanel(1);
    EXPECT_TRUE(HasSign(1));
    EXPECT_FALSE(Find("BuildPanel/Confirm"));

    // Two skins are tried in turn to see the preview change. The last one tapped, 3, is the one
    // that gets bought. Sprite keys read as island id, slot and skin: DecorAtlas102/1.3 is skin 3
    // on slot 1 of island 102.
    for (const int skin : {1, 3}) {
        const std::string option = Base::Format("BuildPanel/Skin{0}", skin);
        Tap(option);
        StepFrames(2);
        EXPECT_EQ(DecorOn(1), GetSprite(Base::Format("DecorAtlas102/1.{0}", skin)));
        EXPECT_NEAR(ScreenPointOf(Get("BuildPanel/Confirm")).X, ScreenPointOf(Get(option)).X, 1);
    }
    EXPECT_FALSE(HasSign(1));

    Tap("BuildPanel/Confirm");
    StepSeconds(1.5);
    // The server has stored and charged the purchase by now, while on screen the decor still has
    // no size. The two are checked apart because the model runs ahead of the animation.
    EXPECT_EQ(Player().Islands.back()[1], 3);
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_FALSE(Find("BuildPanel") || SignOn(1));
    EXPECT_EQ(CurrentView().GetDecorPivot(1)->LocalScale(), Engine::Vector3::Zero);

    // 4.6 seconds after the tap the star is within two pixels of the counter, which still says 7.
    // It turns to 8 during the next half second, so the count follows the star's arrival and not
    // the payment.
    StepSeconds(3.1);
    EXPECT_LT(Distance(ScreenPointOf(Get("FlyingStar")),
                       ScreenPointOf(Resolve<MainScreenStatusView>().StarTarget().Object())),
              2);
    EXPECT_TRUE(ShowsStars("7"));
    StepSeconds(0.5);
    EXPECT_TRUE(ShowsStars("8"));
    EXPECT_EQ(CurrentView().GetDecorPivot(1)->LocalScale(), Engine::Vector3::One);
    EXPECT_EQ(CurrentView().GetDecorRenderer(1)->Color(), Engine::Color::White);
    EXPECT_EQ(DecorOn(1), GetSprite("DecorAtlas102/1.3"));
    EXPECT_EQ(SignOn(0)->Transform().LocalScale(), Engine::Vector3::One) << "A sign that cannot be paid stands still";
}

TEST_F(BuildingTest, TooFewCoinsKeepThePanelOpenUntilATapOutside) {
    StartOnIsland(0, {},
                  [](LocalServer::Player& player) { player.Coins = LocalServer::Economy::DecorPrice(0, 0) - 1; });
    Buy(0);
    StepSeconds(0.5);
    EXPECT_TRUE(FindText("NOT ENOUGH COINS"));
    // The previewed decor stays as well: a refused purchase leaves the choice as it was.
    EXPECT_TRUE(Find("BuildPanel") && DecorOn(0));

    TapAt({270, 330});
    StepSeconds(1);
    EXPECT_FALSE(Find("BuildPanel") || DecorOn(0));
    EXPECT_TRUE(HasSign(0));
    // The abandoned choice must not linger as an active construction after the panel has closed.
    EXPECT_FALSE(Resolve<ConstructionManager>().HasActiveConstructions());
}

TEST_F(BuildingTest, ADamagedDecorIsRepairedForHalfItsPrice) {
    // The older island gets a damaged decor too, to show that damage alone does not bring a sign
    // there.
    StartOnIsland(1, {1, -2}, [](LocalServer::Player& player) { player.Islands.front()[0] = -1; });
    const IslandPtr older = Resolve<MyUserData>().Islands.front();
    EXPECT_FALSE(Resolve<IslandSignsManager>().GetBuildSign(older, 0)) << "That island has no prices";
    EXPECT_TRUE(Burns(1));

    OpenBuildPanel(1);
    // A repair offers no skins, so Confirm can be tapped at once.
    EXPECT_FALSE(Find("BuildPanel/Skin2") || HasSign(1));
    Tap("BuildPanel/Confirm");
    StepSeconds(0.5);
    EXPECT_EQ(Player().Coins, 500'000 - LocalServer::Economy::DecorPrice(1, 1) / 2);
    EXPECT_FALSE(Burns(1) || SignOn(1));
    // Damage negated the skin, so repairing -2 brings back skin 2.
    EXPECT_EQ(DecorOn(1), GetSprite("DecorAtlas101/1.2"));
}

TEST_F(BuildingTest, WithoutAnAnswerTheSignIsBackAfterTenSecondsAndALateOneStillCounts) {
    StartOnIsland(0, {-1});
    Ignore(RequestDataType::RepairDecorRequest);
    OpenBuildPanel(0);
    Tap("BuildPanel/Confirm");
    // 9.8 and then 0.4 seconds bracket the limit: no sign just before ten seconds, a sign at 10.2.
    StepSeconds(9.8);
    EXPECT_FALSE(HasSign(0));
    StepSeconds(0.4);
    EXPECT_TRUE(HasSign(0) && Burns(0));

    // Stands in for the late answer. The signal is given just the island and the slot, so the
    // repaired value has to be in the model before it fires.
    CurrentIsland()->Decors[0] = 1;
    Fire(ConstructionConfirmedSignal{.Island = CurrentIsland(), .DecorIndex = 0});
    StepSeconds(0.5);
    EXPECT_TRUE(Find("Construction") && DecorOn(0));
    EXPECT_FALSE(Find("BuildPanel") || Burns(0) || SignOn(0));
}

TEST_F(BuildingTest, AReconnectDuringTheChoiceOrTheBuildLosesNothingAndCountsNoStarTwice) {
    StartOnIsland(2);
    OpenBuildPanel(0);
    Tap("BuildPanel/Skin2");
    Reconnect();
    EXPECT_FALSE(Find("BuildPanel") || DecorOn(0));

    Buy(0, 2);
    // At half a second the star is still on its way, so the reconnect falls between payment and
    // count. The total must end at 8, neither left at 7 nor raised to 9.
    StepSeconds(0.5);
    Reconnect();
    StepSeconds(5);
    EXPECT_EQ(DecorOn(0), GetSprite("DecorAtlas102/0.2"));
    EXPECT_TRUE(ShowsStars("8") && HasSign(1));
    ExpectThatPlayWorks();
}

TEST_F(BuildingTest, AnAttackWhileTheConnectionIsDownShowsAfterTheReconnect) {
    // With no shields left, the attack is sure to damage a decor.
    StartOnIsland(2, {1, 2}, [](LocalServer::Player& player) { player.Shields = 0; });
    const IslandPtr before = CurrentIsland();
    Server().Drop(PlayerId());
    Server().Attack(Server().Players(LocalServer::Role::Neighbour).front(), PlayerId());
    // Reconnecting brings a new island object, which is what this waits for. Holding the old
    // pointer keeps that object alive, so the new one cannot turn up at the same address.
    WaitUntil([&] { return CurrentIsland() != before; });
    WaitUntilUncovered();
    StepSeconds(1);

    const LocalServer::Decors& decors = Server().Get(PlayerId()).Islands.back();
    EXPECT_EQ(CurrentIsland()->Decors, decors);
    // The server chooses which of the two decors is hit. If slot 0 is whole, slot 1 is assumed and
    // the assertion confirms it, since the checks below mean nothing without a damaged slot.
    const int hit = decors.at(0) < 0 ? 0 : 1;
    ASSERT_LT(decors.at(hit), 0);
    EXPECT_TRUE(Burns(hit) && HasSign(hit));
    EXPECT_FALSE(Burns(1 - hit) || HasSign(1 - hit));
}

TEST_F(BuildingTest, HiddenSignsStayHiddenWhenAFlowEndsOrTheIslandsAreSpawnedAgain) {
    StartOnIsland(0);
    const auto shownSigns = [&] {
        int shown = 0;
        for (int slot = 0; slot < CurrentView().DecorAmount(); ++slot) shown += HasSign(slot) ? 1 : 0;
        return shown;
    };
    ASSERT_EQ(shownSigns(), 3);
    auto& signs = Resolve<IslandSignsManager>();

    OpenBuildPanel(0);
    Tap("BuildPanel/Skin1");
    // The signs are hidden while slot 0 is in the middle of a choice. Cancelling that choice gives
    // the slot its sign back, which must respect the hidden state.
    signs.SetBuildSignsState(false);
    TapAt({20, Host().Screen().Height * 0.3f});
    StepSeconds(1);
    EXPECT_FALSE(Find("BuildPanel"));
    EXPECT_EQ(shownSigns(), 0);

    Reconnect();
    // The respawned signs exist but are not shown, so the hidden state outlives the objects it was
    // set on.
    EXPECT_TRUE(SignOn(0) && SignOn(2));
    EXPECT_EQ(shownSigns(), 0);

    signs.SetBuildSignsState(true);
    EXPECT_EQ(shownSigns(), 3);
}

}  // namespace

}  // namespace Skerrow::Game::Views
