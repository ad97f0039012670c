/*
 * Shows one friend's row in the leaderboard, with a challenge button that depends on the friend's
 * status and on any challenge still pending. Bind must come first, as the other methods read the
 * entry it stores. Bind, UpdateStatus and SetPendingChallenge change the state and then call
 * Refresh, which works out the whole look anew through CurrentLook. Pressing a button only sends a
 * request to ChallengeManager; the row changes when one of those methods is called.
 */
#include "ui/meta/friends/LeaderboardEntryView.h"

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/friends/StartSpentText.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

constexpr Engine::Color DefaultBgColor{0.94f, 0.94f, 0.94f};
constexpr Engine::Color GreenBgColor{0.816f, 1, 0.837f};
constexpr Engine::Color RedBgColor{1, 0.617f, 0.617f};

}  // namespace

void LeaderboardEntryView::Initialize(Engine::SignalBus& signalBus, FadingText& fadingText,
                                      ChallengeManager& challengeManager, MyUserData& myUserData) {
    _signalBus = &signalBus;
    _fadingText = fadingText;
    _challengeManager = &challengeManager;
    _myUserData = &myUserData;

    // The handlers read the entry at the time of the press, so a row bound to another friend needs
    // no new ones.
    Follow(_look.SendChallenge->OnClick, [this] { SendChallengeRequest(); });
    Follow(_look.CancelChallenge->OnClick, [this] { _challengeManager->RequestCancelChallenge(); });
}

void LeaderboardEntryView::Bind(std::shared_ptr<LeaderboardEntry> entry, int index, int total, bool isMyEntry,
                                bool isOnlineAreaRow) {
    _entry = std::move(entry);
    _isMyEntry = isMyEntry;
    _isOnlineAreaRow = isOnlineAreaRow;
    // A pending challenge does not survive rebinding, so SetPendingChallenge has to be called
    // after Bind.
    _pendingUserId.reset();

    const int place = index + 1;
    _look.Place->SetActive(!isOnlineAreaRow);
    // This must precede the place text, which is left empty when the medal is enabled. The place
    // counts from 1, so index 0 is place 1.
    _look.Medals.Show(place, *_look.Medal);
    _look.PlaceText->SetText(_look.Medal->IsEnabled() ? "" : Base::ToString(place));

    _look.Background->SetPlace(index, total);
    _look.Avatar->SetFacebookUid(_entry->UserData.FacebookId());
    _look.NameText->SetLiteral(_entry->UserData.Name());
    _look.StarAmountText->SetText(SkerrowViewUtils::ToSkerrowString(
        SkerrowViewUtils::ShownCount(_entry->StarCount, SkerrowViewUtils::MostStars)));
    Refresh();
}

void LeaderboardEntryView::UpdateStatus(LeaderboardEntry::FriendStatus status) {
    // The entry is shared, so the new status is seen by everyone who holds it.
    _entry->SetStatus(status);
    Refresh();
}

void LeaderboardEntryView::SetPendingChallenge(std::optional<std::int64_t> userId) {
    // The id may belong to another row's friend, which turns this row's button passive. No value
    // means that no challenge is pending.
    _pendingUserId = userId;
    Refresh();
}

void LeaderboardEntryView::PlayJumpAnimationForChallengeCancelButton() {
    // The pulse loops until Refresh kills it, so a repeated call must not start a second one on
    // the same button.
    if (_jumpTween.IsActive()) return;
    _jumpTween = Engine::Tweens::Scale(_look.CancelChallenge->Transform(), Engine::Vector3::One * 1.05f, 0.5f)
                     .LoopForever(Engine::LoopType::Yoyo)
                     .Start(*this);
}

void LeaderboardEntryView::SendChallengeError(ChallengeFailReason reason) {
    _signalBus->Fire(ChallengeInvitationErrorToMessageViewSignal{reason, _entry->UserData});
    Track(ChallengeAction::No_Start_Opponent);
}

void LeaderboardEntryView::ChallengeRequestAcceptedFromOpponent() {
    _fadingText->Show(_look.CancelChallenge->RectTransform().WorldPoint(), 2, StartSpentText());
}

LeaderboardEntryView::ChallengeLook LeaderboardEntryView::CurrentLook() const {
    if (!_isOnlineAreaRow) return ChallengeLook::None;
    // Tested before the online status, so a challenged friend who goes offline keeps the cancel
    // button. With 42 pending, row 42 is Sent, an online row 7 is Passive and an offline row 7 is
    // None.
    if (_pendingUserId == UserId()) return ChallengeLook::Sent;
    if (!_entry->IsOnline()) return ChallengeLook::None;
    return _pendingUserId || _entry->IsInGame() ? ChallengeLook::Passive : ChallengeLook::Active;
}

void LeaderboardEntryView::Refresh() {
    const ChallengeLook look = CurrentLook();
    const bool isSent = look == ChallengeLook::Sent;

    // A sent challenge outranks the player's own row, so red wins over green.
    _look.Background->SetColor(isSent ? RedBgColor : _isMyEntry ? GreenBgColor : DefaultBgColor);
    _look.OnlineIndicator->SetActive(_isMyEntry || _entry->IsOnline());
    _look.PlayingStatus->SetActive(_entry->IsInGame() && !isSent);
    _look.WaitingFriendText->SetActive(isSent);
    _look.SendChallenge->Object().SetActive(look == ChallengeLook::Active);
    _look.PassiveChallenge->Object().SetActive(look == ChallengeLook::Passive);
    _look.CancelChallenge->Object().SetActive(isSent);

    if (isSent) return;
    // The tween is stopped before the scale is reset, or it would go on changing it. A row that is
    // still Sent has returned above and keeps pulsing.
    _jumpTween.Kill();
    _look.CancelChallenge->Transform().SetLocalScale(Engine::Vector3::One);
}

void LeaderboardEntryView::SendChallengeRequest() {
    // Without a start no request is made; the shortage is signalled and tracked instead of a send.
    if (_myUserData->Start.Amount() <= 0) {
        _signalBus->Fire(InsufficientFundsSignal{Item::Start});
        Track(ChallengeAction::No_Start);
        return;
    }
    Track(ChallengeAction::Send);
    _challengeManager->RequestChallenge(std::make_shared<Challenge>(*_myUserData, _entry->UserData));
}

void LeaderboardEntryView::Track(ChallengeAction action) {
    // The id is that of the friend in the row, not the player's own.
    _signalBus->Fire(ChallengeKtrackSignal{action, Base::ToString(UserId())});
}

}  // namespace Skerrow::Game::Views
