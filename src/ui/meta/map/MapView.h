#pragma once

#include <map>

#include "engine/ui/Button.h"
#include "game/model/Forward.h"
#include "ui/meta/carousel/IExtraElement.h"
#include "ui/meta/map/MapElementView.h"
#include "ui/meta/themes/SimpleThemeData.h"

namespace Skerrow::Game::Views {

class IslandPhotoBooth;
class IslandThemeManager;
class MainScreenData;
class MainScreenIslandsView;

/// The last element of the carousel: a column of cards, one for each theme, with the first at the bottom.
class MapView : public Engine::Component, public IExtraElement {
public:
    struct Parts {
        Engine::Handle<ScrollSnap> Scroll;
        /// One card for each theme, in the themes' order.
        std::vector<Engine::Handle<MapElementView>> Elements;
        Engine::Handle<Engine::Button> MapButton;
        Engine::Handle<Engine::Button> CloseButton;
    };

    explicit MapView(Parts parts);
    void Initialize(MainScreenIslandsView& carousel, MainScreenData& mainScreenData, IslandPhotoBooth& photoBooth,
                    IslandThemeManager& themeManager, MyUserData& myUserData);

    Engine::Transform& ElementTransform() const override { return Transform(); }
    const IThemeData& Theme() const override { return _theme; }
    void SetActive(bool active) override;
    void SetInProximity(bool inProximity) override { Object().SetActive(inProximity); }

    void OnStarGain();

    /// While the carousel stands on it.
    bool IsOpen() const { return _parts.CloseButton->Object().IsActive(); }
    /// Back to the newest island, as the close button goes.
    void Close();

private:
    void OnCreate() override;
    MapElementView& CardOf(int themeNo) const { return *_parts.Elements.at(themeNo - 1); }
    int UnlockNumber(int themeNo) const;
    void Photograph(int themeNo, const IThemeData& theme);

    Parts _parts;
    SimpleThemeData _theme;
    MainScreenIslandsView* _carousel = nullptr;
    MainScreenData* _mainScreenData = nullptr;
    IslandPhotoBooth* _photoBooth = nullptr;
    IslandThemeManager* _themeManager = nullptr;
    const MyUserData* _myUserData = nullptr;
};

}  // namespace Skerrow::Game::Views
