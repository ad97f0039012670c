/*
 * Draws a developer panel in ImGui's immediate mode, where a button's call returns true in the
 * frame it is pressed and the action runs right there. The rows feed made-up rewards, challenges,
 * gifts and ads into the same services, views and signals that the game uses, so the real screens
 * react to them. Three typed numbers, kept between frames, choose the island for the attack row.
 * Nearly everything else is built afresh at the press.
 */
#include "ui/meta/developer/MainScreenTester.h"

#include <array>

#include <imgui.h>

#include "base/Clock.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/attack/MainScreenTargetIslandView.h"
#include "ui/meta/collect/CollectView.h"
#include "ui/meta/islands/IslandRules.h"
#include "ui/meta/starts/AdRewardEnergyView.h"
#include "ui/meta/themes/IslandThemeViewData.h"

namespace Skerrow::Game::Views::Testers {

namespace {

using Engine::SignalBus;

constexpr int TestAmount = 1000;

/// One of the first `count` types.
RewardEntryType RandomType(int count) {
    // The cast takes the drawn number as the enum's value, so a count beyond the declared types
    // would give values without a name.
    return static_cast<RewardEntryType>(Base::Random::Range(0, count));
}

/// With an entry for each of the first `count` types.
PendingRewardPtr TestReward(PendingRewardType type, int count) {
    // The index doubles as the type's value: a count of 3 gives types 0, 1 and 2 with 1000 each,
    // and a count of 0 gives a reward without entries.
    auto reward = std::make_shared<PendingReward>(type, true);
    for (int index = 0; index < count; ++index) reward->AddEntry({static_cast<RewardEntryType>(index), TestAmount});
    return reward;
}

void Toggle(ParticleCommon effect) {
    // Effects are found in the current world by their enum name, so the scene object must bear
    // exactly that name. Without such an object the press does nothing.
    Engine::GameObject* object = Engine::World::Current().FindObject(Base::ToString(effect));
    if (object) object->SetActive(!object->IsActive());
}

}  // namespace

void MainScreenTester::DrawContent() {
    DrawAttackRows();
    if (ClosingButton("Disconnect")) Service<SignalBus>().Fire<DisconnectTransportClientSignal>();
    DrawCollectRows();
    DrawWeatherRow();
    if (Button("Increment Start")) IncrementStart();
    // The exception leaves DrawContent at once, so the invitation, gift and ad rows are not drawn
    // in that frame.
    if (Button("Throw Exception")) throw Base::Exception("Test Exception");
    DrawInvitationRow();
    DrawGiftRow();
    DrawAdRows();
}

void MainScreenTester::DrawAttackRows() {
    RowLabel("Island:", 0);
    NumberField("##Theme", _themeId);
    Beside();
    NumberField("##Island", _islandNo);
    Beside();
    RowLabel("Decor:", 0);
    NumberField("##Decor", _decorIndex);

    // Only this attack uses the typed decor index. Raid and Reflect pass 0, so for them the island
    // must have slot 0.
    if (ClosingButton("Attack", Share(3))) Attack(AttackType::Attack, TestAmount, _decorIndex);
    Beside();
    if (ClosingButton("Raid", Share(2))) Attack(AttackType::Raid, TestAmount, 0);
    Beside();
    if (ClosingButton("Reflect")) Attack(AttackType::AttackReflect, 0, 0);
}

void MainScreenTester::DrawCollectRows() {
    CollectView& collect = Service<CollectView>();
    if (Button("Random Collect View", Share(2))) {
        // The added 1 gives the popup at least one row even when 0 is drawn.
        collect.Show(TestReward(PendingRewardType::GameEnd, Base::Random::Range(0, 5) + 1));
    }
    Beside();
    if (Button("Winner Bonus Collect")) {
        const PendingRewardPtr reward = TestReward(PendingRewardType::WinnerBonus, Base::Random::Range(0, 5));
        // The bonus goes in last, after the ordinary entries, and is three times their amount,
        // 3000 against 1000. When 0 entries were drawn it is the reward's only one. Its type is
        // drawn separately, so it may match one that is already there.
        reward->AddEntry({RandomType(4), 3 * TestAmount});
        collect.Show(reward);
    }

    if (ClosingButton("Confirm Collect", Share(2))) {
        Service<SignalBus>().Fire(RewardClaimConfirmedSignal{TestReward(PendingRewardType::WinnerBonus, 0)});
    }
    Beside();
    if (ClosingButton("Hide Collect View")) collect.Hide();
}

void MainScreenTester::DrawWeatherRow() {
    if (Button("Toggle Godrays", Share(2))) Toggle(ParticleCommon::Sun);
    Beside();
    if (Button("Toggle Flecks")) Toggle(ParticleCommon::LightFlecks);
}

void MainScreenTester::DrawInvitationRow() {
    ChallengeManager& challenges = Service<ChallengeManager>();
    if (Button("Receive Invitation", Share(2))) {
        const Base::DateTime expiry = Base::Clock::Now() + Base::TimeSpan::FromSeconds(15);
        challenges.ReceiveChallenge(std::make_shared<Challenge>(UserData(0, "Tester"), Service<MyUserData>(), expiry));
    }
    Beside();
    if (Button("Accept Invitation")) {
        // This hands the confirmation straight to the manager. It passes by
        // ChallengeInvitationView::Answer, so neither the check for a remaining start nor the
        // tracking of an accept takes place.
        challenges.ReceiveChallengeInvitationAnswerConfirmation(challenges.CurrentReceivedChallengeInvitation,
                                                                ChallengeAnswerType::Accept);
    }
}

void MainScreenTester::DrawGiftRow() {
    MerrinsGift& gift = Service<MyUserData>().MerrinsGift;
    if (ClosingButton("Fill Reward", Share(2))) gift.Fill({RandomType(5), TestAmount}, {});
    Beside();
    // The response carries whatever the gift holds at this moment, so press Fill Reward first to
    // get the test amount.
    if (ClosingButton("Give Reward")) Service<SignalBus>().Fire(MerrinsGiftClaimResponseSignal{gift.Reward});
}

void MainScreenTester::DrawAdRows() {
    ISkerrowAdManager& ads = Service<ISkerrowAdManager>();
    if (ClosingButton("Interstitial", Share(2))) ads.ShowAd({.AdType = AdType::Interstitial});
    Beside();
    if (ClosingButton("Rewarded Video")) ads.ShowAd({AdType::Rewarded, "TEST", {RewardEntryType::Coin, TestAmount}});
    if (ClosingButton("Energy Ad")) Service<AdRewardEnergyView>().Show();
}

void MainScreenTester::NumberField(const char* id, int& value) {
    // The buffer starts as zeros and at most 15 characters are copied, so the text stays
    // terminated. The longest int, -2147483648, takes 11. The text is rebuilt from the value on
    // each draw, and the value changes only when ImGui reports an edit.
    std::array<char, 16> text{};
    Base::ToString(value).copy(text.data(), text.size() - 1);
    ImGui::SetNextItemWidth(50);
    if (ImGui::InputText(id, text.data(), text.size(), ImGuiInputTextFlags_AutoSelectAll)) {
        value = Base::ParseNumber<int>(text.data()).value_or(0);
    }
}

void MainScreenTester::Attack(AttackType type, int coinsEarned, int decorIndex) {
    if (_themeId < 1 || _themeId > IslandRules::ThemeCount) return;
    if (_islandNo < 1 || _islandNo > IslandRules::IslandsPerTheme) return;

    const auto island = std::make_shared<Island>((_islandNo - 1) * _themeId + 100, _themeId, _islandNo, _islandNo + 2);
    // The slot can be checked only now, since it is the island itself that knows its slots. The
    // theme and island numbers, both counted from 1, had to be in range before it was built.
    if (!island->HasSlot(decorIndex)) return;
    Service<MainScreenTargetIslandView>().Attack(island, UserData(0, "Opponent"), type, coinsEarned, decorIndex);
}

void MainScreenTester::IncrementStart() {
    TimerProperty& starts = Service<MyUserData>().Start;
    // The amount is raised before either signal goes out, so listeners that read it already find
    // the new one.
    starts.SetAmount(starts.Amount() + 1);
    Service<SignalBus>().Fire(TimerGainSignal{starts});
    Service<SignalBus>().Fire(MainScreenStatusRefreshSignal{MainScreenStatus::Start});
}

}  // namespace Skerrow::Game::Views::Testers
