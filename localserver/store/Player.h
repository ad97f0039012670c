#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/Time.h"

namespace LocalServer {

using PlayerId = std::int64_t;

// These three enumerations travel by number.
enum class Item { Coin, Start, Shield, Attack, Raid };
enum class Occasion { LostGame, NewTheme, Attack, Raid, WonGame, Revenge = 6 };
enum class NewsKind { Attack, Revenge, Raid, InviteReward };

struct Prize {
    Item Kind = Item::Coin;
    std::int64_t Amount = 0;

    bool operator==(const Prize&) const = default;
};

struct Reward {
    Occasion Kind = Occasion::WonGame;
    std::vector<Prize> Prizes;
};

struct NewsItem {
    NewsKind Kind = NewsKind::Attack;
    std::string Text;
    Instant CreatedAt;
    bool IsRead = false;
};

/// The chance to hit back at an attacker.
struct Grudge {
    std::int64_t Id = 0;
    PlayerId Attacker = 0;
    bool WasBlocked = false;
    Instant ExpiresAt;
};

struct RefillRule {
    int Most;
    Duration Period;
};

/// An amount that grows by one each period until it is full.
struct Counter {
    int Amount = 0;
    Instant NextAt;  // Means nothing while the counter is full.

    bool IsDue(RefillRule rule, Instant now) const { return Amount < rule.Most && now >= NextAt; }
    Duration UntilNext(RefillRule rule, Instant now) const { return Amount < rule.Most ? NextAt - now : Duration(); }
    void Refill(RefillRule rule, Instant now);
    void Spend(RefillRule rule, Instant now);

    bool operator==(const Counter&) const = default;
};

/// One value a slot: 0 if not built, else the skin, negated while the decor is damaged.
using Decors = std::vector<int>;

enum class Role {
    Person,
    Host,       // A house player who is always online and plays whoever asks.
    Neighbour,  // A house player who is always offline and has an island to attack.
};

/// All that is kept of one player.
struct Player {
    PlayerId Id = 0;
    Role Kind = Role::Person;
    std::string Name;
    std::int64_t FacebookId = 0;

    std::int64_t Coins = 0;
    int Shields = 0;
    int Attacks = 0;
    int Raids = 0;
    Counter Starts;
    Counter Revenges;

    /// In the order of building; the last is the current one. Past the final island comes one without slots.
    std::vector<Decors> Islands;
    std::vector<Reward> Rewards;  // Waiting to be claimed, oldest first.
    std::vector<NewsItem> News;   // Oldest first.
    std::vector<Grudge> Grudges;
    std::int64_t LastGrudgeId = 0;

    Instant GiftReadyAt;
    int GiftsClaimed = 0;
    Instant LastSeen;
    bool IsSeated = false;  // A person with a game running, connected or not.

    int IslandIndex() const { return static_cast<int>(Islands.size()) - 1; }
    /// One for each decor ever built.
    int Stars() const;
    /// Completes the islands before `islandIndex` and stands on that one, with `decors` in its first slots.
    void MoveToIsland(int islandIndex, Decors decors = {});
};

}  // namespace LocalServer
