/*
 * Runs one button through a small set of states, with SetState as the one place that changes the
 * state and then brings button, loading and start meter into line with it. A click never sets the
 * state itself: for matchmaking it fires a request, and the state follows when a successful answer
 * reaches OnMatchMaking. Until then the main screen's lock and the disabled button hold off
 * further clicks. Whether the button is slid out of sight is decided apart from the state, from
 * the constructions and the main screen's state.
 */
#include "ui/meta/hud/MainScreenPlayButtonView.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/islands/ConstructionManager.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/table/constants/InTextSprites.h"

namespace Skerrow::Game::Views {
namespace {

using ButtonState = MainScreenPlayButtonState;
namespace Tweens = Engine::Tweens;

constexpr float StartViewGap = 10;

}  // namespace

// Members are initialised in the order of their declaration, so _look is already filled when the
// start view's position is read from it. Both rest positions are taken once, before anything has
// moved; later targets are worked out from them, so repeated hiding cannot add up.
MainScreenPlayButtonView::MainScreenPlayButtonView(Look look)
    : _look(std::move(look)),
      _rectTransform(Engine::RectTransform::Of(Object())),
      _defaultY(_rectTransform.AnchoredPosition().Y),
      _startViewDefaultY(_look.StartView->AnchoredPosition().Y) {}

// Has to run before the view is enabled, because OnEnable leads to SetState, which dereferences
// several of these pointers.
void MainScreenPlayButtonView::Initialize(Engine::SignalBus& signalBus, ConstructionManager& constructionManager,
                                          LoadingData& loadingData, MainScreenData& mainScreenData,
                                          LoadingTexture& loadingTexture, SceneData& sceneData) {
    _signalBus = &signalBus;
    _constructionManager = &constructionManager;
    _loadingData = &loadingData;
    _mainScreenData = &mainScreenData;
    _loadingTexture = loadingTexture;
    _sceneData = &sceneData;

    Follow(_look.Button->OnClick, [this] { OnClick(); });
    // The texture is reset when the loading state itself reports NotLoading, not at the moment
    // this view calls EndLoading.
    Follow(loadingData.OnLoadingStateChange, [this](LoadingState state) {
        if (state == LoadingState::NotLoading) _loadingTexture->ResetIndex();
    });
}

// The state is stored first because the refreshes below read it from the member. Setting the
// current state again is not skipped: it repeats the whole refresh.
void MainScreenPlayButtonView::SetState(ButtonState state) {
    _state = state;
    RefreshButton();

    if (state == ButtonState::Matchmaking) {
        _loadingData->BeginLoading(this);
        _loadingTexture->SetNewIndex(Transform(), 0);
    } else {
        // Each state other than Matchmaking comes through here, also on the first enable, when
        // this view has not begun any loading. The view passes itself as the key, the same one
        // that BeginLoading got.
        _loadingData->EndLoading(this);
    }

    RefreshVisibility();
    RefreshStartView();
}

void MainScreenPlayButtonView::OnActiveConstructionAmountChange(const ActiveConstructionAmountChangedSignal& signal) {
    _constructionsActive = signal.Amount > 0;
    RefreshVisibility();
}

// A failure leaves the state alone, so a failed Enter stays at None and a failed Leave stays at
// Matchmaking, and the button only has to be made pressable again. A success needs no such line,
// since SetState enables the button through RefreshButton. The unlock happens for whatever state
// the signal carries.
void MainScreenPlayButtonView::OnMatchMaking(const MatchmakingSignal& signal) {
    if (signal.SignalState == MatchmakingSignal::State::Failure) _look.Button->SetInteractable(true);
    if (signal.SignalState == MatchmakingSignal::State::Success) {
        SetState(signal.SignalType == MatchmakingSignal::Type::Enter ? ButtonState::Matchmaking : ButtonState::None);
    }
    _mainScreenData->Unlock();
}

void MainScreenPlayButtonView::OnConnectionStateChange() {
    // The server's queue forgets a player whose connection ends, so a search cannot outlast one.
    if (_state == ButtonState::None || _state == ButtonState::Matchmaking) ResetState();
}

void MainScreenPlayButtonView::OnDestroy() {
    CutTies();
    // A view destroyed during a search would otherwise leave behind the loading it began under its
    // own pointer.
    _loadingData->EndLoading(this);
}

void MainScreenPlayButtonView::OnClick() {
    if (_mainScreenData->Lock() != MainScreenLock::None) return;
    // The button stands in front of the loading screen, also while that covers the way to another scene. A search
    // begun then would find the player a table that this screen is no longer there to lead to.
    if (_sceneData->CurrentScene != SceneType::MainMenu) return;

    // In Claim and PostClaim a click has no effect here. Other code can reach the button through
    // PlayCancelButton.
    if (_state == ButtonState::None || _state == ButtonState::Matchmaking) {
        RequestMatchmaking(_state == ButtonState::None);
    } else if (_state == ButtonState::Next) {
        _signalBus->Fire<NextIslandButtonClickedSignal>();
    }
}

// Asks to join when enter is true, which OnClick passes from None, and to leave otherwise, which
// it passes from Matchmaking.
void MainScreenPlayButtonView::RequestMatchmaking(bool enter) {
    // The request comes back to `OnMatchMaking`, which unlocks; so the lock is taken after it.
    _signalBus->Fire(
        MatchmakingSignal{.SignalType = enter ? MatchmakingSignal::Type::Enter : MatchmakingSignal::Type::Leave});
    _look.Button->SetInteractable(false);
    _mainScreenData->PerformLock(MainScreenLock::MatchMaking);
}

void MainScreenPlayButtonView::RefreshButton() {
    // Sets sprites and caption together, so that no state can keep the caption of one look with
    // the sprites of another.
    const auto dress = [this](const ButtonSprites& sprites, std::string_view caption) {
        _look.PressButton->SetNormalSprite(sprites.Normal);
        _look.PressButton->SetPressedSprite(sprites.Pressed);
        _look.Caption->SetText(caption);
    };

    switch (_state) {
        case ButtonState::None:
        case ButtonState::PostClaim:
            // The joined string is a temporary that lives until this statement ends, which covers
            // the whole call that views it.
            dress(_look.PlaySprites, "Start " + InTextSprites::GetInTextSprite(InTextSprite::Start));
            break;
        case ButtonState::Matchmaking: dress(_look.CancelSprites, "Cancel"); break;
        case ButtonState::Next: dress(_look.ClaimSprites, "Next"); break;
        case ButtonState::Claim: dress(_look.ClaimSprites, "CLAIM"); break;
    }
    // PostClaim looks just like None, so being unpressable is what sets the button apart. For the
    // other states this also undoes the disabling done by RequestMatchmaking.
    _look.Button->SetInteractable(_state != ButtonState::PostClaim);
    _look.MatchmakingInfo->SetText(_state == ButtonState::Matchmaking ? "SEARCHING FOR OPPONENT" : "");
}

void MainScreenPlayButtonView::RefreshVisibility() {
    const MainScreenState screen = _mainScreenData->State();
    // Either source is enough to hide the button: the amount last signalled, or what the manager
    // says now. The manager's answer also covers the time before the first signal has arrived.
    const bool hidden = _constructionsActive || _constructionManager->HasActiveConstructions() ||
                        screen == MainScreenState::AttackRaid || screen == MainScreenState::NewIslandCelebration ||
                        screen == MainScreenState::Map;
    // The target is built from the rest position, not the present one. With a rest position of 40,
    // hiding aims at 40 - 500 = -460 and showing at 40, even if the last move is still under way.
    const float y = _defaultY + (hidden ? HiddenYOffset : 0);
    _showHideTween = Tweens::MoveAnchored(_rectTransform, Engine::Axis::Y, y, ShowHideDuration).Start(*this);
}

void MainScreenPlayButtonView::RefreshStartView() {
    Engine::RectTransform& meter = *_look.StartView;
    const bool shown = _state == ButtonState::None || _state == ButtonState::PostClaim;
    // The meter drops by its own height and the gap. At rest position 100 and height 60, it goes
    // to 100 - (60 + 10) = 30.
    const float y = _startViewDefaultY - (shown ? 0 : meter.Height() + StartViewGap);
    _startViewShowHideTween = Tweens::MoveAnchored(meter, Engine::Axis::Y, y, ShowHideDuration).Start(*this);
}

}  // namespace Skerrow::Game::Views
