#pragma once

#include <optional>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/model/app/AppStates.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "ui/table/tutorial/TutorialOverlay.h"

namespace Skerrow::Game::Views {
class BuildPanel;
class BuildSignView;
class IslandSignsManager;
class IslandView;
class IslandViewsManager;
class MainScreenBottomView;
class MainScreenIslandsView;
class MainScreenPlayButtonView;
class MainScreenStartView;
class MainScreenStatusView;
class MainScreenThemeApplier;
}  // namespace Skerrow::Game::Views

namespace Skerrow::Game::Controllers::Tutorial {

/// The ordinary views of the main screen, which the tutorial drives.
struct TutorialMainScreen {
    Engine::Canvas& Canvas;
    Views::MainScreenStatusView& Status;
    Views::MainScreenBottomView& Bottom;
    Views::MainScreenPlayButtonView& Play;
    Views::MainScreenStartView& Starts;
    Views::MainScreenThemeApplier& Theme;
    Views::MainScreenIslandsView& Carousel;
    Views::IslandViewsManager& Islands;
    Views::IslandSignsManager& Signs;
    Views::BuildPanel& BuildPanel;
};

/// The second half of the tutorial: on a bare main screen the player builds a decor, attacks, and starts a real game.
class MenuTutorialController : private Base::Owner {
public:
    MenuTutorialController(TutorialOverlay& overlay, TutorialMainScreen& screen, TutorialData& tutorialData,
                           MyUserData& myUserData, RewardsData& rewardsData, IslandDefinitionData& islandDefinitionData,
                           LoadingData& loadingData, ConnectionData& connectionData, Engine::SignalBus& signalBus);

    /// After a replayed card game this only ends the tutorial.
    void Initialize();
    void Dispose();

    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);
    /// Once the server has answered the lesson's build, whether it built it or not, no login sends it again.
    void OnConstructionAnswered(const ConstructionAnsweredSignal& signal);
    void OnConnectionError(const ConnectionErrorSignal& signal);
    /// A login ends a failed one's wait, and a build that the lesson completed but the server never had is sent again.
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    enum class BuildProgress { None, SkinChosen, Built };

    struct LessonBuild {
        int IslandId = 0;
        int Skin = 0;
    };

    Engine::Routine Tutorial();

    // The lessons, in order.
    Engine::Routine LoadIsland();
    Engine::Routine PresentIsland();
    Engine::Routine TeachBuilding();
    Engine::Routine ShowStar();
    Engine::Routine TeachAttack();
    Engine::Routine PointAtPlay();

    void StripScreen();
    void Hide(Engine::GameObject& object);
    void RestoreScreen();
    void PointAtConfirmButton();
    void CompleteBuild(ConstructionFlow& flow);
    /// Shows the build as done and pays for it, without waiting for the server.
    void ApplyBuild(ConstructionFlow& flow);
    void End();

    /// Asks for a connection while there is none, and no failed login waits for its retry or for the player.
    bool EnsureConnected();
    bool CanBuild() const;
    int PriceOf(const Island& island, int decorIndex) const;
    bool IsLoading() const;
    /// The player has pressed start, perhaps before the lesson pointed at it.
    bool IsSearching() const;
    /// Of the current island; null while the carousel is being rebuilt.
    const Views::IslandView* IslandView() const;
    Views::BuildSignView* SignOf(int decorIndex) const;

    TutorialOverlay& _overlay;
    TutorialMainScreen& _screen;
    TutorialData& _tutorialData;
    MyUserData& _myUserData;
    RewardsData& _rewardsData;
    IslandDefinitionData& _islandDefinitionData;
    LoadingData& _loadingData;
    ConnectionData& _connectionData;
    Engine::SignalBus& _signalBus;
    std::vector<Engine::Handle<Engine::GameObject>> _hidden;
    BuildProgress _buildProgress = BuildProgress::None;
    /// Until the server has answered it: no other build goes out before it, so the first answer is its own.
    std::optional<LessonBuild> _lessonBuild;
    bool _hasShownStar = false;  // Its flight to the top bar is dropped when a login rebuilds the islands.
    bool _isTeachingBuild = false;
    /// Set by a failed login, until its retry is due or a login succeeds.
    bool _isLoginOnHold = false;
    Engine::OwnedTween _loginRetry;
    Engine::RoutineHandle _script;
};

}  // namespace Skerrow::Game::Controllers::Tutorial
