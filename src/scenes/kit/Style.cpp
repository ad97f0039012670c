/*
 * Joins a stem and a tone's lower-cased name: "ui/button" and `Tone::Go` give "ui/button-go".
 */
#include "scenes/kit/Style.h"

#include "base/Format.h"
#include "base/Text.h"

namespace Skerrow::Game::Scenes {

std::string TonedKey(std::string_view stem, Tone tone) {
    return Base::Format("{0}-{1}", stem, Base::ToLower(Base::ToString(tone)));
}

}  // namespace Skerrow::Game::Scenes
