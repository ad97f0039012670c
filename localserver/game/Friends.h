#pragma once

#include <map>

#include "localserver/store/Player.h"

namespace LocalServer {

struct World;

/// Travels by number.
enum class Presence { Online, Offline, InGame };

/// Who is about, and the leaderboards. Everyone is everyone's friend.
class Friends {
public:
    explicit Friends(World& world) : _world(world) {}

    Presence PresenceOf(const Player& player) const;
    int OnlineFriendCount(PlayerId id) const;

    void SendLeaderboard(PlayerId id);
    /// Tells the others of each person whose presence has changed since the last call.
    void AnnounceChanges();

private:
    void Announce(PlayerId id, Presence presence);

    World& _world;
    std::map<PlayerId, Presence> _announced;  // Those who were last announced as not offline.
};

}  // namespace LocalServer
