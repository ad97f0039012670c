/*
 * Puts the sky images of two themes in their starting places and sets endless tweens going on
 * them. PlayAnimations finds its images by fixed index, so their order in the list matters, and a
 * list that is too short throws from at(). It counts on SetAnimImages and then
 * ResetAnimImagesProperties having run first, and hands its tween handles back for the caller to
 * stop.
 */
#include "ui/meta/themes/ThemeAnimations.h"

#include "base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/toolkit/layout/ViewportAdapter.h"

namespace Skerrow::Game::Views {
namespace {

namespace Tweens = Engine::Tweens;
using Engine::Ease;
using Engine::LoopType;
using Engine::Vector3;

// An image without an adapter stays where it is. Without an offset, the adapter is only refreshed.
void PlaceByAdapter(const Engine::Component& image, std::optional<Vector3> offset = std::nullopt) {
    auto* adapter = image.Object().FindComponent<ViewportAdapter>();
    if (!adapter) return;
    if (offset) adapter->SetOffset(*offset);
    adapter->Refresh();
}

Engine::Tween Glide(Engine::Transform& image, Vector3 to, float seconds) {
    return Tweens::Move(image, to, seconds).SetEase(Ease::Linear);
}

}  // namespace

// White also brings back the alpha that the comets' callbacks may have left at 0.
void TweenAnimationBase::ResetAnimImagesProperties() {
    for (const auto& image : _animationImages) {
        image->Transform().SetLocalScale(Vector3::One);
        image->SetColor(Engine::Color::White);
        PlaceByAdapter(*image);
    }
}

// The scale must be halved first: the tween runs from the present scale to full size, and after a
// reset there would be nothing to see. One swell and return takes two seconds.
Engine::TweenHandle TweenAnimationBase::Pulse(Engine::Transform& image) {
    image.SetLocalScale(Vector3::One / 2);
    return Tweens::Scale(image, Vector3::One, 1).SetEase(Ease::Linear).LoopForever(LoopType::Yoyo).Start(*this);
}

std::vector<Engine::TweenHandle> SpaceThemeAnimation::PlayAnimations() {
    Engine::Transform& saucer = GetAnimationImage(2).Transform().SetPosition({-8.7f, -2.5f, -5});
    Engine::Transform& planet = GetAnimationImage(3).Transform();
    Engine::SpriteRenderer& star = GetAnimationImage(5);
    PlaceByAdapter(star, Vector3{4.92f, 0, 0});

    // Relative targets are distances: the saucer goes from z -5 to 4.5, and the planet 3 along x
    // and back.
    return {Glide(saucer, {0, 0, 9.5f}, 16).Relative().LoopForever().Start(*this),
            Glide(planet, {3, 0, 0}, 9).Relative().LoopForever(LoopType::Yoyo).Start(*this),
            FlyComets(GetAnimationImage(1), GetAnimationImage(4)), Pulse(star.Transform())};
}

Engine::TweenHandle SpaceThemeAnimation::FlyComets(Engine::SpriteRenderer& first, Engine::SpriteRenderer& second) {
    first.SetColor(Engine::Color::FromBytes(253, 146, 80)).Transform().SetPosition({-7.2f, 5, -3.3f});
    second.SetColor(Engine::Color::FromBytes(81, 186, 253)).Transform().SetPosition({-10, 0, -4});

    // A wide window shows the place where the second one waits for its turn.
    constexpr float SecondStart = 1.5f;
    const auto showSecond = [&second](bool shown) {
        return [comet = Engine::Handle(second), shown] { comet->SetColor(comet->Color().WithAlpha(shown ? 1 : 0)); };
    };
    // The flights overlap: the first lasts from 0 to 3 seconds, the second from 1.5 to 5.5. A new
    // speed between 1 and 2 is drawn at each loop, so a later round takes 2.75 to 5.5 seconds.
    _cometsAnim = Engine::Sequence()
                      .InsertCallback(0, showSecond(false))
                      .InsertCallback(SecondStart, showSecond(true))
                      .Insert(0, Glide(first.Transform(), {-9.3f, 2.8f, 5.55f}, 3))
                      .Insert(SecondStart, Glide(second.Transform(), {-12, -1.5f, 4.5f}, 4))
                      .LoopForever()
                      .OnLoop([this] { _cometsAnim.SetTimeScale(Base::Random::Range(1.0f, 2.0f)); })
                      .Start(*this);
    return _cometsAnim;
}

std::vector<Engine::TweenHandle> EgyptThemeAnimation::PlayAnimations() {
    // Read after the reset, which may have moved the sun through its adapter.
    const Vector3 sun = GetAnimationImage(0).Transform().Position();
    GetAnimationImage(2).Transform().SetPosition({sun.X, sun.Y, -3});

    Engine::Transform& glow = GetAnimationImage(1).Transform();
    glow.SetPosition({glow.Position().X, 4.2f, glow.Position().Z});
    return {Pulse(glow)};
}

}  // namespace Skerrow::Game::Views
