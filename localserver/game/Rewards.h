#pragma once

#include "localserver/store/Player.h"

namespace LocalServer {

struct Session;
struct World;

// A claim names no reward: the server credits its oldest and the client drops its first. Grant and
// KeepOnlyOldestReward keep the two lists alike, and credit at once what the client would never show.

/// Makes the reward wait for a claim, unless one of its kind is waiting already.
void Grant(Player& player, Reward reward);
/// For a login, whose answer has room for one reward.
void KeepOnlyOldestReward(Player& player);

void ClaimReward(World& world, PlayerId id);
void ClaimGift(World& world, PlayerId id);
void PayForEnergyAd(World& world, PlayerId id);

/// Adds the starts and revenges that time has brought.
void RefillCounters(World& world, PlayerId id);
/// Tells the client of every counter that has changed since it was last told.
void ReportCounters(World& world, Session& session);

}  // namespace LocalServer
