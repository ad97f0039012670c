/*
 * Declares the KTrack implementation of the main screen's reports. Signals enter through the
 * overridden handlers and leave through KTrackData or the app analytics SDK, with the user, island
 * and tutorial models read on the way. The only state of its own is the stored mark of the
 * first-time report; the rest are references to shared objects.
 */
#pragma once

#include <functional>
#include <string>

#include "analytics/game/KTrackData.h"
#include "analytics/game/menu/MainMenuAnalyticsController.h"
#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/Forward.h"
#include "platform/analytics/IAppAnalyticsSdk.h"
#include "tracking/model/Taxonomy.h"

namespace Skerrow::Game::Views {
// A forward declaration is enough, as this header only names the class by reference; the source
// file includes the full definition.
class IslandThemeManager;
}

namespace Skerrow::Game::Controllers::Analytics::MainMenu {

/// Turns the main screen's signals into economy records and counts, and reports its frame times.
class KTrackMainMenuAnalyticsController final : public MainMenuAnalyticsController {
public:
    KTrackMainMenuAnalyticsController(const KTrackData& kTrackData, Views::IslandThemeManager& islandThemeManager,
                                      const MyUserData& userData, const CachedData& cachedData,
                                      const ConnectionData& connectionData,
                                      const IslandDefinitionData& islandDefinitionData,
                                      const TutorialData& tutorialData, const NewsData& newsData,
                                      Platform::IAppAnalyticsSdk& appAnalytics);

    void OnRewardClaimConfirm(const RewardClaimConfirmedSignal& signal) override;
    void OnStarGain(const StarGainSignal& signal) override;
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal) override;
    void OnAttackRaidConfirm(const AttackRaidConfirmedSignal& signal) override;
    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) override;
    void OnNicknameSet() override;
    void OnMerrinsGiftClaim(const MerrinsGiftClaimResponseSignal& signal) override;
    void OnFacebookLogout(const FacebookLogoutSignal& signal) override;
    void OnFacebookConnect(const SendFacebookConnectKTrackEvent& signal) override;
    void OnChallengeAction(const ChallengeKtrackSignal& signal) override;
    void OnInvitePanelEvent(const InvitePanelSignal& signal) override;
    void OnNewsResponse() override;

    // Not part of the base interface, so it has to be called through this concrete type. Each call
    // reports one frame under the main menu phase.
    void Tick();

private:
    // May be called any number of times: it does nothing once the stored mark is set, or while the
    // connection or the tracker is not ready.
    void PerformFirstTimeUserOperation();
    void Count(std::string counter, Track::Taxonomy taxonomy) const;

    /// Hands over "number:name" once the theme is loaded. This controller may be gone by then, so `record` must not
    /// capture it.
    void WithThemeText(int themeNo, std::function<void(const std::string&)> record);

    // The references are not owned. KTrackData and the user and cached data are also captured by
    // pending theme callbacks, so these must outlive not only the controller but those callbacks
    // too.
    const KTrackData& _kTrackData;
    Views::IslandThemeManager& _islandThemeManager;
    const MyUserData& _userData;
    const CachedData& _cachedData;
    const ConnectionData& _connectionData;
    const IslandDefinitionData& _islandDefinitionData;
    const TutorialData& _tutorialData;
    const NewsData& _newsData;
    Platform::IAppAnalyticsSdk& _appAnalytics;
    // Kept under this key beyond the process. Renaming the key would make existing installations
    // send the first-time report again.
    PrefBool _firstTimeUserOperationPerformed{"FirstTimeUserOperationPerformed"};
};

}  // namespace Skerrow::Game::Controllers::Analytics::MainMenu
