#pragma once

#include <string>
#include <vector>

#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

/// Where the web API and the game servers are.
class GameServerData {
public:
    GameServerData(const BuildData& buildData, const DeploymentSettings& settings)
        : _buildData(buildData), _settings(settings) {}

    /// The servers of the last server-list reply: the i-th host goes with the i-th port.
    std::vector<std::string> HostList;
    std::vector<int> PortList;

    // Set from the developer overlay.
    PrefString OverrideHost{"OverrideServerAddressPref"};
    PrefInt OverridePort{"OverrideServerPortPref", 7695};
    PrefBool IsProductionWebOverride{"IsWebProductionPref"};

    void AddServerConnectionInfo(std::string host, int port);
    void ClearServerConnectionInfo();

    bool IsServerwiseProduction() const;
    const std::string& WebUrl() const;

private:
    const BuildData& _buildData;
    const DeploymentSettings& _settings;
};

}  // namespace Skerrow::Game::Models::Data
