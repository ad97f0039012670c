/*
 * Brings friend, leaderboard and news messages into the models and announces them. The leaderboard
 * and news handlers replace their stored data before firing a signal, so listeners can read the
 * fresh data at once. A changed Facebook account status stores nothing and only asks for the
 * leaderboard again.
 */
#include "messaging/handlers/menu/FriendHandlers.h"

#include "engine/di/SignalBus.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/social/NewsData.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {
namespace {

// Keeps the server's order, so an entry's place in the list is its place in the message. An empty
// input gives a list with its type and no entries.
LeaderboardList FillUserLists(LeaderboardType type, const std::vector<const Wire::LeaderboardUser*>& users) {
    LeaderboardList list{.Type = type};
    list.Entries.reserve(users.size());
    for (const Wire::LeaderboardUser* row : users) {
        const UserData user(row->uid(), Wire::ReadText(row->name()),
                            row->facebook_id() != 0 ? Base::ToString(row->facebook_id()) : "");
        const auto status = static_cast<LeaderboardEntry::FriendStatus>(row->status());
        list.Entries.push_back(std::make_shared<LeaderboardEntry>(user, row->star(), status));
    }
    return list;
}

}  // namespace

void LeaderboardHandler::HandleValue(const Wire::LeaderboardResponse& response) {
    const auto friends = Wire::ReadList(response.friends());
    const auto global = Wire::ReadList(response.global());
    const auto country = Wire::ReadList(response.country());
    const auto onlineFriends = Wire::ReadList(response.online_friends());
    // A list may hold thousands of players, so only its length is logged.
    Log("Friends:{0} Global:{1} Country:{2} Online:{3}", friends.size(), global.size(), country.size(),
        onlineFriends.size());
    _leaderboardData.Fill({FillUserLists(LeaderboardType::Friends, friends),
                           FillUserLists(LeaderboardType::Global, global),
                           FillUserLists(LeaderboardType::Country, country),
                           FillUserLists(LeaderboardType::OnlineFriends, onlineFriends)});
    // The online count is the length of the list just received, so 3 online friends give 3;
    // UserData.OnlineFriendCount is not touched here.
    SignalBus.Fire(LeaderboardResponseSignal{.OnlineFriendCount = static_cast<int>(onlineFriends.size()),
                                             .LeaderboardData = _leaderboardData});
}

void FriendStatusChangeHandler::HandleValue(const Wire::FriendStatusChange& response) {
    // Stored before the signal, so a listener that reads UserData gets the same count as the
    // signal carries.
    UserData.OnlineFriendCount = response.online_friend_count();
    SignalBus.Fire(FriendStatusChangeSignal{.Status = static_cast<int>(response.current_status()),
                                            .OnlineCount = response.online_friend_count(),
                                            .Uid = response.friend_uid()});
    Log("OnlineFirendCount:{0} UID:{1} Status:{2}", response.online_friend_count(), response.friend_uid(),
        NameOf(response.current_status()));
}

void FacebookAccountStatusHandler::HandleValue(const Wire::FacebookAccountStatusChangeResponse&) {
    SignalBus.Fire<LeaderboardRequestSignal>();
}

void NewsHandler::HandleValue(const Wire::NewsResponse& response) {
    const auto items = Wire::ReadList(response.news());
    Log("Amount:{0}", items.size());
    // Without the clear, a second answer would be appended to the first.
    _newsData.NewsEntries.clear();
    _newsData.NewsEntries.reserve(items.size());
    for (const Wire::News* item : items) {
        // The entry gets a default user, since only the item's own fields are taken from the
        // message. The age is a span in milliseconds: 60000 gives one minute.
        _newsData.NewsEntries.emplace_back(Models::UserData(), Wire::ReadText(item->content()),
                                           static_cast<NewsType>(item->action_type()),
                                           Base::TimeSpan::FromMilliseconds(item->created_time_ago()), item->read());
    }
    // Fires for an empty list too, so a listener learns that there is no news.
    SignalBus.Fire<NewsResponseSignal>();
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
