#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "shell/sharing/ShareConnector.h"

namespace Skerrow::Game::Connectors {

/// Keeps the connectors that have no object of their own for as long as this one exists.
class ConnectorsHolder : public Engine::Component {
public:
    void Initialize(Engine::Container& container) { _shareConnector = container.Create<ShareConnector>(); }

private:
    void OnDestroy() override { _shareConnector.reset(); }

    std::unique_ptr<ShareConnector> _shareConnector;
};

}  // namespace Skerrow::Game::Connectors
