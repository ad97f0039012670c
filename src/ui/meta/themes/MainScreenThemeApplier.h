#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/Forward.h"
#include "ui/meta/themes/ThemeAnimations.h"
#include "ui/table/avatars/Avatar.h"
#include "ui/toolkit/layout/ViewportAdapter.h"

namespace Skerrow::Game::Views {

class IslandThemeManager;
class IslandThemeViewData;
class IThemeData;
class MainScreenIslandParent;
class ThemeParticleManager;
class ThemeTweenManager;

/// Dresses the main screen in a theme, and says on the banner whose island is shown.
class MainScreenThemeApplier : public Engine::Component {
public:
    static constexpr float ThemeSwitchDuration = 1;

    struct BannerData {
        Engine::Sprite Sprite;
        Engine::TextStyle TextMaterial;
    };

    struct Parts {
        Engine::Handle<Engine::Camera> Camera;
        Engine::Handle<Engine::SpriteRenderer> TopSprite;
        Engine::Handle<Engine::SpriteRenderer> BottomSprite;
        Engine::Handle<Engine::SpriteRenderer> Background;
        Engine::Handle<Engine::SpriteRenderer> BackgroundSides;
        Engine::Handle<ViewportAdapter> BackgroundViewportAdapter;
        std::vector<Engine::Handle<Engine::RectTransform>> TopClouds;
        /// At least one; more are made like the first when a theme needs them.
        AnimationImages AnimatedImages;
        Engine::Handle<Engine::Image> IslandBannerImage;
        Engine::Handle<Engine::Text> IslandBannerText;
        Engine::Handle<FacebookTools::Avatar> Avatar;
        BannerData MyIslandBannerData;
        BannerData OpponentIslandBannerData;
    };

    explicit MainScreenThemeApplier(Parts parts);
    void Initialize(IslandThemeManager& themeManager, MyUserData& myUserData, ThemeParticleManager& particleManager,
                    ThemeTweenManager& tweenManager);

    Engine::RectTransform& IslandBanner() const { return _parts.IslandBannerImage->RectTransform(); }

    /// Shows or hides the holder's shadow.
    void ApplyThemeToIslandParent(int themeId, const MainScreenIslandParent& islandParent);
    /// The island's theme, with a banner for its owner.
    void ApplyTheme(const Island& island, const UserData& userData);
    /// The theme alone, without a banner.
    void ApplyTheme(const IThemeData& themeData);

private:
    void OnDestroy() override;
    void Dress(const IThemeData& themeData);
    void LoadSprites(const IThemeData& themeData);
    void SetTopCloudsYOffset(float offset);
    void ApplyAnimations(const IslandThemeViewData& data, int themeNo);
    void ExtendAnimatedImages(std::size_t total);

    Parts _parts;
    IslandThemeManager* _themeManager = nullptr;
    const MyUserData* _myUserData = nullptr;
    ThemeParticleManager* _particleManager = nullptr;
    ThemeTweenManager* _tweenManager = nullptr;
    std::vector<float> _topCloudDefaultPositions;
    Engine::OwnedTween _themeSwitchTween;
    Engine::OwnedTween _topCloudMovementTween;
    /// Owns the loads of the latest theme, so that a late answer cannot put an earlier one back.
    Base::Owner _latestTheme;
};

}  // namespace Skerrow::Game::Views
