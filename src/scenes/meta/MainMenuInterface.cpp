/*
 * Builds the HUD first and then all that opens over it, and gathers the results as references.
 * Nearly everything goes into the popups layer; two reward popups are also handed the flying
 * layer, and the leaderboard takes its button from the finished HUD.
 */
#include "scenes/meta/MainMenuInterface.h"

namespace Skerrow::Game::Scenes {

MainMenuInterface BuildMainMenuInterface(const MainMenuStage& stage) {
    const Hud hud = BuildHud(stage.Hud);
    Engine::RectTransform& popups = stage.Popups;

    // The initialisers run in the order written, and a view added later lies in front. The dimmer
    // therefore has to come before the popups that it backs.
    const MainMenuInterface views{
        .Hud = hud,
        .Dimmer = Kit::AddDimmer(popups),
        .CollectView = AddCollectView(popups, stage.Flying),
        .MerrinsGiftView = AddMerrinsGiftView(popups, stage.Flying),
        .RevengeView = AddRevengeView(popups),
        .NewsView = AddNewsView(popups),
        .LeaderboardView = AddLeaderboardView(popups, hud.StatusView.LeaderboardButton()),
        .InviteView = AddInviteView(popups),
        .AdRewardEnergyView = AddAdRewardEnergyView(popups),
        .SettingsView = AddSettingsView(popups),
        .NicknameSetterView = AddNicknameSetterView(popups),
        .FeedbackView = AddFeedbackView(popups),
        .LegalView = AddLegalView(popups),
        .TosPpUpdateView = AddTosPpUpdateView(popups),
        .HamburgerMenuView = AddHamburgerMenuView(popups),
        .ChallengeInvitationView = AddChallengeInvitationView(popups),
        .FadingText = AddFadingText(popups, "FadingText", FontSize::Title),
        .Tooltip = Kit::AddTooltip(popups),
        .MidScreenMessageView = AddMidScreenMessage(popups),
        .LoadingTexture = AddLoadingTexture(popups),
        .MatchMakingView = AddMatchMakingView(popups),
        .ReconnectPopup = AddReconnectPopup(popups),
        .ReconnectText = AddReconnectText(popups),
    };
    // Only here do both ends exist, the HUD's button and the settings view.
    Kit::AddBadge(hud.StatusView.MenuButton(), views.SettingsView);
    return views;
}

}  // namespace Skerrow::Game::Scenes
