#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "ui/meta/widgets/PooledRows.h"
#include "ui/meta/widgets/ScrolledRows.h"
#include "ui/toolkit/popups/Dimmer.h"
#include "ui/toolkit/popups/SkerrowPopup.h"
#include "ui/toolkit/widgets/Tabs.h"

namespace Skerrow::Game::Views {

class LeaderboardEntryView;

/// The popup that ranks the player's friends, and from which those who are online are challenged.
///
/// While a challenge waits for its answer, the popup stays open and on its tab.
class LeaderboardView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        /// Tab i shows the `LeaderboardType` i.
        Engine::Handle<SimpleTabManager> Tabs;
        Engine::Handle<Engine::ScrollView> List;
        Engine::Handle<Engine::Button> CloseButton;

        // On the main screen. The count's parent is its badge.
        Engine::Handle<Engine::Button> LeaderboardButton;
        Engine::Handle<Engine::Text> OnlineFriendCountTextMenuBadge;

        // The headings within the friends' list.
        Engine::Handle<Engine::GameObject> OnlineCountArea;
        Engine::Handle<Engine::Text> OnlineFriendCountText;
        Engine::Handle<Engine::GameObject> SeparatorArea;

        Engine::Handle<Engine::GameObject> NoFriendArea;
        Engine::Handle<Engine::GameObject> ComingSoonText;
        Engine::Handle<Engine::Text> LoadingText;

        // Before the player has logged in to the social network, and after.
        Engine::Handle<Engine::GameObject> ConnectInviteText;
        Engine::Handle<Engine::Button> FacebookLoginButton;
        Engine::Handle<Engine::Button> InviteButton;
        Engine::Handle<Engine::Button> InviteButtonLarge;
    };

    explicit LeaderboardView(Look look);
    void Initialize(Engine::Pool<LeaderboardEntryView>& entryPool, Engine::SignalBus& signalBus,
                    LeaderboardData& leaderboardData, MyUserData& myUserData, Dimmer& dimmer);

    Engine::Transform& RowParent() const { return _look.List->Content().Transform(); }

    void Show();
    void Hide();

    void OnLeaderboardResponse(const LeaderboardResponseSignal& signal);
    void UpdateFriendStatus(const FriendStatusChangeSignal& signal);
    void FacebookStatus(const FacebookStatusSignal& signal) { ShowLogin(signal.IsLoggedIn); }

    void SetPassiveAllChallengeButtons(const SendChallengeRequestSignal& signal);
    void SetActiveAllChallengeButtons() { SetPendingChallenge(std::nullopt); }
    void ChallengeInvitationAnswer(const ChallengeInvitationAnswerConfirmedSignal& signal);
    void ChallengeInvitationError(const ChallengeInvitationErrorSignal& signal);
    /// The server forgets a challenge when its sender leaves, and tells nobody, so it ends here too.
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnLateUpdate() override;

    bool IsShown() const { return _look.Popup->State() == PopupState::Shown; }

    void LogIn();
    void ShowLogin(bool isLoggedIn);
    Engine::Routine AnimateLoadingText();
    void HideLoadingText();
    void SetOnlineCount(int count);

    void OnTabSelected();
    void PlaceList();
    void PlaceOnlineRows();
    void PlaceRanking(LeaderboardType type);
    bool HasFriends() const;

    void SetPendingChallenge(std::optional<std::int64_t> userId);
    /// The row from which the pending challenge was sent; null without one.
    LeaderboardEntryView* PendingRow() const;

    Look _look;
    /// The friends who are online, all built, since their rows hold the challenges.
    PooledRows<LeaderboardEntryView> _rows;
    /// The list of the tab, of which only the rows in view are built.
    ScrolledRows<LeaderboardEntryView> _ranking;
    std::vector<std::shared_ptr<LeaderboardEntry>> _rankedEntries;
    Engine::SignalBus* _signalBus = nullptr;
    LeaderboardData* _leaderboardData = nullptr;
    MyUserData* _myUserData = nullptr;

    int _currentOnlineCount = 0;
    std::optional<std::int64_t> _pendingUserId;
};

}  // namespace Skerrow::Game::Views
