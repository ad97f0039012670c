#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {

/// The sprites whose keys lie in one folder, by the rest of their keys. It is empty when its load failed.
struct SpriteAtlas {
    explicit operator bool() const { return !Sprites.empty(); }

    /// No sprite when it has none of that name.
    Sprite Find(std::string_view name) const {
        const auto found = Sprites.find(name);
        return found == Sprites.end() ? Sprite{} : found->second;
    }

    std::map<std::string, Sprite, std::less<>> Sprites;
};

}  // namespace Engine
