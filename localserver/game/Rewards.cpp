/*
 * Pays out rewards, gifts, ad prizes and timed refills, and queues the answers in the player's
 * session. The session remembers which gift and counters its client was last told, and both
 * payment and reporting go by that memory. Refilling changes only the stored player, so the client
 * hears of it when the counters are next reported.
 */
#include "localserver/game/Rewards.h"

#include <algorithm>

#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/game/Reply.h"

namespace LocalServer {
namespace {

/// The two timer responses have one layout.
template <typename Create>
void Report(Session& session, std::optional<Counter>& told, const Counter& counter, RefillRule rule, Create create) {
    // An empty `told` equals no counter, so a new session, or one whose memory was reset, is
    // always sent the current value.
    if (told == counter) return;
    told = counter;
    session.Outbox +=
        Reply::Of(create, WholeSeconds(counter.UntilNext(rule, Now())), counter.Amount, WholeSeconds(rule.Period));
}

}  // namespace

void Grant(Player& player, Reward reward) {
    if (std::ranges::count(player.Rewards, reward.Kind, &Reward::Kind) > 0) return Economy::Credit(player, reward);
    player.Rewards.push_back(std::move(reward));
}

// Credits from the back: of A, B, C it pays C, then B, and leaves A waiting. An empty list stays
// empty.
void KeepOnlyOldestReward(Player& player) {
    for (; player.Rewards.size() > 1; player.Rewards.pop_back()) Economy::Credit(player, player.Rewards.back());
}

void ClaimReward(World& world, PlayerId id) {
    Player& player = world.Players.Edit(id);
    // With nothing waiting, the claim pays nothing but is still answered with the player's current
    // state.
    if (!player.Rewards.empty()) {
        Economy::Credit(player, player.Rewards.front());
        player.Rewards.erase(player.Rewards.begin());
    }
    Reply reply;
    world.Online.Send(id, reply.Seal(Wire::CreateClaimRewardResponse(reply, reply.UserInfo(player))));
}

void ClaimGift(World& world, PlayerId id) {
    if (Now() < world.Players.Get(id).GiftReadyAt) {
        return world.Online.Send(id, Reply::Failure(ResponseCode::ClaimMerrinsGiftResponse, Error::RateLimitExceeded));
    }
    Player& player = world.Players.Edit(id);
    Session* session = world.Online.Find(id);
    // Pays what was announced, even if the next gift would now be worked out differently. This has
    // to precede the changes below, which move the player on to the following gift.
    Economy::Credit(player, session && session->ToldGift ? *session->ToldGift : Economy::NextGift(player));
    ++player.GiftsClaimed;
    // The period runs from the claim, not from when the gift fell due, so gifts do not pile up
    // while unclaimed.
    player.GiftReadyAt = Now() + Economy::GiftPeriod;

    const Prize next = Economy::NextGift(player);
    if (session) session->ToldGift = next;
    Reply reply;
    world.Online.Send(
        id, reply.Seal(Wire::CreateClaimMerrinsGiftResponse(reply, reply.Gift(player, next), reply.UserInfo(player))));
}

void PayForEnergyAd(World& world, PlayerId id) {
    Economy::Credit(world.Players.Edit(id), Economy::AdPrize);

    Reply reply;
    const auto prizes = reply.Write(std::span(&Economy::AdPrize, 1));
    world.Online.Send(id, reply.Seal(Wire::CreateRewardedAdResponse(
                              reply, Skerrow::Network::Socket::AdRewardType::energyOffer, prizes)));
    // The client adds the start by itself, even to a full counter, so it has to be told the true amount.
    world.Online.Find(id)->ToldStarts.reset();
}

void RefillCounters(World& world, PlayerId id) {
    const Instant now = Now();
    const Player& player = world.Players.Get(id);
    // Looks first and edits only when a refill is due.
    if (player.Starts.IsDue(Economy::StartRefill, now)) world.Players.Edit(id).Starts.Refill(Economy::StartRefill, now);
    if (player.Revenges.IsDue(Economy::RevengeRefill, now)) {
        world.Players.Edit(id).Revenges.Refill(Economy::RevengeRefill, now);
    }
}

void ReportCounters(World& world, Session& session) {
    const Player& player = world.Players.Get(session.Player);
    Report(session, session.ToldStarts, player.Starts, Economy::StartRefill, Wire::CreateStartTimerResponse);
    Report(session, session.ToldRevenges, player.Revenges, Economy::RevengeRefill, Wire::CreateRevengeTimerResponse);
}

}  // namespace LocalServer
