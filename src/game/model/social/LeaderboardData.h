#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Enum.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game::Models::Leaderboard {

NAMED_ENUM(LeaderboardType, Friends, Country, Global, OnlineFriends);

/// One player on a leaderboard; shared, because a friend's status changes while the row is shown.
class LeaderboardEntry {
public:
    NESTED_NAMED_ENUM(FriendStatus, Online, Offline, InGame);

    LeaderboardEntry(const Models::UserData& userData, std::int64_t starCount, FriendStatus status)
        : UserData(userData), StarCount(starCount), _status(status) {}

    Models::UserData UserData;
    std::int64_t StarCount;

    FriendStatus GetStatus() const { return _status; }
    void SetStatus(FriendStatus status) { _status = status; }

    bool IsInLobby() const { return _status == FriendStatus::Online; }
    bool IsInGame() const { return _status == FriendStatus::InGame; }
    bool IsOnline() const { return IsInLobby() || IsInGame(); }

private:
    FriendStatus _status;
};

struct LeaderboardList {
    LeaderboardType Type = LeaderboardType::Friends;
    /// In the server's order.
    std::vector<std::shared_ptr<LeaderboardEntry>> Entries;
};

/// The latest leaderboard of each type.
class LeaderboardData {
public:
    /// Types that are not among `lists` keep their earlier lists.
    void Fill(const std::vector<LeaderboardList>& lists) {
        for (const LeaderboardList& list : lists) _leaderboardLists[list.Type] = list;
    }

    /// Null when the server has sent none.
    const LeaderboardList* GetList(LeaderboardType type) const {
        const auto found = _leaderboardLists.find(type);
        return found == _leaderboardLists.end() ? nullptr : &found->second;
    }

private:
    std::map<LeaderboardType, LeaderboardList> _leaderboardLists;
};

}  // namespace Skerrow::Game::Models::Leaderboard
