/*
 * Starts the game against a local server with the player on a chosen island and gives tests short
 * ways to reach the views, wait for states, reconnect and build. A test launches first, usually
 * through StartOnIsland, and then uses the accessors, which look their objects up anew on each
 * call and so stay right after a reconnect.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/Format.h"
#include "game/model/app/LoadingData.h"
#include "game/model/user/MyUserData.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "support/game/Building.h"
#include "support/game/GameFixture.h"
#include "ui/meta/building/IslandSignsManager.h"
#include "ui/meta/carousel/MainScreenIslandsView.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/meta/state/MainScreenData.h"

namespace Skerrow::Game {

/// The main screen of a player who stands on a chosen island, without advertisements.
struct IslandsFixture : testing::Test, Testing::GameFixture {
    /// Islands count from 0 through all themes.
    void LaunchOnIsland(int islandIndex, LocalServer::Decors decors = {}, Arrangement arrange = {}) {
        // The arrangement runs last and can therefore override the coins, attacks, raids and
        // island set before it.
        LaunchAsReturningPlayer([=](LocalServer::Player& player) {
            player.Coins = 500'000;
            player.Attacks = player.Raids = 2;
            player.MoveToIsland(islandIndex, decors);
            if (arrange) arrange(player);
        });
        Resolve<Platform::DesktopAdsSdk>().HasAds = false;
    }

    // Unlike LaunchOnIsland, returns once the main menu is there.
    void StartOnIsland(int islandIndex, LocalServer::Decors decors = {}, Arrangement arrange = {}) {
        LaunchOnIsland(islandIndex, std::move(decors), std::move(arrange));
        WaitForScene(SceneType::MainMenu);
    }

    MainScreenState State() { return Resolve<Views::MainScreenData>().State(); }
    Views::MainScreenIslandsView& Carousel() { return Resolve<Views::MainScreenIslandsView>(); }
    IslandPtr CurrentIsland() { return Resolve<MyUserData>().CurrentIsland(); }
    // The current island must already have a view, as the result is dereferenced.
    Views::IslandView& CurrentView() { return *Resolve<Views::IslandViewsManager>().GetIslandView(CurrentIsland()); }
    Views::BuildSignView* SignOn(int slot) {
        return Resolve<Views::IslandSignsManager>().GetBuildSign(CurrentIsland(), slot);
    }

    void WaitForState(MainScreenState state) {
        WaitUntil([&] { return State() == state; });
    }

    void WaitUntilUncovered() {
        WaitUntil([&] { return Resolve<LoadingData>().State() == LoadingState::NotLoading; });
    }

    void Reconnect() {
        // Taken before the drop: fresh data brings a new island object, so a changed pointer shows
        // that the reconnect has gone through.
        const IslandPtr before = CurrentIsland();
        Server().Drop(PlayerId());
        WaitUntil([&] { return CurrentIsland() != before; });
        WaitUntilUncovered();
    }

    // Leaves the main menu for the game, so it belongs at the end of a test.
    void ExpectThatPlayWorks() {
        StepSeconds(0.6);
        Tap("PlayButton");
        WaitForScene(SceneType::Game);
    }

    void OpenBuildPanel(int slot) { Testing::OpenBuildPanel(*this, slot); }
    void Buy(int slot, int skin = 1) { Testing::BuyDecor(*this, slot, skin); }

    /// Makes a neighbour with these decors on the first island of a theme the only one to be attacked or raided.
    void ChooseVictim(int themeNo, LocalServer::Decors decors, int shields = 0) {
        // Needs at least one neighbour on the server.
        Script().Target = Server().Players(LocalServer::Role::Neighbour).front();
        Server().Edit(*Script().Target, [&](LocalServer::Player& victim) {
            // Themes count from 1 and have four islands each, so theme 3 begins at island 8.
            victim.MoveToIsland((themeNo - 1) * 4, decors);
            victim.Shields = shields;
        });
    }
};

}  // namespace Skerrow::Game
