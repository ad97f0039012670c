#pragma once

#include <map>

#include "engine/ui/Image.h"

namespace Skerrow::Game::Views {

/// One picture for each value of an enumeration that comes from the server, which may send values unknown here.
template <class Kind>
struct IconSet {
    /// An unknown kind leaves the image blank.
    void Show(Kind kind, Engine::Image& image) const {
        const auto found = Sprites.find(kind);
        image.SetEnabled(found != Sprites.end());
        if (found != Sprites.end()) image.SetSprite(found->second);
    }

    std::map<Kind, Engine::Sprite> Sprites;
};

}  // namespace Skerrow::Game::Views
