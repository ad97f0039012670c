/*
 * Shows the default sprite at once and swaps in a player's picture when the manager delivers it,
 * provided that player is still the chosen one.
 */
#include "ui/table/avatars/Avatar.h"

#include <utility>

#include "ui/table/avatars/FacebookAvatarsManager.h"

namespace Skerrow::Game::Views::FacebookTools {

Avatar::Avatar(Engine::Handle<Engine::Image> avatar, Engine::Sprite defaultPp)
    : _avatar(avatar), _defaultPp(std::move(defaultPp)) {}

void Avatar::Initialize(FacebookAvatarsManager& manager) {
    _facebookAvatarsManager = &manager;
    // A view that was initialised earlier may have chosen a player already.
    SetFacebookUid(_uid);
}

void Avatar::SetFacebookUid(const std::string& uid) {
    _uid = uid;
    _avatar->SetSprite(_defaultPp);
    if (uid.empty() || !_facebookAvatarsManager) return;

    // The answer may come after the view has moved on to another player, so the copied uid is
    // compared with the current one. An empty sprite leaves the default in place.
    const auto show = [this, uid](const Engine::Sprite& picture) {
        if (picture && uid == _uid) _avatar->SetSprite(picture);
    };
    _facebookAvatarsManager->GetOrLoadAvatar(uid, Guard(show));
}

}  // namespace Skerrow::Game::Views::FacebookTools
