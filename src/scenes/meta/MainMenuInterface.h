/*
 * Names the views of the main screen's interface without owning them, since they are components of
 * objects in the scene. Designated initialisers must follow the order of the members, so moving
 * one here moves it in the builder too, and changes what covers what.
 */
#pragma once

#include "scenes/meta/MainMenuStage.h"
#include "scenes/meta/hud/Hud.h"
#include "scenes/meta/popups/FriendPopups.h"
#include "scenes/meta/popups/ListPopups.h"
#include "scenes/meta/popups/RewardPopups.h"
#include "scenes/meta/popups/SettingsPopups.h"
#include "scenes/meta/popups/StartPopups.h"
#include "scenes/shared/LoadingViews.h"
#include "scenes/shared/SharedViews.h"

namespace Skerrow::Game::Scenes {

/// The HUD of the main screen and all that opens over it, from back to front.
struct MainMenuInterface {
    // Held by value, but itself a set of references, so a copy names the same views.
    Scenes::Hud Hud;

    Tarnwick::Popups::Dimmer& Dimmer;
    Views::CollectView& CollectView;
    Views::MerrinsGiftView& MerrinsGiftView;
    Views::RevengeView& RevengeView;
    Views::NewsView& NewsView;
    Views::LeaderboardView& LeaderboardView;
    Views::InviteView& InviteView;
    Views::AdRewardEnergyView& AdRewardEnergyView;
    Views::SettingsView& SettingsView;
    Views::MainScreenNicknameSetterView& NicknameSetterView;
    Views::FeedbackView& FeedbackView;
    Views::LegalView& LegalView;
    Views::TosPpUpdateView& TosPpUpdateView;
    Views::HamburgerMenuView& HamburgerMenuView;
    Views::ChallengeInvitationView& ChallengeInvitationView;

    // Added after the popups, and so in front of them.
    Helpers::FadingText& FadingText;
    Helpers::TooltipBehaviour& Tooltip;
    Game::MidScreenMessageView& MidScreenMessageView;

    Game::LoadingTexture& LoadingTexture;
    Game::MatchMakingView& MatchMakingView;
    Game::ReconnectPopupView& ReconnectPopup;
    Game::ReconnectText& ReconnectText;
};

// Each call adds a whole new set of views to the stage.
MainMenuInterface BuildMainMenuInterface(const MainMenuStage& stage);

}  // namespace Skerrow::Game::Scenes
