#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/model/rewards/RewardEntry.h"

namespace Skerrow::Game::Models::Data {

/// A bundle of rewards that waits to be claimed.
struct PendingReward {
    PendingReward(PendingRewardType type, bool recent) : Type(type), Recent(recent) {}

    PendingRewardType Type;
    /// It came with a result that the server has just sent, rather than being reported at login.
    bool Recent;
    std::vector<RewardEntry> Entries;

    void AddEntry(RewardEntry entry) { Entries.push_back(entry); }

    /// The first entry of that type.
    std::optional<RewardEntry> TryGetEntry(RewardEntryType type) const {
        const auto found = std::ranges::find(Entries, type, &RewardEntry::Type);
        if (found == Entries.end()) return std::nullopt;
        return *found;
    }

    bool HasEntry(RewardEntryType type) const { return TryGetEntry(type).has_value(); }
};

}  // namespace Skerrow::Game::Models::Data
