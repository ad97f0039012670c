/*
 * Applies a theme to the main screen's sprites, clouds, camera colour, particles and animation.
 * Both ApplyTheme overloads first cut the ties of the previous request and then go through Dress,
 * which resets the moving parts and hides the banner. The island overload waits for the theme to
 * load, then adds animations and brings the banner back. Later sprite answers are owned by
 * _latestTheme, so only the newest request can still change the screen.
 */
#include "ui/meta/themes/MainScreenThemeApplier.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/islands/IslandRules.h"
#include "ui/meta/islands/MainScreenIslandParent.h"
#include "ui/meta/themes/IslandThemeManager.h"
#include "ui/meta/themes/ThemeParticleManager.h"
#include "ui/meta/themes/ThemeTweenManager.h"

namespace Skerrow::Game::Views {

namespace Tweens = Engine::Tweens;

MainScreenThemeApplier::MainScreenThemeApplier(Parts parts) : _parts(std::move(parts)) {
    // The heights are recorded before any theme moves the clouds, and serve as the fixed base for
    // every later offset.
    for (const auto& cloud : _parts.TopClouds) _topCloudDefaultPositions.push_back(cloud->AnchoredPosition().Y);
}

void MainScreenThemeApplier::Initialize(IslandThemeManager& themeManager, MyUserData& myUserData,
                                        ThemeParticleManager& particleManager, ThemeTweenManager& tweenManager) {
    _themeManager = &themeManager;
    _myUserData = &myUserData;
    _particleManager = &particleManager;
    _tweenManager = &tweenManager;
}

void MainScreenThemeApplier::ApplyThemeToIslandParent(int themeId, const MainScreenIslandParent& islandParent) {
    // The holder owns this request, so the answer is dropped if it goes first, and a change of the
    // main screen's theme does not cancel it.
    _themeManager->CacheOrGetTheme(themeId, islandParent, [&islandParent](const IslandThemeViewData& data) {
        islandParent.IslandShadow->SetActive(data.HasIslandShadow);
    });
}

void MainScreenThemeApplier::ApplyTheme(const Island& island, const UserData& userData) {
    // The player's own island is recognised by the object's address, not by comparing ids, so a
    // copy of the user data would get the opponent's banner.
    const BannerData& banner = &userData == _myUserData ? _parts.MyIslandBannerData : _parts.OpponentIslandBannerData;
    _parts.IslandBannerImage->SetSprite(banner.Sprite);
    _parts.IslandBannerText->SetStyle(banner.TextMaterial);
    _parts.Avatar->SetFacebookUid(userData.FacebookId());

    const int themeNo = island.ThemeNo;
    // The title is composed now and copied into the callback, since the island and user data are
    // only references and the theme may arrive after they are gone.
    const std::string title =
        Base::Format("{0}'S WORLD\nISLAND {1}", userData.Name(), IslandRules::IslandNumber(themeNo, island.IslandNo));
    // This must precede the new request, which uses the same owner and would otherwise be cut as
    // well.
    _latestTheme.CutTies();
    _themeManager->CacheOrGetTheme(themeNo, _latestTheme, [this, themeNo, title](const IslandThemeViewData& data) {
        // Dress comes first because it blanks the animated images, turns the particles off and
        // hides the banner; run later, it would undo the next steps.
        Dress(data);
        ApplyAnimations(data, themeNo);
        IslandBanner().Object().SetActive(true);
        _parts.IslandBannerText->SetLiteral(Base::ToUpper(title));
    });
}

void MainScreenThemeApplier::ApplyTheme(const IThemeData& themeData) {
    _latestTheme.CutTies();
    Dress(themeData);
}

void MainScreenThemeApplier::OnDestroy() {
    _particleManager->ClearInstantiated();
    _tweenManager->StopTweenAnimations();
}

void MainScreenThemeApplier::Dress(const IThemeData& themeData) {
    LoadSprites(themeData);
    _tweenManager->StopTweenAnimations();
    // Blanking every image also clears those that the next theme does not fill, when it has fewer
    // pictures than the last.
    for (const auto& image : _parts.AnimatedImages) image->SetSprite({});
    _particleManager->DeactivateInstantiated();
    SetTopCloudsYOffset(themeData.TopCloudYOffset);
    _themeSwitchTween = Tweens::Property(*_parts.Camera, &Engine::Camera::ClearColor, &Engine::Camera::SetClearColor,
                                         themeData.BackgroundColor, ThemeSwitchDuration)
                            .Start(*this);
    IslandBanner().Object().SetActive(false);
}

void MainScreenThemeApplier::LoadSprites(const IThemeData& themeData) {
    // The layout values are captured by value, because the sprite may arrive after the theme
    // reference has ended.
    const auto showBackground = [this, tile = themeData.BackgroundTile, scale = themeData.BackgroundScale,
                                 place = themeData.BackgroundViewportPosition](const Engine::Sprite& sprite) {
        _parts.Background->SetSprite(sprite).SetSize(tile).Transform().SetLocalScale(WithZ(scale, 1));
        _parts.BackgroundViewportAdapter->Set(place, {});
    };
    themeData.LoadSprite(IslandThemeSprite::Background, _latestTheme, showBackground);
    themeData.LoadSprite(IslandThemeSprite::BackgroundSides, _latestTheme,
                         [this](const Engine::Sprite& sprite) { _parts.BackgroundSides->SetSprite(sprite); });
    themeData.LoadSprite(IslandThemeSprite::Top, _latestTheme,
                         [this](const Engine::Sprite& sprite) { _parts.TopSprite->SetSprite(sprite); });
    themeData.LoadSprite(IslandThemeSprite::Bottom, _latestTheme,
                         [this](const Engine::Sprite& sprite) { _parts.BottomSprite->SetSprite(sprite); });
}

void MainScreenThemeApplier::SetTopCloudsYOffset(float offset) {
    Engine::Sequence movement;
    for (std::size_t index = 0; index < _parts.TopClouds.size(); ++index) {
        // Offsets do not add up: a cloud with default height 100 goes to 120 for an offset of 20,
        // and then to 90 for one of -10.
        const float height = _topCloudDefaultPositions[index] + offset;
        // Each move is inserted at time 0, so the clouds travel together instead of in turn.
        movement.Insert(0, Tweens::MoveAnchored(*_parts.TopClouds[index], Engine::Axis::Y, height, 0.5f));
    }
    _topCloudMovementTween = movement.Start(*this);
}

void MainScreenThemeApplier::ApplyAnimations(const IslandThemeViewData& data, int themeNo) {
    _particleManager->ActivateParticles(data.AllParticles(), Object().Scene());
    data.LoadAnimationImages(_latestTheme, [this, themeNo](const std::vector<Engine::Sprite>& sprites) {
        // A theme without pictures leaves the images blank, as Dress left them, and starts no
        // tween.
        if (sprites.empty()) return;
        // The list has to grow before the loop, which indexes it by sprite number.
        ExtendAnimatedImages(sprites.size());
        for (std::size_t index = 0; index < sprites.size(); ++index) {
            _parts.AnimatedImages[index]->SetSprite(sprites[index]);
        }
        _tweenManager->PlayTweenAnimations(themeNo, _parts.AnimatedImages);
    });
}

void MainScreenThemeApplier::ExtendAnimatedImages(std::size_t total) {
    AnimationImages& images = _parts.AnimatedImages;
    // This refers to the renderer, not to its handle in the vector, so it stays valid when the
    // vector reallocates while growing.
    const Engine::SpriteRenderer& first = *images.front();
    while (images.size() < total) {
        // Copies are named by position: growing from 1 image to 3 adds children "2" and "3". They
        // are kept for later themes, so a smaller total adds nothing.
        Engine::GameObject& copy = first.Transform().Parent()->Object().AddChild(Base::ToString(images.size() + 1));
        copy.Transform().SetLocalPosition(first.Transform().LocalPosition());
        images.emplace_back(copy.AddComponent<Engine::SpriteRenderer>(Engine::Sprite{}, first.SortingOrder()));
    }
}

}  // namespace Skerrow::Game::Views
