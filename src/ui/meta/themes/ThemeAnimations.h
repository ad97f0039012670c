#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace Skerrow::Game::Views {

using AnimationImages = std::vector<Engine::Handle<Engine::SpriteRenderer>>;

/// The hand-written motion of a theme's sky. Its positions are those of the world, for the main screen's camera.
class TweenAnimationBase : protected Base::Owner {
public:
    virtual ~TweenAnimationBase() = default;

    void SetAnimImages(AnimationImages images) { _animationImages = std::move(images); }
    void ResetAnimImagesProperties();
    /// The tweens are endless.
    virtual std::vector<Engine::TweenHandle> PlayAnimations() = 0;

protected:
    Engine::SpriteRenderer& GetAnimationImage(int index) const { return *_animationImages.at(index); }
    /// Lets the image swell from half its size to all of it and back.
    Engine::TweenHandle Pulse(Engine::Transform& image);

private:
    AnimationImages _animationImages;
};

/// A saucer, a planet, two comets and a twinkling star.
class SpaceThemeAnimation : public TweenAnimationBase {
public:
    std::vector<Engine::TweenHandle> PlayAnimations() override;

private:
    Engine::TweenHandle FlyComets(Engine::SpriteRenderer& first, Engine::SpriteRenderer& second);

    Engine::TweenHandle _cometsAnim;
};

/// A sun with a pulsing glow, and birds at its height.
class EgyptThemeAnimation : public TweenAnimationBase {
public:
    std::vector<Engine::TweenHandle> PlayAnimations() override;
};

}  // namespace Skerrow::Game::Views
