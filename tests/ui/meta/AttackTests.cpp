/*
 * Plays the main screen's attack and raid scene and checks what it shows and what it leaves
 * behind. The scene tests start on the first island, launch the scene and wait with WaitForTarget;
 * those that follow the trip to its end also call WaitForHome. The launch comes either from a
 * button after ChooseVictim or from Play, which hands an island straight to the target view. A
 * decor is one number per slot: zero is empty, a positive number is whole, and the same number
 * negated is damaged. The last two tests look at the camera shake and at how an item's parts are
 * aimed.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioDevice.h"
#include "engine/host/Host.h"
#include "game/model/rewards/RewardsData.h"
#include "ui/meta/IslandsFixture.h"
#include "ui/meta/attack/CameraView.h"
#include "ui/meta/attack/MainScreenTargetIslandView.h"
#include "ui/toolkit/layout/ViewPoints.h"

namespace Skerrow::Game::Views {
namespace {

using Engine::Vector3;
using testing::ElementsAre;

struct AttackTest : IslandsFixture {
    // The reference points into the island the view shows at that moment, so it is fetched again
    // for each check and not kept for the trip home, when TargetIsland is gone.
    const std::vector<int>& TargetDecors() { return Get("TargetIsland").GetInChildren<IslandView>().Island()->Decors; }

    void WaitForTarget() {
        WaitForState(MainScreenState::AttackRaid);
        WaitUntilUncovered();
    }

    void WaitForHome() {
        WaitForState(MainScreenState::Default);
        WaitUntilUncovered();
        // The heading and Island100 belong to the first island, so this wait fits tests that began
        // with StartOnIsland(0).
        EXPECT_TRUE(FindText("ROBIN'S WORLD\nISLAND 1") && Find("Carousel/Island100"));
        EXPECT_FALSE(Find("TargetIsland"));
    }

    // Takes the decors as they stand after the hit, and decorIndex as the slot the bomb is aimed
    // at. The slot is not checked against the list here, which lets a test pass one that does not
    // exist.
    void Play(int id, int themeNo, std::vector<int> decors, int decorIndex) {
        const auto island = std::make_shared<Island>(id, themeNo, 1, 0);
        island->Decors = std::move(decors);
        Resolve<MainScreenTargetIslandView>().Attack(island, {7, "Wren"}, AttackType::Attack, 1000, decorIndex);
    }
};

TEST_F(AttackTest, TheBombLandsOnAWholeDecorWhenItsSoundBursts) {
    StartOnIsland(0);
    ChooseVictim(2, {0, 3, 0});
    // The listener writes to this local by reference. It is declared before the subscription, so
    // the subscription is destroyed first.
    double whistleTime = 0;
    const Base::Subscription listening =
        Engine::AudioDevice::Find()->OnPlay.Subscribe([&](const Engine::AudioClip& clip) {
            if (clip.Key() == "Attack") whistleTime = Engine::Time().Now();
        });

    Tap("AttackButton");
    WaitForTarget();
    // Until the burst slot 1 still reads 3. The burst makes it -3, and the number itself is kept.
    EXPECT_THAT(TargetDecors(), ElementsAre(0, 3, 0));
    EXPECT_FALSE(Find("DamageMarker") || Find("Carousel/Islands"));

    WaitUntil([&] { return Find("DamageMarker") != nullptr; });
    EXPECT_NEAR(Engine::Time().Now() - whistleTime, 1, 0.1);
    EXPECT_THAT(TargetDecors(), ElementsAre(0, -3, 0));
    EXPECT_LT(
        Distance(Get("AttackItem/Target").Transform().Position(), Get("TargetIsland/Decors/1").Transform().Position()),
        0.001);
    // The gap between the thousands is a markup tag, so the raw text is compared tag and all. What
    // follows the amount is left open.
    EXPECT_THAT(Get("CoinsWon").GetComponent<Engine::Text>().Content(), testing::StartsWith("+10<space=0.2em>000 "));

    WaitForHome();
    EXPECT_TRUE(Find("Collect"));
}

TEST_F(AttackTest, ARaidAndABlockedAttackDamageNothing) {
    StartOnIsland(0);
    ChooseVictim(1, {1, 2, 0}, 1);
    for (const auto& [button, item, paysCoins] :
         {std::tuple{"RaidButton", "RaidItem", true}, {"AttackButton", "ReflectItem", false}}) {
        Tap(button);
        WaitForTarget();
        StepSeconds(2.5);
        EXPECT_TRUE(Find(item)) << item;
        EXPECT_EQ(Find("CoinsWon") != nullptr, paysCoins);
        EXPECT_THAT(TargetDecors(), ElementsAre(1, 2, 0));

        WaitForHome();
        StepSeconds(1);
        // The reward is claimed before the loop goes on, so the next button is tapped on a main
        // screen without it.
        Tap("Collect/Claim");
        StepSeconds(1.5);
    }
}

TEST_F(AttackTest, ARevengePlaysOutOnTheAttackersIsland) {
    StartOnIsland(0, {1});
    ChooseVictim(3, {2, 0, 0});
    Server().Edit(PlayerId(), [&](LocalServer::Player& player) {
        // The expiry lies an hour ahead, so the grudge is still open when the revenge is taken.
        player.Grudges = {{1, *Script().Target, false, LocalServer::Now() + std::chrono::hours(1)}};
    });
    Tap("RevengeButton");
    StepSeconds(1);
    Tap("TakeRevenge");
    WaitForTarget();
    StepSeconds(2);
    // Ids count up from 100 with four islands to a theme, so theme 3 starts at 100 + 2 * 4 = 108.
    EXPECT_TRUE(Find("TargetIsland/Island108/DamageMarker"));
    WaitForHome();
}

TEST_F(AttackTest, ADecorThatArrivesDamagedIsNotRepairedByTheBomb) {
    StartOnIsland(0);
    // Slot 0 arrives as -2, is shown as 2 during the flight and reads -2 again after the hit.
    // Merely flipping the sign on impact, without showing it whole first, would turn -2 into 2.
    // Slot 1 is not the target and stays -1 throughout.
    Play(100, 1, {-2, -1, 0}, 0);
    WaitForTarget();
    EXPECT_THAT(TargetDecors(), ElementsAre(2, -1, 0));
    StepSeconds(2);
    EXPECT_THAT(TargetDecors(), ElementsAre(-2, -1, 0));
}

TEST_F(AttackTest, WithoutASlotAnIslandOrAThemeTheScreenStillComesBack) {
    StartOnIsland(0);
    // Slot 9 is past the end of three decors, and id 999 has no island to load. Both flights still
    // show their item but bring neither coins nor a marker.
    for (const auto& [id, decorIndex] : {std::pair{100, 9}, {999, 0}}) {
        Play(id, 1, {1, 1, 1}, decorIndex);
        WaitForTarget();
        StepSeconds(2);
        EXPECT_TRUE(Find("AttackItem"));
        EXPECT_FALSE(Find("CoinsWon") || Find("DamageMarker"));
        WaitForHome();
    }
    // Two flights leave one error: the island that cannot be loaded is reported, the slot out of
    // range is not.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Island999")));

    // Recording starts here, so the two flights above are not counted.
    const auto& launches = Record<AttackRaidAnimationInitiatedSignal>();
    Play(128, 8, {}, 0);
    WaitForHome();
    EXPECT_TRUE(launches.empty());
}

TEST_F(AttackTest, AReconnectDuringTheFlightEndsAtHome) {
    StartOnIsland(0);
    Play(104, 2, {1, 1, 1}, 0);
    WaitForTarget();
    Reconnect();
    StepSeconds(5);
    WaitForHome();
    ExpectThatPlayWorks();
}

TEST_F(AttackTest, ShakesLeaveTheCameraAsItWas) {
    StartOnIsland(0);
    const Engine::Transform& camera = Engine::Camera::Main().Transform();
    const Engine::Quaternion rest = camera.LocalRotation();
    for (int shake = 0; shake < 2; ++shake) {
        // The second shake starts three frames after the first, with the camera already turned. If
        // that turned rotation were taken as the resting one, the exact comparison at the end
        // would fail.
        Resolve<CameraView>().Shake({2, 0, 0});
        StepFrames(3);
        EXPECT_GT(AngleBetween(camera.LocalRotation(), rest), 1);
    }
    StepSeconds(0.5);
    EXPECT_EQ(camera.LocalRotation(), rest);
}

TEST_F(AttackTest, AnItemsPartsAreMovedOrTurnedIntoLineWithTheTarget) {
    StartOnIsland(0);
    constexpr Vector3 Start{-1, -1, 0};
    constexpr Vector3 End{-4, 0, 0};
    constexpr Vector3 Target{-2, 1, 0.5f};
    Engine::GameObject& root = AddObject("Item").SetActive(false);
    Engine::Transform& moved = root.AddChild("Moved").Transform();
    Engine::Transform& turned = root.AddChild("Turned").Transform();
    Engine::Transform& launched = root.AddChild("Launched").Transform();
    auto& item = root.AddComponent<MenuItemAttackView>(
        MenuItemAttackView::Flight{.Parts = {{moved, Start, AdaptationType::EndPlanarPositionAdapted},
                                             {turned, Start, AdaptationType::EndPlanarRotationAdapted},
                                             {launched, Start, AdaptationType::None, true}},
                                   .DefaultEndingPosition = End,
                                   .StartReferenceObject = Get("AttackButton").GetComponent<Engine::RectTransform>()});
    item.Play(Target);
    item.Play();

    // Pixels carry no depth, so the landing point may differ from Target in z and still match.
    const auto seenAt = [](Vector3 point) { return Engine::Camera::Main().WorldToScreen(point).Xy(); };
    const Vector3 landing = moved.ToWorld(Start);
    EXPECT_LT(Distance(seenAt(landing), seenAt(Target)), 0.1);
    // Start to End is (-3, 1, 0). Turned by the part's rotation, it has to point from Start
    // towards the landing. Both vectors are normalised, so a dot product of 1 compares direction
    // and ignores length.
    EXPECT_NEAR(Dot((turned.Rotation() * (End - Start)).Normalized(), (landing - Start).Normalized()), 1, 1e-4);
    EXPECT_LT(Distance(seenAt(launched.ToWorld(Start)), ScreenPointOf(Get("AttackButton"))), 0.5);
}

}  // namespace

}  // namespace Skerrow::Game::Views
