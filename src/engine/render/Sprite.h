#pragma once

#include <memory>

#include "engine/maths/Rect.h"

namespace Engine {

class Texture;

/// A picture within a texture. It is a cheap value that keeps its texture alive; the default is "no sprite".
struct Sprite {
    /// Widths of the rim that keeps its size when the sprite is sliced, in canvas units.
    struct Rim {
        float Left = 0;
        float Bottom = 0;
        float Right = 0;
        float Top = 0;

        bool operator==(const Rim&) const = default;
    };

    /// All of a texture, at one canvas unit a pixel.
    static Sprite Of(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return Sheet != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The texture coordinates of a point that runs from (0, 0) at the sprite's bottom left to (1, 1).
    Vector2 UvAt(Vector2 point) const { return {Uv.X + point.X * Uv.Width, Uv.Y + (1 - point.Y) * Uv.Height}; }

    std::shared_ptr<Texture> Sheet;
    Rect Uv{0, 0, 1, 1};        ///< Its part of the sheet, from the top left.
    Vector2 Size;               ///< The natural size, in canvas units.
    Vector2 Pivot{0.5f, 0.5f};  ///< From (0, 0) at the bottom left to (1, 1).
    Rim Border;
};

}  // namespace Engine
