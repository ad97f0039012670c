#include "app/StartGame.h"

#include "app/Scenes.h"
#include "core/device/DeviceInfo.h"
#include "engine/di/Container.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "game/model/app/AppStates.h"
#include "game/model/app/DeploymentSettings.h"
#include "platform/DesktopSdks.h"
#include "runtime/tcp/TransportFactory.h"

namespace Skerrow::Game::App {

void StartGame(Engine::World& world, const DeploymentSettings& settings) {
    Korvane::Core::Platform::DeviceInfo::Reset();

    // Every screen is laid out for shapes from 9:21 to 3:4. A window of any other shape shows the game in its middle.
    Engine::Screen& screen = Engine::Host::Current().Screen();
    screen.NarrowestAspect = 9.0f / 21;
    screen.WidestAspect = 3.0f / 4;

    // All that the installers take from outside the game.
    Engine::Container& project = world.ProjectContainer();
    project.BindValue(settings);
    project.Bind<Korvane::Core::Net::TransportFactoryBase, Korvane::Core::Net::TcpTransportFactory>();
    Platform::BindDesktopSdks(project);

    RegisterScenes(world);
    world.LoadScene(Base::EnumName(SceneType::Loader));
}

}  // namespace Skerrow::Game::App
