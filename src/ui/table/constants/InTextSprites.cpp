/*
 * Turns a reward icon into the rich-text tag that names its sprite; Defence, for example, gives a
 * tag with the name Shield.
 */
#include "ui/table/constants/InTextSprites.h"

#include "base/Format.h"

namespace Skerrow::Game::Views::Constants {
namespace {

std::string_view NameOf(InTextSprite icon) {
    switch (icon) {
        case InTextSprite::Defence: return InTextSprites::DefenseIcon;
        case InTextSprite::Start: return InTextSprites::StartIcon;
        case InTextSprite::Coin: return InTextSprites::CoinIcon;
        case InTextSprite::Attack: return InTextSprites::AttackIcon;
        case InTextSprite::Raid: return InTextSprites::RaidIcon;
        // An empty name makes GetInTextSprite return an empty string, not a tag without a name.
        default: return {};
    }
}

}  // namespace

std::string InTextSprites::GetInTextSprite(InTextSprite icon) {
    const std::string_view name = NameOf(icon);
    return name.empty() ? std::string() : Base::Format("<sprite name=\"{0}\">", name);
}

}  // namespace Skerrow::Game::Views::Constants
