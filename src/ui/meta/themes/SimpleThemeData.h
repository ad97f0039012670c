#pragma once

#include <map>

#include "ui/meta/themes/IThemeData.h"

namespace Skerrow::Game::Views {

/// A theme that is made in code, from sprites that are already there.
class SimpleThemeData : public IThemeData {
public:
    void SetSprite(IslandThemeSprite kind, Engine::Sprite sprite) { _sprites[kind] = std::move(sprite); }

    void LoadSprite(IslandThemeSprite kind, const Base::Owner&, SpriteCallback callback) const override {
        const auto found = _sprites.find(kind);
        callback(found == _sprites.end() ? Engine::Sprite{} : found->second);
    }

private:
    std::map<IslandThemeSprite, Engine::Sprite> _sprites;
};

}  // namespace Skerrow::Game::Views
