#include "messaging/handlers/menu/FriendHandlers.h"

#include "base/Text.h"
#include "engine/di/SignalBus.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/social/NewsData.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {
namespace {

LeaderboardList FillUserLists(LeaderboardType type, const std::vector<const Wire::LeaderboardUser*>& users) {
    LeaderboardList list{.Type = type};
    for (const Wire::LeaderboardUser* row : users) {
        const UserData user(row->uid(), Wire::ReadText(row->name()),
                            row->facebook_id() != 0 ? Base::ToString(row->facebook_id()) : "");
        const auto status = static_cast<LeaderboardEntry::FriendStatus>(row->status());
        list.Entries.push_back(std::make_shared<LeaderboardEntry>(user, row->star(), status));
        Logging::Logger::Info(Base::Format("Leaderboard entry - name : {0} uid : {1} fb id : {2}",
                                           Base::EscapeControls(user.Name()), user.UserId, user.FacebookId()));
    }
    return list;
}

}  // namespace

void LeaderboardHandler::HandleValue(const Wire::LeaderboardResponse& response) {
    const auto onlineFriends = Wire::ReadList(response.online_friends());
    _leaderboardData.Fill({FillUserLists(LeaderboardType::Friends, Wire::ReadList(response.friends())),
                           FillUserLists(LeaderboardType::Global, Wire::ReadList(response.global())),
                           FillUserLists(LeaderboardType::Country, Wire::ReadList(response.country())),
                           FillUserLists(LeaderboardType::OnlineFriends, onlineFriends)});
    SignalBus.Fire(LeaderboardResponseSignal{.OnlineFriendCount = static_cast<int>(onlineFriends.size()),
                                             .LeaderboardData = _leaderboardData});
}

void FriendStatusChangeHandler::HandleValue(const Wire::FriendStatusChange& response) {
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
    _newsData.NewsEntries.clear();
    for (const Wire::News* item : items) {
        const std::string content = Wire::ReadText(item->content());
        Log("Content:{0} CreatedTimeAgo:{1} NewsType:{2}", content, item->created_time_ago(),
            NameOf(item->action_type()));
        _newsData.NewsEntries.emplace_back(Models::UserData(), content, static_cast<NewsType>(item->action_type()),
                                           Base::TimeSpan::FromMilliseconds(item->created_time_ago()), item->read());
    }
    SignalBus.Fire<NewsResponseSignal>();
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
