#pragma once

#include "engine/ui/Image.h"

namespace Skerrow::Game::Views {

/// The background of a list's row; together they make one sheet with rounded ends.
class RowBackground : public Engine::Component {
public:
    struct Sprites {
        /// Rounded at the top, and mirrored for the last row.
        Engine::Sprite Cap;
        Engine::Sprite Middle;
        Engine::Sprite Alone;
    };

    /// Uses the image on its object.
    explicit RowBackground(Sprites sprites);

    /// `index` counts from the top.
    void SetPlace(int index, int total);
    void SetColor(Engine::Color color) { _image.SetColor(color); }

private:
    Engine::Image& _image;
    Sprites _sprites;
};

}  // namespace Skerrow::Game::Views
