#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/model/Forward.h"

namespace Engine {
class Button;
class SignalBus;
}  // namespace Engine

namespace Skerrow::Game::Views::Tutorial {

class TutorialDimmerView;
class TutorialQuenbyView;

/// Asks a new player whether the card game should be taught.
class TutorialExitPopupView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<Engine::Button> YesButton;
        Engine::Handle<Engine::Button> NoButton;
        Engine::Handle<Engine::Button> TermsOfService;
        Engine::Handle<Engine::Button> PrivacyPolicy;
    };

    explicit TutorialExitPopupView(Look look);

    void Initialize(TutorialQuenbyView& host, TutorialDimmerView& dimmer, SceneData& sceneData,
                    TutorialData& tutorialData, Engine::SignalBus& signalBus, DeploymentSettings& settings);

    /// Ends with either answer, and leaves the dimmer on.
    Engine::Routine Show();
    /// Skips to the main screen's half of the tutorial.
    void ExitTutorial();

private:
    void Accept();

    Look _look;
    TutorialQuenbyView* _host = nullptr;
    TutorialDimmerView* _dimmer = nullptr;
    SceneData* _sceneData = nullptr;
    TutorialData* _tutorialData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

}  // namespace Skerrow::Game::Views::Tutorial
