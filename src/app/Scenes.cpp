/*
 * Pairs scene types with the functions that fill them, and registers each pair with the world. The
 * common scene adds panels and island content to the bindings of its installer, while the initial
 * screen is built directly and gets an informer object.
 */
#include "app/Scenes.h"

#include "app/installers/CommonInstaller.h"
#include "app/installers/GameInstaller.h"
#include "app/installers/LoaderInstaller.h"
#include "app/installers/MainMenuInstaller.h"
#include "app/installers/TutorialInstaller.h"
#include "engine/scene/World.h"
#include "scenes/meta/islands/IslandContent.h"
#include "scenes/standins/StandInPanels.h"
#include "scenes/startup/StartupScenes.h"
#include "shell/flow/SceneLoadInformer.h"

namespace Skerrow::Game::App {

using namespace Injection;

namespace {

void InstallCommon(Engine::Scene& scene) {
    CommonInstaller::InstallBindings(scene);
    scene.Instantiate(Scenes::BuildStandInPanels);
    Scenes::RegisterIslandContent();
}

void InstallInitialScreen(Engine::Scene& scene) {
    Scenes::BuildInitialScreenScene(scene);
    scene.AddObject("SceneLoadInformer").AddComponent<Controllers::SceneLoadInformer>(SceneType::InitialScreen);
}

// RegisterScenes knows only what is listed here, so a new scene type needs an entry before it can
// be loaded.
constexpr std::pair<SceneType, void (*)(Engine::Scene&)> Installers[] = {
    {SceneType::Loader, LoaderInstaller::InstallBindings},
    {SceneType::Common, InstallCommon},
    {SceneType::MainMenu, MainMenuInstaller::InstallBindings},
    {SceneType::InitialScreen, InstallInitialScreen},
    {SceneType::Game, GameInstaller::InstallBindings},
    {SceneType::Tutorial, TutorialInstaller::InstallBindings},
};

}  // namespace

void RegisterScenes(Engine::World& world) {
    // The name is made from the enumerator, so loading must use the same Base::EnumName, as
    // StartGame does for the loader.
    for (const auto& [type, install] : Installers) world.RegisterScene(Base::EnumName(type), {.Install = install});
}

}  // namespace Skerrow::Game::App
