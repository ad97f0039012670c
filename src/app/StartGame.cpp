#include "app/StartGame.h"

#include "app/Scenes.h"
#include "core/device/DeviceInfo.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "game/model/app/AppStates.h"
#include "game/model/app/DeploymentSettings.h"
#include "platform/DesktopSdks.h"
#include "runtime/tcp/TransportFactory.h"

namespace Skerrow::Game::App {

void StartGame(Engine::World& world, const DeploymentSettings& settings) {
    Korvane::Core::Platform::DeviceInfo::Reset();

    // All that the installers take from outside the game.
    Engine::Container& project = world.ProjectContainer();
    project.BindValue(settings);
    project.Bind<Korvane::Core::Net::TransportFactoryBase, Korvane::Core::Net::TcpTransportFactory>();
    Platform::BindDesktopSdks(project);

    RegisterScenes(world);
    world.LoadScene(Base::EnumName(SceneType::Loader));
}

}  // namespace Skerrow::Game::App
