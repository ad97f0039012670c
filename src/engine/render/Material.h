#pragma once

#include <optional>
#include <string_view>

#include "engine/maths/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class Blend {
    Alpha,
    Additive,
    /// Hides what lies behind it, whatever the sorting order. Translucent parts are blended, so rims stay smooth.
    Opaque,
};

/// How a surface is coloured: a picture (plain white without one) times a tint.
struct Material {
    Sprite Picture;
    Color Tint;
    Engine::Blend Blend = Blend::Alpha;
    /// From 0 for full colour to 1 for none.
    float Greyscale = 0;
    /// Leaves out triangles seen from behind, from where their corners run anticlockwise. Mirroring hides nothing.
    bool OneSided = false;
};

enum class MaterialProperty { Tint, Picture, Greyscale };

/// The property of a name: "_Color", "_BaseColor", "_MainTex", "_BaseMap" or "_GrayscaleFactor". Throws for others.
MaterialProperty FindMaterialProperty(std::string_view name);

/// Properties that one renderer shows in place of its material's. Setting one to the wrong kind of value throws.
class MaterialOverride {
public:
    MaterialOverride& Set(MaterialProperty property, Color value);
    MaterialOverride& Set(MaterialProperty property, Sprite value);
    MaterialOverride& Set(MaterialProperty property, float value);

    Material AppliedTo(Material material) const;

private:
    std::optional<Color> _tint;
    std::optional<Sprite> _picture;
    std::optional<float> _greyscale;
};

}  // namespace Engine
