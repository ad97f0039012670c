#pragma once

#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/model/cards/Rank.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Data {

/// The pictures of the cards' faces, from the ace up.
class CardViewData {
public:
    explicit CardViewData(std::vector<Engine::Sprite> faceTextures) : _faceTextures(std::move(faceTextures)) {}

    /// No sprite for a rank that has no picture.
    Engine::Sprite GetRankTexture(Rank rank) const {
        const int number = static_cast<int>(rank);
        return number >= 1 && number <= std::ssize(_faceTextures) ? _faceTextures[number - 1] : Engine::Sprite();
    }

private:
    std::vector<Engine::Sprite> _faceTextures;
};

}  // namespace Skerrow::Game::Views::Data
