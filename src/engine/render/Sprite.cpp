/*
 * Makes a sprite that covers a whole texture; a null texture gives the empty sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace Engine {

Sprite Sprite::Of(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    // Read before the pointer is moved away below.
    const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return {.Sheet = std::move(texture), .Size = size};
}

}  // namespace Engine
