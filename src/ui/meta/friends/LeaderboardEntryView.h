#pragma once

#include <memory>
#include <optional>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/challenges/Challenge.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "ui/meta/widgets/IconSet.h"
#include "ui/meta/widgets/RowBackground.h"
#include "ui/table/avatars/Avatar.h"
#include "ui/toolkit/text/FadingText.h"

namespace Skerrow::Game::Views {

/// One player on the leaderboard. Among the friends who are online, it has the button that challenges them.
class LeaderboardEntryView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<RowBackground> Background;
        /// Holds the medal of the first three, and the number of the others.
        Engine::Handle<Engine::GameObject> Place;
        Engine::Handle<Engine::Image> Medal;
        IconSet<int> Medals;
        Engine::Handle<Engine::Text> PlaceText;
        Engine::Handle<FacebookTools::Avatar> Avatar;
        Engine::Handle<Engine::GameObject> OnlineIndicator;
        Engine::Handle<Engine::Text> NameText;
        Engine::Handle<Engine::GameObject> PlayingStatus;
        Engine::Handle<Engine::GameObject> WaitingFriendText;
        Engine::Handle<Engine::Text> StarAmountText;
        Engine::Handle<Engine::Button> SendChallenge;
        Engine::Handle<Engine::Button> CancelChallenge;
        Engine::Handle<Engine::Button> PassiveChallenge;
    };

    explicit LeaderboardEntryView(Look look) : _look(std::move(look)) {}
    void Initialize(Engine::SignalBus& signalBus, FadingText& fadingText, ChallengeManager& challengeManager,
                    MyUserData& myUserData);

    /// `index` and `total` count the rows of its own part of the list.
    void Bind(std::shared_ptr<LeaderboardEntry> entry, int index, int total, bool isMyEntry, bool isOnlineAreaRow);
    void UpdateStatus(LeaderboardEntry::FriendStatus status);

    std::int64_t UserId() const { return _entry->UserData.UserId; }
    bool IsOnlineAreaRow() const { return _isOnlineAreaRow; }

    /// Tells the row whose answer the player is waiting for, if anyone's.
    void SetPendingChallenge(std::optional<std::int64_t> userId);
    void PlayJumpAnimationForChallengeCancelButton();
    void SendChallengeError(ChallengeFailReason reason);
    void ChallengeRequestAcceptedFromOpponent();

private:
    enum class ChallengeLook { None, Active, Passive, Sent };

    ChallengeLook CurrentLook() const;
    void Refresh();
    void SendChallengeRequest();
    void Track(ChallengeAction action);

    Look _look;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Handle<FadingText> _fadingText;
    ChallengeManager* _challengeManager = nullptr;
    MyUserData* _myUserData = nullptr;

    std::shared_ptr<LeaderboardEntry> _entry;
    bool _isMyEntry = false;
    bool _isOnlineAreaRow = false;
    std::optional<std::int64_t> _pendingUserId;
    Engine::OwnedTween _jumpTween;
};

}  // namespace Skerrow::Game::Views
