#pragma once

#include <string>

#include "engine/effects/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "scenes/kit/Style.h"

namespace Skerrow::Game::Scenes {

/// Puts art into the main screen's world. Under an art space, everything is measured in canvas units.
namespace Props {

/// A picture on a pivot of its own, which has scale 1 and is free to be animated.
struct Prop {
    Engine::Transform& Pivot;
    Engine::SpriteRenderer& Picture;

    const Prop& At(Engine::Vector2 position) const;
    /// A multiple of the picture's natural size.
    const Prop& Zoomed(float zoom) const;
    const Prop& Tinted(Engine::Color color) const;
    /// For a sprite that is sliced, or a photograph.
    const Prop& Sized(Engine::Vector2 size) const;
};

/// World units for a point in canvas units.
Engine::Vector3 ToWorldUnits(Engine::Vector2 point);

/// A child, of a parent in world units, under which canvas units hold.
Engine::GameObject& AddArtSpace(Parent parent, std::string name);

/// A child that shows nothing.
Engine::Transform& AddPivot(Parent parent, std::string name, Engine::Vector2 position = {});
Prop AddProp(Parent parent, std::string name, Ui::Picture picture, int order);
Engine::Text& AddLabel(Parent parent, std::string name, float fontSize, const Engine::TextStyle& style, int order,
                       Engine::Vector2 position, float width = 0);

/// It starts afresh whenever it is shown.
Engine::ParticleEmitter& AddEmitter(Parent parent, std::string name, Engine::ParticleSettings settings, int order,
                                    Engine::Vector2 position = {});
std::vector<Engine::Sprite> Pictures(std::initializer_list<std::string_view> keys);

}  // namespace Props

}  // namespace Skerrow::Game::Scenes
