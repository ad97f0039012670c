#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/signals/IslandSignals.h"
#include "ui/meta/building/BuildPanelOption.h"
#include "ui/toolkit/input/OffClickDetector.h"

namespace Skerrow::Game::Views {

class IslandDecorManager;

namespace BuildPanelConstants {

inline constexpr float AppearDuration = 1;
inline constexpr float DisappearDuration = 0.5f;
inline constexpr float PanelHiddenYOffset = -500;

}  // namespace BuildPanelConstants

/// Where a decor's skin is chosen and paid for. Its object is active only while it is on the screen.
class BuildPanel : public Engine::Component {
public:
    enum class State { AwaitingSelection, Selected };

    struct Parts {
        Engine::Handle<Engine::RectTransform> PanelParent;
        /// It moves under the chosen option, so the two count their x from the same edge.
        Engine::Handle<Engine::Button> ConfirmButton;
        Engine::Handle<Engine::Transform> PromptTransform;
        Engine::Handle<Engine::Text> CostText;
        Engine::Handle<Engine::RectTransform> OptionsParent;
        std::vector<Engine::Handle<BuildPanelOption>> Options;
        Engine::Handle<Helpers::UI::OffClickDetector> OffClickDetector;
    };

    explicit BuildPanel(Parts parts);
    void Initialize(IslandDecorManager& islandDecorManager, MyUserData& myUserData, Engine::SignalBus& signalBus,
                    IslandDefinitionData& islandDefinitionData);

    /// One option for each sprite. A flow that no longer waits for a choice is not shown.
    void Show(const std::vector<Engine::Sprite>& sprites, ConstructionFlowPtr flow);
    void Hide();
    /// From when it is shown until it starts to slide away.
    bool IsOpen() const { return _currentFlow != nullptr; }
    void Confirm();
    /// The back key does what a press beside the panel does.
    void Back();
    void SetSelectedButton(int id);

    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);

    // For the tutorial.
    void SetButtonsToBlinking();
    Engine::RectTransform& GetConfirmButtonTransform() const { return _parts.ConfirmButton->RectTransform(); }
    Engine::RectTransform& GetButtonTransform(int id) const { return _parts.Options.at(id)->Button().RectTransform(); }
    Helpers::UI::OffClickDetector& OffClickDetector() const { return *_parts.OffClickDetector; }

private:
    void LoadOptions(const ConstructionFlowPtr& flow);
    void SetState(State state);
    void Cancel();
    int Price() const;

    Parts _parts;
    Engine::Vector2 _panelDefaultPosition;
    IslandDecorManager* _islandDecorManager = nullptr;
    const MyUserData* _myUserData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    const IslandDefinitionData* _islandDefinitionData = nullptr;
    ConstructionFlowPtr _currentFlow;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views
