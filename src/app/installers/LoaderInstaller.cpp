/*
 * Sets up the startup scene and the services that the rest of the run relies on. Long-lived
 * services go into the parent container, while the two startup classes go into the scene's own.
 * The log is opened before any other service is bound, and outside the engine's editor its info
 * lines are then passed on to the crash reporter.
 */
#include "app/installers/LoaderInstaller.h"

#include "engine/di/Container.h"
#include "engine/host/Console.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/app/GamePrefsManager.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "platform/analytics/IAppAnalyticsSdk.h"
#include "platform/push/IPushSdk.h"
#include "scenes/developer/DeveloperOverlays.h"
#include "scenes/startup/StartupScenes.h"
#include "shell/flow/InitialSceneLoaderController.h"
#include "shell/flow/SceneController.h"
#include "shell/notifications/GameNotificationsManager.h"
#include "shell/notifications/NotificationInitializer.h"
#include "ui/table/loading/RenderTextureLoadingView.h"

namespace Skerrow::Game::Injection::LoaderInstaller {

using namespace Controllers;
using namespace Notifications;

namespace {

/// Keeps the game's log open. It is the first service to be made, and so the last to go.
struct GameLog {
    GameLog() { Logging::Logger::Initialize(); }
    // A copy would call Shutdown from its own destructor and close the log while the first object
    // still counts on it.
    GameLog(const GameLog&) = delete;
    ~GameLog() { Logging::Logger::Shutdown(); }
};

// The choice of container decides how long a service lasts: project is the parent, scene is this
// scene's own.
void PerformBindings(Engine::Container& project, Engine::Container& scene, const Scenes::LoaderScene& views) {
    project.Bind<GameLog>().Resolve();
    // As binds the screen under LoadingView, so its users need not name the concrete class.
    project.Bind(views.LoadingScreen).As<Views::Screens::LoadingView>();
    project.Bind<GameNotificationsManager>().Ticked();
    project.Bind<SceneData>();
    project.Bind<LoadingData>();
    project.Bind<SceneController>().Resolve();  // Now, to be the first that hears of a scene change.
    project.Bind<GameServerData>();
    project.Bind<IPrefsManager, GamePrefsManager>();
    project.Bind<BuildData>();
    project.Bind<CCPAData>();
    scene.Bind<NotificationInitializer>().WithRoles();
    scene.Bind<InitialSceneLoaderController>().WithRoles().Eager();
}

/// Once the crash reporter is known to work, it gets every info line for as long as the owner lives.
void ConnectCrashReporter(Base::Owner& owner, Platform::IAppAnalyticsSdk& sdk) {
    // The answer comes through a callback that holds both arguments by reference, so the sdk must
    // outlive the subscription too. With any status but Available, an error is printed and nothing
    // is subscribed.
    sdk.CheckAndFixDependencies(owner.Guard([&owner, &sdk](Platform::DependencyStatus status) {
        if (status != Platform::DependencyStatus::Available) {
            return Engine::Console::Error("Could not resolve all app analytics dependencies: " +
                                          Base::EnumName(status));
        }
        owner.Keep(
            Logging::Logger::SubscribeToInfoLog([&sdk](const std::string& line) { sdk.LogToCrashReport(line); }));
    }));
}

}  // namespace

void InstallBindings(Engine::Scene& scene) {
    // The parent is dereferenced unchecked, so this scene's container must have one.
    Engine::Container& project = *scene.Container().Parent();
    // The views are an argument, so they are built before the call opens the log.
    PerformBindings(project, scene.Container(), Scenes::BuildLoaderScene(scene));
    Scenes::AddPreLoadOverlay(scene);
    // This must follow PerformBindings, which initializes the logger subscribed to here. In the
    // editor the sdk is not even resolved.
    if (!BuildInfo::IsEngineEditor()) ConnectCrashReporter(scene, project.Resolve<Platform::IAppAnalyticsSdk>());
}

}  // namespace Skerrow::Game::Injection::LoaderInstaller
