#pragma once

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Task.h"
#include "game/model/Forward.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Korvane::Kdk::Services::Varo {
class AssignmentsResult;
}

namespace Skerrow::Game::Controllers {

/// Learns the player's opt-out state, which the service platform keeps as the variant of an experiment.
/// It asks after each login, and whenever the player comes back from the opt-out page.
class VaroController : private Base::Owner {
public:
    using Assignments = Base::Task<Korvane::Kdk::Services::Varo::AssignmentsResult>;

    VaroController(IKorvanePackageProvider& packageProvider, const GameServerData& gameServerData, CCPAData& ccpaData);

    Assignments PerformExperiments(const std::vector<std::string>& experiments);
    void RequestCcpaState();

private:
    void OnAssigned(const Assignments& request);

    IKorvanePackageProvider& _packageProvider;
    const GameServerData& _gameServerData;
    CCPAData& _ccpaData;
};

}  // namespace Skerrow::Game::Controllers
