#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace Engine {

class AtlasTexture;

/// All that a folder of baked assets holds, by key. Reading it opens none of the pictures or sounds.
struct Manifest {
    template <class T>
    using ByKey = std::map<std::string, T, std::less<>>;

    /// Throws when the folder's manifest.json is missing or damaged.
    static Manifest Read(const std::filesystem::path& folder);

    /// A sprite without its sheet, so that the users of a sheet can be counted.
    struct Entry {
        Sprite Shape;
        std::size_t Atlas = 0;
    };

    std::vector<std::shared_ptr<AtlasTexture>> Atlases;
    ByKey<Entry> Sprites;
    ByKey<std::filesystem::path> Fonts;
    ByKey<AudioClip> Sounds;
};

}  // namespace Engine
