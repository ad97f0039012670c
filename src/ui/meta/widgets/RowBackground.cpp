/*
 * Picks a row's sprite by its place in the list.
 */
#include "ui/meta/widgets/RowBackground.h"

#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Views {

RowBackground::RowBackground(Sprites sprites)
    : _image(Object().GetComponent<Engine::Image>()), _sprites(std::move(sprites)) {}

void RowBackground::SetPlace(int index, int total) {
    const bool isFirst = index == 0;
    const bool isLast = index == total - 1;
    if (isFirst && isLast) {
        _image.SetSprite(_sprites.Alone);
    } else {
        _image.SetSprite(isFirst || isLast ? _sprites.Cap : _sprites.Middle);
    }
    // Of 3 rows, index 2 flips its cap with -1. The scale is written for the others too, since a
    // row may have been last before.
    Transform().SetLocalScale({1, isLast && !isFirst ? -1.0f : 1.0f, 1});
}

}  // namespace Skerrow::Game::Views
