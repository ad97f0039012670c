#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/AccountSignals.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "ui/meta/carousel/IExtraElement.h"

namespace Skerrow::Game::Views {

class IslandView;
class IslandViewsManager;
class MainScreenIslandParent;
class MainScreenThemeApplier;

/// The row of the player's islands, with the map after the last; it is swiped, and rests on one element at a time.
class MainScreenIslandsView : public Engine::Component {
public:
    static constexpr float SwipeDistanceThreshold = ScrollSnap::SwipeDistanceThreshold;
    static constexpr float ToleranceDistance = ScrollSnap::ToleranceDistance;
    /// How far the row moves for a swipe across the whole view, and when there is nothing more on that side.
    static constexpr float SwipeMultiplier = 3;
    static constexpr float OffBoundSwipeMultiplier = 1;

    struct Parts {
        Engine::Handle<Engine::Transform> IslandsParent;
        float InterIslandDistance = 0;
        /// Builds a `MainScreenIslandParent`.
        Engine::Template IslandParentTemplate;
        Engine::Handle<Engine::GameObject> IslandBannerObject;
    };

    explicit MainScreenIslandsView(Parts parts) : _parts(std::move(parts)) {}
    void Initialize(IslandViewsManager& islandViewsManager, MyUserData& myUserData, Engine::SignalBus& signalBus,
                    MainScreenThemeApplier& themeApplier, LoadingData& loadingData);

    /// The row's content, which scrolls along its x.
    Engine::Transform& IslandsParent() const { return *_parts.IslandsParent; }

    /// The islands come first, then the extra elements; -1 before the row is placed.
    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index);
    int IslandCount() const;
    int TotalElementCount() const { return IslandCount() + static_cast<int>(_extraElements.size()); }
    /// The loads that have ended, well or not, since the row was last rebuilt.
    int LoadedIslandCount() const { return _loadedIslandCount; }
    /// Where the content rests for that element.
    float ScrollX(int index) const { return -_parts.InterIslandDistance * static_cast<float>(index); }

    void SetInputLock(bool locked);
    void SetBannerState(bool state) { _parts.IslandBannerObject->SetActive(state); }

    /// Rebuilds the row behind the loading screen.
    void SpawnIslands();
    void AddIsland(int no, const IslandPtr& island, std::function<void(IslandView&)> additionalLoadCallback = {});
    /// The element must last as long as this view.
    void AddExtraElement(IExtraElement& element);
    void GoToExtraElement(const IExtraElement& element);
    /// Keeps only the shown element and its neighbours active, and dresses the screen for it.
    void OnIslandChange();

    void OnCurrentIslandChanged();
    void OnMainScreenStateChange(const MainScreenStateChangeSignal& signal);
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);
    void OnNicknameChangeResponse(const NicknameChangeResponseSignal& signal);
    void OnFacebookLogin(const OnFacebookLoginSignal& signal);
    void OnFacebookLogout();

private:
    void OnStart() override { SpawnIslands(); }
    void OnUpdate() override;
    void OnDestroy() override;

    int HolderCount() const { return static_cast<int>(_spawnedIslandParents.size()); }
    void OnIslandLoadEnded();
    void PlaceExtraElements();
    void Drag(Engine::Vector2 movement);
    void EndDrag();

    Parts _parts;
    IslandViewsManager* _islandViewsManager = nullptr;
    MyUserData* _myUserData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    MainScreenThemeApplier* _themeApplier = nullptr;
    LoadingData* _loadingData = nullptr;

    std::vector<Engine::Handle<MainScreenIslandParent>> _spawnedIslandParents;
    std::vector<IExtraElement*> _extraElements;
    int _currentIndex = -1;
    int _loadedIslandCount = 0;
    bool _inputLocked = false;
    /// In the viewport; none while there is no drag.
    std::optional<Engine::Vector2> _dragStartPos;
    Engine::OwnedTween _islandsScrollTween;
};

}  // namespace Skerrow::Game::Views
