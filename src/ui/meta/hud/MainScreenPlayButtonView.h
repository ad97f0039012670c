/*
 * Declares the button's states, the parts it is drawn with and the component that moves between
 * them. Outside code reads the state through State and changes it through SetState or ResetState,
 * while the signal handlers either set the state or only refresh the visibility. Enabling the
 * component resets the state, which needs the pointers that Initialize sets, so Initialize comes
 * first.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "ui/table/loading/LoadingTexture.h"
#include "ui/toolkit/widgets/PressButton.h"

namespace Skerrow::Game::Views {

class MainScreenData;

// None and Matchmaking are the two states from which a click sends a matchmaking request, and Next
// the one from which it fires the next-island signal. PostClaim shares the look of None but cannot
// be pressed.
NAMED_ENUM(MainScreenPlayButtonState, None, Matchmaking, Next, Claim, PostClaim);

/// The big button that starts and cancels matchmaking, and leads through the reward for a new theme.
///
/// Its rectangle covers the screen: while an opponent is sought, the loading screen lies in it, behind the button.
class MainScreenPlayButtonView : public Engine::Component {
public:
    // Added to the rest position; being negative, it sends the button down.
    static constexpr float HiddenYOffset = -500;
    static constexpr float ShowHideDuration = 0.25f;

    // The two sprites are always set as a pair, one for the button at rest and one for it pressed.
    struct ButtonSprites {
        Engine::Sprite Normal;
        Engine::Sprite Pressed;
    };

    struct Look {
        Engine::Handle<Engine::Button> Button;
        Engine::Handle<Engine::Text> Caption;
        Engine::Handle<Helpers::UI::PressButton> PressButton;
        Engine::Handle<Engine::Text> MatchmakingInfo;
        ButtonSprites PlaySprites;
        ButtonSprites CancelSprites;
        ButtonSprites ClaimSprites;
        /// The start meter, which slips behind the button when that is not for playing.
        Engine::Handle<Engine::RectTransform> StartView;
    };

    // Reads the rest positions of this object and of the start view, so both must stand in their
    // places by now.
    explicit MainScreenPlayButtonView(Look look);
    void Initialize(Engine::SignalBus& signalBus, ConstructionManager& constructionManager, LoadingData& loadingData,
                    MainScreenData& mainScreenData, LoadingTexture& loadingTexture, SceneData& sceneData);

    Engine::Button& PlayCancelButton() const { return *_look.Button; }

    MainScreenPlayButtonState State() const { return _state; }
    void SetState(MainScreenPlayButtonState state);
    void ResetState() { SetState(MainScreenPlayButtonState::None); }

    void OnMainScreenStateChange() { RefreshVisibility(); }
    void OnConstructionFlowStateChangeSignal() { RefreshVisibility(); }
    void OnActiveConstructionAmountChange(const ActiveConstructionAmountChangedSignal& signal);
    void OnMatchMaking(const MatchmakingSignal& signal);
    void OnConnectionStateChange();

private:
    // A state left from before does not survive a disable and enable: a view that was at Claim
    // comes back at None.
    void OnEnable() override { ResetState(); }
    void OnDestroy() override;

    void OnClick();
    void RequestMatchmaking(bool enter);
    void RefreshButton();
    void RefreshVisibility();
    void RefreshStartView();

    // Must stay declared ahead of the positions below, as the constructor reads the start view's
    // position out of it.
    Look _look;
    // Must stay ahead of _defaultY, which is initialised from it.
    Engine::RectTransform& _rectTransform;
    const float _defaultY;
    const float _startViewDefaultY;

    Engine::SignalBus* _signalBus = nullptr;
    ConstructionManager* _constructionManager = nullptr;
    LoadingData* _loadingData = nullptr;
    MainScreenData* _mainScreenData = nullptr;
    Engine::Handle<LoadingTexture> _loadingTexture;
    SceneData* _sceneData = nullptr;

    MainScreenPlayButtonState _state = MainScreenPlayButtonState::None;
    // Keeps only whether the last signalled amount was above zero; RefreshVisibility joins it with
    // the manager's own answer.
    bool _constructionsActive = false;
    // The button and the start meter each have a tween of their own, since they move for different
    // reasons and often at the same time.
    Engine::OwnedTween _showHideTween;
    Engine::OwnedTween _startViewShowHideTween;
};

}  // namespace Skerrow::Game::Views
