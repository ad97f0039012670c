/*
 * Works out who is online or in a game, ranks the players by stars and tells connected players of
 * changes in presence. Presence is not stored on the player but derived from role, connection and
 * seat whenever it is needed. AnnounceChanges compares it with what was last announced, so it has
 * to be called regularly, after sessions and seats have settled.
 */
#include "localserver/game/Friends.h"

#include <algorithm>
#include <utility>

#include "localserver/World.h"
#include "localserver/game/Reply.h"

namespace LocalServer {

Presence Friends::PresenceOf(const Player& player) const {
    // Hosts count as online without a connection, so that they can be challenged at any time.
    if (player.Kind == Role::Host) return Presence::Online;
    if (!_world.Online.Has(player.Id)) return Presence::Offline;
    return player.IsSeated ? Presence::InGame : Presence::Online;
}

int Friends::OnlineFriendCount(PlayerId id) const {
    return static_cast<int>(std::ranges::count_if(_world.Players.All(), [&](const auto& entry) {
        return entry.first != id && PresenceOf(entry.second) != Presence::Offline;
    }));
}

void Friends::SendLeaderboard(PlayerId id) {
    std::vector<const Player*> ranking;
    for (const auto& entry : _world.Players.All()) ranking.push_back(&entry.second);
    // The stable sort leaves players with equal stars in the order of the store.
    std::ranges::stable_sort(ranking, std::greater(), &Player::Stars);

    Reply reply;
    std::vector<Reply::Offset<Wire::LeaderboardUser>> everyone;
    std::vector<Reply::Offset<Wire::LeaderboardUser>> online;
    for (const Player* player : ranking) {
        const Presence presence = PresenceOf(*player);
        everyone.push_back(Wire::CreateLeaderboardUserDirect(reply, player->Id, player->Name.c_str(),
                                                             player->FacebookId, Wire::FriendType::gameFriend,
                                                             player->Stars(), static_cast<Wire::Status>(presence)));
        // The entry just written is referred to a second time instead of being serialized again.
        // The asking player is in the full ranking but not among the online ones.
        if (player->Id != id && presence != Presence::Offline) online.push_back(everyone.back());
    }
    _world.Online.Send(
        id, reply.Seal(Wire::CreateLeaderboardResponseDirect(reply, &online, &everyone, &everyone, &everyone)));
}

void Friends::AnnounceChanges() {
    for (const Session& session : _world.Online.All()) {
        // A newcomer starts as offline, so that being online counts as a change below. Entries
        // already there keep their value.
        if (session.Player != 0) _announced.try_emplace(session.Player, Presence::Offline);
    }
    for (auto& [id, announced] : _announced) {
        const Presence presence = PresenceOf(_world.Players.Get(id));
        // Stores the new presence and compares the old one in a single step, so a change is
        // announced once.
        if (std::exchange(announced, presence) != presence) Announce(id, presence);
    }
    // Kept out of the loop above, where erasing would invalidate its iterator. Whoever returns
    // later is added as offline again.
    std::erase_if(_announced, [](const auto& entry) { return entry.second == Presence::Offline; });
}

void Friends::Announce(PlayerId id, Presence presence) {
    for (Session& session : _world.Online.All()) {
        if (session.Player == 0 || session.Player == id) continue;
        // The count is worked out for each recipient, as it leaves out the recipient.
        session.Outbox += Reply::Of(Wire::CreateFriendStatusChange, id, static_cast<Wire::Status>(presence),
                                    OnlineFriendCount(session.Player));
    }
}

}  // namespace LocalServer
