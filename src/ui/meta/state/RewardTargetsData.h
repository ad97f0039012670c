#pragma once

#include <map>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "game/model/rewards/RewardEntry.h"

namespace Skerrow::Game::Views {

/// Where on the HUD each kind of flying reward lands.
class RewardTargetsData : public Engine::Component {
public:
    using Targets = std::map<RewardEntryType, Engine::Handle<Engine::RectTransform>>;

    explicit RewardTargetsData(Targets rewardTargets) : _rewardTargets(std::move(rewardTargets)) {}

    /// Null for a kind without a place; the server may name kinds that this client does not know.
    Engine::RectTransform* GetRewardTarget(RewardEntryType rewardType) const {
        const auto found = _rewardTargets.find(rewardType);
        return found == _rewardTargets.end() ? nullptr : found->second.Get();
    }

private:
    Targets _rewardTargets;
};

}  // namespace Skerrow::Game::Views
