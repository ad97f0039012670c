/*
 * Describes attacks, raids and revenge as requests in the views' namespace and results in the
 * models' namespace. The attack and raid requests are empty; the confirmation brings the target's
 * island, decor index and user data.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/islands/Island.h"
#include "game/model/user/UserData.h"

// Attacks, raids and revenge.

namespace Skerrow::Game::Models::Signals {

struct AttackRaidConfirmedSignal {
    Models::AttackType AttackType = Models::AttackType::Attack;
    int DecorIndex = 0;
    /// The target's island.
    IslandPtr Island;
    // Held by value, so a MyUserData assigned here keeps only its UserData part, without the
    // overrides that read the name from the preferences.
    UserData TargetUserData;
    bool IsRevenge = false;
};

struct RevengeAmountRefreshSignal {
    int Amount = 0;
};

struct ActiveRevengeCountSignal {
    // Text, unlike the number in RevengeAmountRefreshSignal.
    std::string ActiveRevengeCount;
};

struct ActiveRevengesResultSignal {
    std::vector<std::shared_ptr<RevengeUserData>> RevengeUserDataList;
};

struct TakeRevengeErrorSignal {
    std::string Message;
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

struct AttackRequestSignal {};

struct RaidRequestSignal {};

struct NoSuitableIslandsFoundSignal {};

struct AttackRaidAnimationInitiatedSignal {
    Models::AttackType AttackType = Models::AttackType::Attack;
};

struct ActiveRevengeListRequestSignal {};

struct RevengeRequestSignal {
    // Shares the row itself, so a SetState through this pointer reaches the listeners of that
    // row's OnStateChange.
    std::shared_ptr<Models::RevengeEntry> RevengeEntry;
};

}  // namespace Skerrow::Game::Views::Signals
