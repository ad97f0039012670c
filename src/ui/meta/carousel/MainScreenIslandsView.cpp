/*
 * Lays the player's islands out in a row, followed by the extra elements, and scrolls their parent
 * so that one index is in place. A rebuild makes a holder for each island and loads its view into
 * it, and the loading is held open meanwhile. Swipes, jumps and rebuilds end in SetCurrentIndex,
 * which scrolls and, when the index changes, calls OnIslandChange to set what is active and which
 * theme is worn. Initialize must come before the start.
 */
#include "ui/meta/carousel/MainScreenIslandsView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/utilities/UIUtils.h"
#include "game/model/app/LoadingData.h"
#include "game/model/islands/Island.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/meta/islands/MainScreenIslandParent.h"
#include "ui/meta/themes/MainScreenThemeApplier.h"

namespace Skerrow::Game::Views {
namespace {

namespace Tweens = Engine::Tweens;
using Engine::Axis;
using Engine::Input;

constexpr float ScrollDuration = 0.5f;

/// Lets an island bob and nod for as long as its holder lasts.
void StartIdleMotion(MainScreenIslandParent& holder) {
    const auto swing = [&holder](Engine::Tween tween) {
        std::move(tween).SetEase(Engine::Ease::InOutQuad).LoopForever(Engine::LoopType::Yoyo).Start(holder);
    };
    // The nod runs from -4 to 4 degrees and back, so it starts at one end of its swing.
    holder.Transform().SetLocalEulerAngles({-4, 0, 0});
    swing(Tweens::MoveLocal(*holder.IslandParent, Axis::Y, -0.1f, 3).Relative());
    swing(Tweens::Turn(holder.Transform(), {4, 0, 0}, 4));
}

Engine::Vector2 PointerInViewport() {
    return Engine::Camera::Main().ScreenToViewport(Input::PointerPosition());
}

}  // namespace

void MainScreenIslandsView::Initialize(IslandViewsManager& islandViewsManager, MyUserData& myUserData,
                                       Engine::SignalBus& signalBus, MainScreenThemeApplier& themeApplier,
                                       LoadingData& loadingData) {
    _islandViewsManager = &islandViewsManager;
    _myUserData = &myUserData;
    _signalBus = &signalBus;
    _themeApplier = &themeApplier;
    _loadingData = &loadingData;
}

// Also called with the index unchanged, to slide a dragged row back to rest; no change is
// announced then.
void MainScreenIslandsView::SetCurrentIndex(int index) {
    const int oldIndex = std::exchange(_currentIndex, index);
    _islandsScrollTween = Tweens::MoveLocal(IslandsParent(), Axis::X, ScrollX(index), ScrollDuration).Start(*this);
    // From -1 there is no element to scroll away from, so a row just rebuilt jumps to its place,
    // and no swipe is fired for it.
    if (oldIndex < 0) _islandsScrollTween.Complete();
    if (index == oldIndex) return;

    OnIslandChange();
    if (oldIndex >= 0) _signalBus->Fire(IslandSwipeSignal{.OldIndex = oldIndex, .NewIndex = index});
}

int MainScreenIslandsView::IslandCount() const {
    return static_cast<int>(_myUserData->Islands.size());
}

void MainScreenIslandsView::SetInputLock(bool locked) {
    _inputLocked = locked;
    // A drag in progress is dropped and the row settles, since OnUpdate will not see the release
    // while locked.
    _dragStartPos.reset();
    SetCurrentIndex(_currentIndex);
}

void MainScreenIslandsView::SpawnIslands() {
    _loadingData->BeginLoading(this);
    _loadedIslandCount = 0;
    _currentIndex = -1;
    _signalBus->Fire<IslandViewsRespawnSignal>();

    // At once, so that the loads still under way end with their holders and are not counted.
    for (const auto& holder : std::exchange(_spawnedIslandParents, {})) holder->Object().DestroyNow();
    for (int index = 0; index < IslandCount(); ++index) AddIsland(index, _myUserData->Islands[index]);
    SetCurrentIndex(IslandCount() - 1);
    // With no islands no load would ever end, and the loading would stay open.
    if (IslandCount() == 0) _loadingData->EndLoading(this);
}

void MainScreenIslandsView::AddIsland(int no, const IslandPtr& island,
                                      std::function<void(IslandView&)> additionalLoadCallback) {
    auto& holder =
        IslandsParent().Object().Instantiate(_parts.IslandParentTemplate).GetComponent<MainScreenIslandParent>();
    // Holders lie opposite to the scroll: with a distance of 10, island 2 sits at 20 and comes to
    // rest when the parent is at -20.
    holder.Transform().SetLocalPosition({-ScrollX(no), 0, 0});
    _spawnedIslandParents.emplace_back(holder);

    _islandViewsManager->SpawnIsland(island, *holder.IslandParent, holder, [=, this](IslandView* view) {
        if (view) {
            view->Transform().SetLocalPosition(view->MenuLocalPosition());
            _signalBus->Fire(MainScreenIslandSpawnedSignal{*view});
            if (additionalLoadCallback) additionalLoadCallback(*view);
        }
        // A failed load gives no view but is still counted, or the count would not reach the
        // number of holders.
        OnIslandLoadEnded();
    });
    StartIdleMotion(holder);
    _themeApplier->ApplyThemeToIslandParent(island->ThemeNo, holder);
    PlaceExtraElements();
}

void MainScreenIslandsView::AddExtraElement(IExtraElement& element) {
    _extraElements.push_back(&element);
    element.ElementTransform().SetParent(IslandsParent());
    PlaceExtraElements();
}

void MainScreenIslandsView::GoToExtraElement(const IExtraElement& element) {
    const auto position = std::ranges::find(_extraElements, &element) - _extraElements.begin();
    SetCurrentIndex(IslandCount() + static_cast<int>(position));
}

void MainScreenIslandsView::OnIslandChange() {
    const auto isNear = [this](int index) { return std::abs(index - _currentIndex) <= 1; };
    // Holders can be fewer than islands until a new island gets its own, so the two counts are not
    // interchangeable.
    for (int index = 0; index < HolderCount(); ++index) _spawnedIslandParents[index]->Object().SetActive(isNear(index));
    for (int index = IslandCount(); IExtraElement * element : _extraElements) {
        element->SetInProximity(isNear(index));
        element->SetActive(index == _currentIndex);
        ++index;
    }

    // An empty row can be asked for 0 or -1, and there is no theme for either.
    if (_currentIndex < 0 || _currentIndex >= TotalElementCount()) return;
    if (_currentIndex < IslandCount()) {
        _themeApplier->ApplyTheme(*_myUserData->Islands[_currentIndex], *_myUserData);
    } else {
        _themeApplier->ApplyTheme(_extraElements[_currentIndex - IslandCount()]->Theme());
    }
}

void MainScreenIslandsView::OnCurrentIslandChanged() {
    if (!Object().IsActiveInHierarchy() || !_myUserData->CurrentIsland() || HolderCount() >= IslandCount()) return;
    // Worked out before the holder is added, and by holders, because the island list has already
    // grown. With 3 holders and the map at 3, the new island takes 3 and the map, still shown,
    // moves to 4.
    const bool showsExtraElement = _currentIndex >= HolderCount();
    AddIsland(IslandCount() - 1, _myUserData->CurrentIsland());
    if (showsExtraElement) SetCurrentIndex(_currentIndex + 1);
}

void MainScreenIslandsView::OnMainScreenStateChange(const MainScreenStateChangeSignal& signal) {
    IslandsParent().Object().SetActive(signal.State != MainScreenState::AttackRaid);
    if (signal.State == MainScreenState::Default && signal.PrevState == MainScreenState::AttackRaid) OnIslandChange();
}

void MainScreenIslandsView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connected && Object().IsActiveInHierarchy()) SpawnIslands();
}

void MainScreenIslandsView::OnNicknameChangeResponse(const NicknameChangeResponseSignal& signal) {
    // The theme of an island is applied with the user data, so it is applied again though the
    // index is the same.
    if (signal.Success && Object().IsActiveInHierarchy()) OnIslandChange();
}

void MainScreenIslandsView::OnFacebookLogin(const OnFacebookLoginSignal& signal) {
    if (!signal.UserId.empty()) OnIslandChange();
}

void MainScreenIslandsView::OnFacebookLogout() {
    _myUserData->SetFacebookId("");
    if (Object().IsActiveInHierarchy()) OnIslandChange();
}

void MainScreenIslandsView::OnUpdate() {
    if (_inputLocked || !IslandsParent().Object().IsActiveInHierarchy()) return;
    if (!_dragStartPos) {
        // A drag can only begin with a press outside the UI; once begun, it goes on wherever the
        // pointer moves.
        if (!Input::PointerDown() || UIUtils::IsTouchOverUiElement()) return;
        _dragStartPos = PointerInViewport();
    }
    if (Input::PointerHeld()) {
        Drag(PointerInViewport() - *_dragStartPos);
    } else {
        EndDrag();
    }
}

void MainScreenIslandsView::OnDestroy() {
    _loadingData->EndLoading(this);
}

void MainScreenIslandsView::OnIslandLoadEnded() {
    if (++_loadedIslandCount == HolderCount()) _loadingData->EndLoading(this);
}

void MainScreenIslandsView::PlaceExtraElements() {
    // Counted by holders, so each added island pushes these one place further.
    for (int index = HolderCount(); IExtraElement * element : _extraElements) {
        element->ElementTransform().SetLocalPosition({-ScrollX(index++), 0, 0});
    }
}

void MainScreenIslandsView::Drag(Engine::Vector2 movement) {
    _islandsScrollTween.Kill();
    if (movement.Length() <= ToleranceDistance) return;
    // A mostly vertical movement gives the drag up, and the next drag needs a new press.
    if (std::abs(movement.X) < std::abs(movement.Y)) {
        _dragStartPos.reset();
        return SetCurrentIndex(_currentIndex);
    }
    // Moving right pulls towards lower indices, so the first element is the bound there, and the
    // last one is when moving left.
    const bool offBounds = _currentIndex == (movement.X > 0 ? 0 : TotalElementCount() - 1);
    // A movement of 0.2 shifts the row by 0.6, but only by 0.2 at a bound.
    const float pull = movement.X * (offBounds ? OffBoundSwipeMultiplier : SwipeMultiplier);
    IslandsParent().SetLocalPosition({ScrollX(_currentIndex) + pull, 0, 0});
}

void MainScreenIslandsView::EndDrag() {
    _dragStartPos.reset();
    const float pull = IslandsParent().LocalPosition().X - ScrollX(_currentIndex);
    int target = _currentIndex;
    if (std::abs(pull) > SwipeDistanceThreshold) target += pull < 0 ? 1 : -1;
    // The lower bound is applied last, so an empty row, whose last index is -1, gives 0.
    SetCurrentIndex(std::max(std::min(target, TotalElementCount() - 1), 0));
}

}  // namespace Skerrow::Game::Views
