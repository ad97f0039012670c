/*
 * Carries out attacks, raids and revenges between players, and sends the lists of grudges and news
 * that these leave behind. A request that cannot be met is answered with an error before anything
 * is spent; only then are both players changed and the result sent. Strike is the shared core of
 * attacks and revenges and PayForHit their shared ending, while a raid takes coins and touches no
 * decor. Nothing here calls Commit itself.
 */
#include "localserver/game/Attacks.h"

#include <algorithm>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/game/House.h"
#include "localserver/game/Reply.h"
#include "localserver/game/Rewards.h"

namespace LocalServer {
namespace {

constexpr std::size_t MostNews = 30;

std::vector<int> StandingSlots(const Player& player) {
    std::vector<int> slots;
    // Only the last island in the list can be hit. Zero and negative slots do not count as
    // standing, so a slot that Strike has damaged is not picked again.
    const Decors& decors = player.Islands.back();
    for (int slot = 0; slot < std::ssize(decors); ++slot) {
        if (decors[slot] > 0) slots.push_back(slot);
    }
    return slots;
}

bool IsAway(const World& world, const Player& player) {
    // Whoever is connected or seated is spared, which also keeps a connected attacker from being
    // picked as their own target.
    return player.Kind != Role::Host && !player.IsSeated && !world.Online.Has(player.Id);
}

std::optional<PlayerId> PickTarget(World& world) {
    std::vector<PlayerId> targets;
    for (const auto& [id, player] : world.Players.All()) {
        // Without a scripted target, value_or(id) gives back each player's own id, so everyone is
        // considered. A scripted target still has to pass the other tests.
        const bool isConsidered = world.Scripted.Target.value_or(id) == id;
        if (isConsidered && IsAway(world, player) && !StandingSlots(player).empty()) targets.push_back(id);
    }
    if (targets.empty()) return std::nullopt;
    return world.Luck.Pick(targets);
}

void Tell(Player& player, NewsItem news) {
    if (player.Kind != Role::Person) return;
    player.News.push_back(std::move(news));
    // Items are added one at a time, so dropping the oldest one is enough to keep to the limit.
    if (player.News.size() > MostNews) player.News.erase(player.News.begin());
}

/// The client colours what stands between these marks.
std::string MarkedName(const Player& player) {
    return "{0}" + player.Name + "{1}";
}

std::string Headline(const Player& attacker, NewsKind kind, bool wasBlocked) {
    if (wasBlocked) return "Your shield blocked " + MarkedName(attacker) + "'s attack!";
    return MarkedName(attacker) +
           (kind == NewsKind::Revenge ? " took revenge on your island!" : " attacked your island!");
}

/// The results of an attack and of a revenge have one layout.
template <typename Create>
void PayForHit(World& world, Player& attacker, PlayerId victimId, Hit hit, Occasion occasion, Create create) {
    // On the first island a hit pays 20,000 * 50 / 100 = 10,000 coins and a blocked one 3,000; the
    // attacker's island counts, not the victim's.
    const Prize prize = Economy::ScaledFor(attacker, hit.WasBlocked ? Economy::BlockedHitPrize : Economy::HitPrize);
    Grant(attacker, {occasion, {prize}});

    // The island goes out as it is now, with the hit slot negative.
    Player& victim = world.Players.Edit(victimId);
    Reply reply;
    world.Online.Send(attacker.Id, reply.Seal(create(reply, attacker.Id, victim.Id, victim.Name.c_str(), hit.WasBlocked,
                                                     reply.Write(prize), reply.CurrentIsland(victim), hit.Slot)));
    // Comes after the reply is written, so the attacker still sees the island as the hit left it.
    if (victim.Kind == Role::Neighbour) Recover(victim, world.Luck);
}

}  // namespace

std::optional<Hit> Strike(World& world, PlayerId attackerId, PlayerId victimId, NewsKind kind, Instant when) {
    Player& victim = world.Players.Edit(victimId);
    const std::vector<int> standing = StandingSlots(victim);
    // Returns before a shield, a decor or the news is touched.
    if (standing.empty()) return std::nullopt;

    const Hit hit{.Slot = world.Luck.Pick(standing), .WasBlocked = victim.Shields > 0};
    if (hit.WasBlocked) {
        --victim.Shields;
    } else {
        // Only the sign changes, so the value survives the damage: 2 becomes -2.
        victim.Islands.back()[hit.Slot] *= -1;
    }

    Tell(victim, {kind, Headline(world.Players.Get(attackerId), kind, hit.WasBlocked), when});
    // A blocked attack leaves a grudge too, but a revenge leaves none, so revenge cannot be
    // answered with revenge.
    if (kind == NewsKind::Attack && victim.Kind == Role::Person) {
        victim.Grudges.push_back({++victim.LastGrudgeId, attackerId, hit.WasBlocked, when + Economy::GrudgeLifetime});
    }
    return hit;
}

void Attack(World& world, PlayerId id) {
    const auto fail = [&](Error error) { world.Online.Send(id, Reply::Failure(ResponseCode::AttackResult, error)); };
    // This reference is still used after Strike has edited another player, so the Store must keep
    // it valid across Edit.
    Player& player = world.Players.Edit(id);
    if (player.Attacks <= 0) return fail(Error::NotEnoughAttack);
    const std::optional<PlayerId> target = PickTarget(world);
    if (!target) return fail(Error::NotEnoughDecor);

    --player.Attacks;
    // PickTarget returns only players with a standing decor, so value() finds a hit.
    const Hit hit = Strike(world, id, *target, NewsKind::Attack, Now()).value();
    PayForHit(world, player, *target, hit, Occasion::Attack, Wire::CreateAttackResultDirect);
}

void Raid(World& world, PlayerId id) {
    const auto fail = [&](Error error) { world.Online.Send(id, Reply::Failure(ResponseCode::RaidResult, error)); };
    Player& player = world.Players.Edit(id);
    if (player.Raids <= 0) return fail(Error::NotEnoughRaid);
    const std::optional<PlayerId> target = PickTarget(world);
    if (!target) return fail(Error::NotEnoughDecor);

    --player.Raids;
    const Prize loot = Economy::ScaledFor(player, Economy::RaidPrize);
    Grant(player, {Occasion::Raid, {loot}});

    Player& victim = world.Players.Edit(*target);
    // The raider gets the full loot, whatever the victim loses. With loot of 15,000 and a victim
    // holding 50,000, the loss is min(15,000, 10,000) = 10,000.
    victim.Coins -= std::min(loot.Amount, victim.Coins * Economy::RaidLossPercent / 100);
    Tell(victim, {NewsKind::Raid, MarkedName(player) + " raided your island!", Now()});

    Reply reply;
    world.Online.Send(id, reply.Seal(Wire::CreateRaidResultDirect(reply, id, victim.Id, victim.Name.c_str(),
                                                                  reply.Write(loot), reply.CurrentIsland(victim))));
}

void TakeRevenge(World& world, PlayerId id, std::int64_t grudgeId) {
    const auto fail = [&](Error error) { world.Online.Send(id, Reply::Failure(ResponseCode::RevengeResult, error)); };
    Player& player = world.Players.Edit(id);
    // Done before the search, so an expired grudge is answered with ItemNotFound.
    ForgetExpiredGrudges(player);
    const auto grudge = std::ranges::find(player.Grudges, grudgeId, &Grudge::Id);
    if (grudge == player.Grudges.end()) return fail(Error::ItemNotFound);
    if (player.Revenges.Amount <= 0) return fail(Error::NotEnoughRevenge);

    const PlayerId target = grudge->Attacker;
    // Also refuses a target who is seated at a table.
    if (!IsAway(world, world.Players.Get(target))) return fail(Error::UserOnline);
    const std::optional<Hit> hit = Strike(world, id, target, NewsKind::Revenge, Now());
    if (!hit) return fail(Error::NotEnoughDecor);

    // The grudge and the revenge are used up only once the strike has succeeded. The target's id
    // was copied earlier because PayForHit needs it after this erase.
    player.Grudges.erase(grudge);
    player.Revenges.Spend(Economy::RevengeRefill, Now());
    PayForHit(world, player, target, *hit, Occasion::Revenge, Wire::CreateRevengeResultDirect);
}

void ForgetExpiredGrudges(Player& player) {
    std::erase_if(player.Grudges, [](const Grudge& grudge) { return grudge.ExpiresAt <= Now(); });
}

void SendGrudges(World& world, PlayerId id) {
    Player& player = world.Players.Edit(id);
    ForgetExpiredGrudges(player);

    Reply reply;
    std::vector<Reply::Offset<Wire::UserRevenge>> rows;
    for (const Grudge& grudge : player.Grudges) {
        const std::string& name = world.Players.Get(grudge.Attacker).Name;
        // Sends the milliseconds left rather than a moment, so the client needs no matching clock.
        rows.push_back(Wire::CreateUserRevengeDirect(reply, grudge.Id, grudge.Attacker, name.c_str(), grudge.WasBlocked,
                                                     (grudge.ExpiresAt - Now()).count()));
    }
    world.Online.Send(id, reply.Seal(Wire::CreateActiveRevengesResponseDirect(reply, &rows)));
}

void SendNews(World& world, PlayerId id) {
    Reply reply;
    std::vector<Reply::Offset<Wire::News>> rows;
    for (NewsItem& news : world.Players.Edit(id).News) {
        rows.push_back(Wire::CreateNewsDirect(reply, news.Text.c_str(), news.IsRead, (Now() - news.CreatedAt).count(),
                                              static_cast<Wire::ActionType>(news.Kind)));
        // Set after the row is written, so an unread item goes out as unread this one time.
        news.IsRead = true;
    }
    world.Online.Send(id, reply.Seal(Wire::CreateNewsResponseDirect(reply, &rows)));
}

}  // namespace LocalServer
