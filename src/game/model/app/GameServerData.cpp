/*
 * Holds the server list and chooses the web URL by environment. Hosts and ports are added and
 * cleared together, which keeps their indexes paired.
 */
#include "game/model/app/GameServerData.h"

#include "game/model/app/DeploymentSettings.h"

namespace Skerrow::Game::Models::Data {

void GameServerData::AddServerConnectionInfo(std::string host, int port) {
    HostList.push_back(std::move(host));
    PortList.push_back(port);
}

void GameServerData::ClearServerConnectionInfo() {
    HostList.clear();
    PortList.clear();
}

bool GameServerData::IsServerwiseProduction() const {
    // The override can only turn production on; a production build ignores a stored false.
    return IsProductionWebOverride.Value() || _buildData.IsProduction;
}

const std::string& GameServerData::WebUrl() const {
    return IsServerwiseProduction() ? _settings.ProductionWebUrl : _settings.DevelopmentWebUrl;
}

}  // namespace Skerrow::Game::Models::Data
