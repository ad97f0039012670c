#pragma once

#include <optional>

#include "localserver/store/Player.h"

namespace LocalServer {

struct World;

struct Hit {
    int Slot;
    bool WasBlocked;
};

/// Damages a standing decor or uses up a shield, and leaves the victim news and, after a plain attack, a grudge.
/// Does nothing if no decor stands on the victim's current island.
std::optional<Hit> Strike(World& world, PlayerId attackerId, PlayerId victimId, NewsKind kind, Instant when);

void Attack(World& world, PlayerId id);
void Raid(World& world, PlayerId id);
void TakeRevenge(World& world, PlayerId id, std::int64_t grudgeId);

void ForgetExpiredGrudges(Player& player);
void SendGrudges(World& world, PlayerId id);
void SendNews(World& world, PlayerId id);

}  // namespace LocalServer
