/*
 * Drives the friends' popup from clicks and signals. A response or a tab change ends in PlaceList,
 * which builds the online rows in full and hands the ranking a callback that binds its rows. A
 * single pending user id ties the rest together: it is set when a challenge is sent, cleared by an
 * answer, an error, a lost connection or the loss of its row, and while its row exists it keeps
 * the popup open and the tab in place. The constructor touches only the look; Initialize has to
 * run before the handlers, which need the bus and the data.
 */
#include "ui/meta/friends/LeaderboardView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/model/signals/InviteSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/friends/LeaderboardEntryView.h"
#include "ui/meta/settings/FacebookLogin.h"
#include "ui/toolkit/layout/ScrollUtils.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

// Moving the heading behind its siblings puts it after whatever is already in the list, so the
// order of the calls in PlaceList is the order on screen.
void AppendHeading(Engine::GameObject& heading) {
    heading.SetActive(true).Transform().SetAsLastSibling();
}

}  // namespace

// Starts with the look of a player who is not logged in, which holds until FacebookStatus or a
// successful login changes it.
LeaderboardView::LeaderboardView(Look look) : _look(std::move(look)) {
    for (const auto& part : {_look.OnlineCountArea, _look.SeparatorArea, _look.NoFriendArea, _look.ComingSoonText}) {
        part->SetActive(false);
    }
    HideLoadingText();
    ShowLogin(false);
}

void LeaderboardView::Initialize(Engine::Pool<LeaderboardEntryView>& entryPool, Engine::SignalBus& signalBus,
                                 LeaderboardData& leaderboardData, MyUserData& myUserData, Dimmer& dimmer) {
    // Both lists draw on one pool, so a row can't know from its origin where it belongs; the last
    // argument of Bind tells it.
    _rows.SetPool(entryPool);
    _ranking.SetPool(entryPool);
    _signalBus = &signalBus;
    _leaderboardData = &leaderboardData;
    _myUserData = &myUserData;
    SetOnlineCount(myUserData.OnlineFriendCount);

    Follow(_look.LeaderboardButton->OnClick, [this] { Show(); });
    Follow(_look.CloseButton->OnClick, [this] { Hide(); });
    Follow(_look.Tabs->TabSelected, [this] { OnTabSelected(); });
    Follow(_look.FacebookLoginButton->OnClick, [this] { LogIn(); });
    for (const auto& button : {_look.InviteButton, _look.InviteButtonLarge}) {
        Follow(button->OnClick, [this] { _signalBus->Fire(InvitePanelSignal{InvitePanelEventType::Show}); });
    }
    // A click on the dimmer counts only in the Shown state; otherwise it could dismiss a popup
    // that isn't open.
    Follow(dimmer.Clicked, [this] {
        if (IsShown()) Hide();
    });
    Follow(_look.Popup->OnStateChange, [this] {
        if (IsShown()) ScrollUtils::StopAndResetScroll(*_look.List);
    });
    _look.Popup->SetBackAction([this] { Hide(); });
}

void LeaderboardView::Show() {
    if (IsShown()) return;
    _signalBus->Fire<CheckFacebookStatusSignal>();
    _signalBus->Fire<LeaderboardRequestSignal>();
    _look.Popup->ShowSelf();
}

// The close button, the dimmer and the back action all come through here, so this one check keeps
// the popup open while an answer is awaited. The jump points the player to the button that ends
// the wait.
void LeaderboardView::Hide() {
    if (LeaderboardEntryView* pending = PendingRow()) return pending->PlayJumpAnimationForChallengeCancelButton();
    _look.Popup->Dismiss();
}

void LeaderboardView::OnLeaderboardResponse(const LeaderboardResponseSignal& signal) {
    SetOnlineCount(signal.OnlineFriendCount);
    HideLoadingText();
    // Keeps the address and not a copy, so the data has to outlive the signal.
    _leaderboardData = &signal.LeaderboardData;
    PlaceList();
}

// With the popup shown, a count that goes from 3 to 4 only requests a new list, and the count
// stays 3 until the response sets it. With the popup closed, the entries and the count are updated
// here, and Show requests the list later.
void LeaderboardView::UpdateFriendStatus(const FriendStatusChangeSignal& signal) {
    // A friend has come or gone, so the online part of the list has other rows now.
    if (signal.OnlineCount != _currentOnlineCount && IsShown()) return _signalBus->Fire<LeaderboardRequestSignal>();

    // Most rows are not built, and the other tabs are not shown, so the entries of every list learn it.
    const auto status = static_cast<LeaderboardEntry::FriendStatus>(signal.Status);
    for (const LeaderboardType type : Base::EnumValues<LeaderboardType>()) {
        const LeaderboardList* list = _leaderboardData->GetList(type);
        if (!list) continue;
        for (const auto& entry : list->Entries) {
            if (entry->UserData.UserId == signal.Uid) entry->SetStatus(status);
        }
    }
    for (const auto& row : _rows) {
        if (row->UserId() == signal.Uid) row->UpdateStatus(status);
    }
    // An online friend can have a row in both parts, so both are searched.
    for (const auto& row : _ranking) {
        if (row->UserId() == signal.Uid) row->UpdateStatus(status);
    }
    SetOnlineCount(signal.OnlineCount);
}

// From here on the recipient's id stands for the challenge; PendingRow finds the row by it.
void LeaderboardView::SetPassiveAllChallengeButtons(const SendChallengeRequestSignal& signal) {
    SetPendingChallenge(signal.Challenge->To.UserId);
}

void LeaderboardView::ChallengeInvitationAnswer(const ChallengeInvitationAnswerConfirmedSignal& signal) {
    // The signal also ends invitations that the player has received.
    if (signal.Challenge->To.UserId != _pendingUserId) return;

    // Looked up before the id is cleared below, since PendingRow could not find the row
    // afterwards. The id is cleared even if the popup is closed or the row is gone.
    LeaderboardEntryView* pending = PendingRow();
    if (pending && IsShown() && signal.Type == ChallengeAnswerType::Accept)
        pending->ChallengeRequestAcceptedFromOpponent();
    SetPendingChallenge(std::nullopt);
}

void LeaderboardView::ChallengeInvitationError(const ChallengeInvitationErrorSignal& signal) {
    if (LeaderboardEntryView* pending = PendingRow()) pending->SendChallengeError(signal.ChallengeFailReason);
    SetPendingChallenge(std::nullopt);
}

void LeaderboardView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::NotConnected && _pendingUserId) SetPendingChallenge(std::nullopt);
}

void LeaderboardView::LogIn() {
    // Stops a loading loop that already runs, so a second click doesn't leave two of them writing
    // the text.
    HideLoadingText();
    AnimateLoadingText().Start(*this);
    StartFacebookLogin(*_signalBus, *this, From::Leaderboard, [this](bool loggedIn) {
        if (loggedIn) {
            // The loading text stays on after a successful login; OnLeaderboardResponse removes
            // it.
            ShowLogin(true);
        } else {
            HideLoadingText();
        }
    });
}

void LeaderboardView::ShowLogin(bool isLoggedIn) {
    _look.InviteButtonLarge->Object().SetActive(isLoggedIn);
    _look.FacebookLoginButton->Object().SetActive(!isLoggedIn);
    _look.InviteButton->Object().SetActive(!isLoggedIn);
    _look.ConnectInviteText->SetActive(!isLoggedIn);
}

// Shows no dots, then one, two and three, and starts over after two seconds. The loop has no end
// of its own; HideLoadingText stops it.
Engine::Routine LeaderboardView::AnimateLoadingText() {
    _look.LoadingText->Object().SetActive(true);
    for (std::size_t dots = 0;; dots = (dots + 1) % 4) {
        _look.LoadingText->SetText("LOADING" + std::string(dots, '.'));
        co_await Engine::WaitSeconds(0.5f);
    }
}

void LeaderboardView::HideLoadingText() {
    StopRoutines();
    _look.LoadingText->Object().SetActive(false);
}

// A negative count becomes 0. The heading and the badge show the same count with different upper
// bounds, and at 0 the whole badge is hidden through its parent.
void LeaderboardView::SetOnlineCount(int count) {
    _currentOnlineCount = std::max(count, 0);
    constexpr std::int64_t MostOnline = 99'999;
    const std::int64_t online = SkerrowViewUtils::ShownCount(_currentOnlineCount, MostOnline);
    _look.OnlineFriendCountText->SetText(Base::Format("ONLINE: {0}", online));

    const std::int64_t shown = SkerrowViewUtils::ShownCount(_currentOnlineCount, SkerrowViewUtils::MostOnBadge);
    Engine::Text& badge = _look.OnlineFriendCountTextMenuBadge->SetText(Base::ToString(shown));
    badge.Transform().Parent()->Object().SetActive(_currentOnlineCount > 0);
}

void LeaderboardView::OnTabSelected() {
    if (LeaderboardEntryView* pending = PendingRow()) return pending->PlayJumpAnimationForChallengeCancelButton();
    PlaceList();
}

void LeaderboardView::PlaceList() {
    const auto type = static_cast<LeaderboardType>(_look.Tabs->SelectedTab());
    const bool showsFriends = type == LeaderboardType::Friends;

    // Both parts are emptied and both headings hidden first, so a tab other than the friends'
    // keeps nothing of the online part.
    _rows.Clear();
    _ranking.Clear();
    _look.OnlineCountArea->SetActive(false);
    _look.SeparatorArea->SetActive(false);
    if (showsFriends) {
        AppendHeading(*_look.OnlineCountArea);
        PlaceOnlineRows();
        AppendHeading(*_look.SeparatorArea);
    }
    // Comes before the ranking is placed, because the scroll position decides which of its rows
    // are in view.
    ScrollUtils::StopAndResetScroll(*_look.List);
    PlaceRanking(type);

    _look.NoFriendArea->SetActive(showsFriends && !HasFriends());
    _look.ComingSoonText->SetActive(!showsFriends);

    // A friend who has left the list cannot answer, and no button is left to cancel with.
    SetPendingChallenge(PendingRow() ? _pendingUserId : std::nullopt);
}

void LeaderboardView::PlaceOnlineRows() {
    const LeaderboardList* list = _leaderboardData->GetList(LeaderboardType::OnlineFriends);
    if (!list) return;

    const int total = static_cast<int>(list->Entries.size());
    // Two online friends are bound as 0 of 2 and 1 of 2, apart from the ranking's own count.
    for (int index = 0; index < total; ++index) _rows.Append().Bind(list->Entries[index], index, total, false, true);
}

void LeaderboardView::PlaceRanking(LeaderboardType type) {
    const LeaderboardList* list = _leaderboardData->GetList(type);
    // The callback below can run later, as rows scroll into view, so it reads from this copy. The
    // shared pointers keep the entries alive even if the data's list changes meanwhile.
    _rankedEntries = list ? list->Entries : std::vector<std::shared_ptr<LeaderboardEntry>>();
    for (const auto& entry : _rankedEntries) {
        if (UserData& user = entry->UserData; user.UserId == _myUserData->UserId) {
            // The player's own entry takes its name and picture id from the local user data. The
            // entry is shared, so the leaderboard data sees the change too.
            user.SetName(_myUserData->Name());
            user.SetFacebookId(_myUserData->FacebookId());
        }
    }

    const int total = static_cast<int>(_rankedEntries.size());
    _ranking.Show(*_look.List, total, [this, total](LeaderboardEntryView& row, int index) {
        const std::shared_ptr<LeaderboardEntry>& entry = _rankedEntries[index];
        row.Bind(entry, index, total, entry->UserData.UserId == _myUserData->UserId, false);
    });
}

// The friends' list can hold the player too, so a list with that entry alone counts as having no
// friends, as does a missing list.
bool LeaderboardView::HasFriends() const {
    const LeaderboardList* list = _leaderboardData->GetList(LeaderboardType::Friends);
    const auto isFriend = [this](const auto& entry) { return entry->UserData.UserId != _myUserData->UserId; };
    return list && std::ranges::any_of(list->Entries, isFriend);
}

// Only the online rows are told, since challenges are sent from them. The tabs are locked for as
// long as an id is set.
void LeaderboardView::SetPendingChallenge(std::optional<std::int64_t> userId) {
    _pendingUserId = userId;
    for (const auto& row : _rows) row->SetPendingChallenge(userId);

    if (userId) {
        _look.Tabs->SetPassiveAllTabs();
    } else {
        _look.Tabs->SetActiveAllTabs();
    }
}

// An empty optional equals no id, so without a pending challenge no row matches.
LeaderboardEntryView* LeaderboardView::PendingRow() const {
    for (const auto& row : _rows) {
        if (row->IsOnlineAreaRow() && row->UserId() == _pendingUserId) return row.Get();
    }
    return nullptr;
}

void LeaderboardView::OnLateUpdate() {
    _ranking.Refresh();
}

}  // namespace Skerrow::Game::Views
