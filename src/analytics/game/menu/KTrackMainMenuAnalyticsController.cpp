/*
 * Translates main screen signals into credits, spends and counts for KTrackData, and sends a
 * nickname event to the app analytics SDK as well. Records that name an island's theme take a
 * detour through WithThemeText, which may finish later, so their lambdas carry copies of the
 * signal's data and references to the models instead of the controller. Handlers drop a signal
 * when the data that they need is missing. A one-time report of the starting balances is tried at
 * construction and again at each connection, until it has been sent.
 */
#include "analytics/game/menu/KTrackMainMenuAnalyticsController.h"

#include "analytics/game/AnalyticUtils.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "game/model/app/CachedData.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/islands/IslandDefinitionData.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/social/NewsData.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/themes/IslandThemeManager.h"
#include "ui/meta/themes/IslandThemeViewData.h"

namespace Skerrow::Game::Controllers::Analytics::MainMenu {
namespace {

using namespace AnalyticUtils;
using Base::ToString;

// Starts credited for one invitation; the figure is fixed here and not read from the news entry.
constexpr int StartsForInvitation = 5;

/// Decors, and kinds that this client does not know, are no currency and go unreported.
void CreditReward(const KTrackData& kTrackData, const MyUserData& userData, RewardEntry reward,
                  const Track::Taxonomy& taxonomy) {
    // The test relies on the order of the enumeration: reported kinds run from Coin up to, but not
    // including, Decor. A new currency has to be placed inside that range to be reported.
    if (reward.Type < RewardEntryType::Coin || reward.Type >= RewardEntryType::Decor) return;
    kTrackData.LogEconomy(
        Credit(ToAnalyticsString(reward.Type), reward.Amount, GetAmount(userData, reward.Type), taxonomy));
}

/// None for the rewards that are not reported.
std::optional<Track::Taxonomy> RewardTaxonomy(PendingRewardType type, bool isLastEntry, const std::string& themeText,
                                              const CachedData& cachedData) {
    using Track::Taxonomy;
    // Read when the record is made, which for a claimed reward is after the theme has arrived, not
    // at the moment of the claim.
    const std::string target = ToString(cachedData.LastAttackedRaidedRevengedUserId.Value());
    switch (type) {
        case PendingRewardType::ThemeReward: return Taxonomy{"theme_gift_box", "system", themeText};
        case PendingRewardType::Attack: return Taxonomy{.Kingdom = "attack", .Phylum = "system", .Genus = target};
        case PendingRewardType::Raid: return Taxonomy{.Kingdom = "raid", .Phylum = "user", .Genus = target};
        case PendingRewardType::Revenge: return Taxonomy{.Kingdom = "revenge", .Phylum = "system", .Genus = target};
        // Only the last entry is the bonus itself. With two entries the first is reported as
        // "game_skerrow_meter" and the second as "winner_bonus"; a lone entry is the last one and
        // so the bonus.
        case PendingRewardType::WinnerBonus:
            return Taxonomy{.Kingdom = isLastEntry ? "winner_bonus" : "game_skerrow_meter",
                            .Phylum = "system",
                            .Family = ToString(cachedData.LastGameId.Value())};
        default: return std::nullopt;
    }
}

// Shared by the star gained and the coins spent on a decor, so that both records describe it
// alike. The values are filled in by position, so their order matters.
Track::Taxonomy DecorTaxonomy(bool isRepair, const std::string& themeText, const Island& island, int decorIndex) {
    return {isRepair ? "fix" : "decor", "system", themeText, ToString(island.IslandNo), ToString(decorIndex)};
}

std::optional<int> PriceOf(const ConstructionFlow& flow, const IslandDefinitionData& definitions) {
    const IslandDefinition* island = definitions.GetIslandDefinition(flow.Island->Id);
    // The index is checked before either price is asked for: with five prices, 0 to 4 pass, while
    // -1 and 5 give no price. The caller then reports nothing, rather than a spend of zero.
    if (!island || flow.DecorIndex < 0 || flow.DecorIndex >= std::ssize(island->DecorPrices)) return std::nullopt;
    return flow.IsRepair ? island->GetRepairPrice(flow.DecorIndex) : island->GetBuildPrice(flow.DecorIndex);
}

}  // namespace

KTrackMainMenuAnalyticsController::KTrackMainMenuAnalyticsController(
    const KTrackData& kTrackData, Views::IslandThemeManager& islandThemeManager, const MyUserData& userData,
    const CachedData& cachedData, const ConnectionData& connectionData,
    const IslandDefinitionData& islandDefinitionData, const TutorialData& tutorialData, const NewsData& newsData,
    Platform::IAppAnalyticsSdk& appAnalytics)
    : _kTrackData(kTrackData),
      _islandThemeManager(islandThemeManager),
      _userData(userData),
      _cachedData(cachedData),
      _connectionData(connectionData),
      _islandDefinitionData(islandDefinitionData),
      _tutorialData(tutorialData),
      _newsData(newsData),
      _appAnalytics(appAnalytics) {
    // Covers a connection that is already up, for which no state change would follow; otherwise
    // OnConnectionStateChange makes the next attempt.
    PerformFirstTimeUserOperation();
}

void KTrackMainMenuAnalyticsController::OnRewardClaimConfirm(const RewardClaimConfirmedSignal& signal) {
    const IslandPtr island = _userData.CurrentIsland();
    // The island is needed for its theme. Without one nothing is reported, even for reward types
    // whose record does not use the theme text.
    if (!island || !signal.PendingReward) return;

    // The reward is copied because the signal may be gone when the theme arrives. The models are
    // captured by reference, so the balance reported is the one at that later moment.
    WithThemeText(island->ThemeNo, [&track = _kTrackData, &user = _userData, &cached = _cachedData,
                                    reward = *signal.PendingReward](const std::string& theme) {
        for (const RewardEntry& entry : reward.Entries) {
            // Comparing addresses finds the last position even if two entries hold equal values.
            // It works because the loop takes entries by reference; a copy would never match.
            if (const auto taxonomy = RewardTaxonomy(reward.Type, &entry == &reward.Entries.back(), theme, cached))
                CreditReward(track, user, entry, *taxonomy);
        }
    });
}

void KTrackMainMenuAnalyticsController::OnStarGain(const StarGainSignal& signal) {
    if (_tutorialData.State() != TutorialState::Inactive || !signal.SourceIsland) return;

    // The whole signal is captured by value, since the callback may run after this handler has
    // returned. The star balance is read only then.
    WithThemeText(signal.SourceIsland->ThemeNo, [&track = _kTrackData, &user = _userData,
                                                 signal](const std::string& theme) {
        const auto taxonomy = DecorTaxonomy(signal.SourceIsRepair, theme, *signal.SourceIsland, signal.SourceDecorNo);
        track.LogEconomy(Credit("star", 1, user.Stars, taxonomy));
    });
}

void KTrackMainMenuAnalyticsController::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connected) PerformFirstTimeUserOperation();
}

void KTrackMainMenuAnalyticsController::OnAttackRaidConfirm(const AttackRaidConfirmedSignal& signal) {
    // The currency's word serves twice, as the currency and as the first level of the taxonomy.
    // The defence level stays empty unless the caller gives one, which only the attack branch
    // does.
    const auto spend = [&](const char* currency, int balance, Track::NullableText defence = {}) {
        const Track::Taxonomy taxonomy{currency, "system", defence, {}, ToString(signal.TargetUserData.UserId)};
        _kTrackData.LogEconomy(Spend(currency, 1, balance, taxonomy));
    };

    // Revenge is tested first and so wins over the attack type: a revenge whose type is
    // AttackReflect is still a "revenge" spend, without a word on the defence.
    if (signal.IsRevenge) {
        spend("revenge", _userData.Revenge.Amount());
    } else if (signal.AttackType == AttackType::Raid) {
        spend("raid", _userData.RaidCount);
    } else {
        spend("attack", _userData.AttackCount,
              signal.AttackType == AttackType::AttackReflect ? "defence" : "no_defence");
    }
}

void KTrackMainMenuAnalyticsController::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    const ConstructionFlowPtr flow = signal.ConstructionFlow;
    if (_tutorialData.State() != TutorialState::Inactive || flow->FlowState() != ConstructionFlowState::Succeeded)
        return;
    // The price is fixed now, from the flow as it succeeded, whereas the coin balance is read when
    // the theme text is there.
    const std::optional<int> price = PriceOf(*flow, _islandDefinitionData);
    if (!price) return;

    WithThemeText(flow->Island->ThemeNo,
                  [&track = _kTrackData, &user = _userData, flow, price](const std::string& theme) {
                      const auto taxonomy = DecorTaxonomy(flow->IsRepair, theme, *flow->Island, flow->DecorIndex);
                      track.LogEconomy(Spend("coin", *price, user.Coins, taxonomy));
                  });
}

void KTrackMainMenuAnalyticsController::OnNicknameSet() {
    Count("settings", {.Phylum = "nickname"});
    _appAnalytics.LogEvent("nickname");
}

void KTrackMainMenuAnalyticsController::OnMerrinsGiftClaim(const MerrinsGiftClaimResponseSignal& signal) {
    CreditReward(_kTrackData, _userData, signal.ClaimedReward, {"merrins_gift", "system"});
}

void KTrackMainMenuAnalyticsController::OnFacebookLogout(const FacebookLogoutSignal& signal) {
    Count("facebook", {"logout", LowerName(signal.Where)});
}

void KTrackMainMenuAnalyticsController::OnFacebookConnect(const SendFacebookConnectKTrackEvent& signal) {
    Count("facebook", {"connect", LowerName(signal.Where)});
}

void KTrackMainMenuAnalyticsController::OnChallengeAction(const ChallengeKtrackSignal& signal) {
    Track::Taxonomy taxonomy{.Kingdom = "challenge", .Phylum = LowerName(signal.Action), .Genus = signal.SenderId};
    // The class level is set for a sent challenge alone; other actions leave it empty.
    if (signal.Action == ChallengeAction::Send) taxonomy.Class = "online";
    Count("friends", std::move(taxonomy));
}

void KTrackMainMenuAnalyticsController::OnInvitePanelEvent(const InvitePanelSignal& signal) {
    // This context is left out here altogether. Of the rest, Leaderboard has its own word and all
    // others are reported as "more_starts".
    if (signal.Context == InviteContext::NeedStartsPostGame) return;

    Track::Taxonomy taxonomy{signal.Context == InviteContext::Leaderboard ? "leaderboard" : "more_starts"};
    switch (signal.Event) {
        case InvitePanelEventType::Show: taxonomy.Phylum = "seen"; break;
        case InvitePanelEventType::Dismiss: taxonomy.Phylum = "dismissed"; break;
        case InvitePanelEventType::Share:
            taxonomy.Phylum = "invited";
            taxonomy.Class = LowerName(signal.ShareTarget);
            break;
    }
    // Logged directly and not through Count, so this record carries no app version as its
    // attribute.
    _kTrackData.LogCount({.Counter = "invite_friend", .Taxonomy = std::move(taxonomy)});
}

void KTrackMainMenuAnalyticsController::OnNewsResponse() {
    // Each unread invitation gets a record of its own: three of them give three credits of 5
    // starts, not one of 15.
    for (const NewsEntry& news : _newsData.NewsEntries) {
        if (news.NewsType != NewsType::InviteReward || news.Read) continue;
        CreditReward(_kTrackData, _userData, {RewardEntryType::Start, StartsForInvitation},
                     {"invite_friend", "system"});
    }
}

void KTrackMainMenuAnalyticsController::Tick() {
    TrackFrame(_kTrackData, Metrics::GamePhase::InMainMenu);
}

/// Reports, once for an installation, what the player started with.
void KTrackMainMenuAnalyticsController::PerformFirstTimeUserOperation() {
    if (_firstTimeUserOperationPerformed.Value()) return;
    // Returning here leaves the flag unset, so a later connection tries again. Both conditions are
    // needed: a connection and a KTrackData that is available.
    if (_connectionData.State() != ConnectionState::Connected || !_kTrackData.Available()) return;

    // The whole balance is reported as gained: a player with 50 coins gets a credit of 50 with a
    // balance of 50.
    for (const RewardEntryType type : {RewardEntryType::Coin, RewardEntryType::Start})
        CreditReward(_kTrackData, _userData, {type, GetAmount(_userData, type)}, {"first_time_user", "system"});

    // The number is in seconds, in spite of its "h".
    const auto seconds = static_cast<float>(_userData.RemainingUnlimitedStartTime().TotalSeconds());
    // Part of a second is rounded up, so 90.4 seconds remaining become "91h".
    Count("first_time_user", {"unlimited_start", Base::Format("{0}h", Base::CeilToInt(seconds))});
    // Set last, after the records have been handed over, because from here on this report is
    // skipped, in later runs too.
    _firstTimeUserOperationPerformed.SetValue(true);
}

// Adds the app version to the counts that go through here; economy records do not pass this way.
void KTrackMainMenuAnalyticsController::Count(std::string counter, Track::Taxonomy taxonomy) const {
    _kTrackData.LogCount({.Counter = std::move(counter), .Taxonomy = std::move(taxonomy), .Attribute = AppVersion()});
}

void KTrackMainMenuAnalyticsController::WithThemeText(int themeNo, std::function<void(const std::string&)> record) {
    // The inner lambda holds its own copies of the number and of `record`, and does not capture
    // `this`. For theme 3 named "Harbor" the record receives "3:Harbor".
    _islandThemeManager.CacheOrGetTheme(themeNo, _kTrackData,
                                        [themeNo, record](const Views::IslandThemeViewData& theme) {
                                            record(Base::Format("{0}:{1}", themeNo, theme.ThemeName));
                                        });
}

}  // namespace Skerrow::Game::Controllers::Analytics::MainMenu
