/*
 * Serves player pictures from a cache and merges requests for the same id. The first caller for an
 * id starts the download and later ones join its waiting list. The answer is stored first and then
 * handed to the waiting callers in the order they asked.
 */
#include "ui/table/avatars/FacebookAvatarsManager.h"

#include <utility>

#include "base/Encoding.h"
#include "base/Format.h"
#include "game/model/app/DeploymentSettings.h"
#include "platform/social/ISocialSdk.h"

namespace Skerrow::Game::Views::FacebookTools {
namespace {

constexpr std::string_view UserPictureUrl = "{0}/{1}/picture?width={2}&height={2}";
constexpr int PictureSize = 256;

}  // namespace

FacebookAvatarsManager::FacebookAvatarsManager(Platform::ISocialSdk& socialSdk, const DeploymentSettings& settings)
    : _socialSdk(socialSdk), _settings(settings) {}

void FacebookAvatarsManager::GetOrLoadAvatar(const std::string& facebookId, Callback callback) {
    if (const auto loaded = _loadedAvatars.find(facebookId); loaded != _loadedAvatars.end())
        return callback(loaded->second);

    std::vector<Callback>& waiting = _loadOperations[facebookId];
    waiting.push_back(std::move(callback));
    // The index access above creates a missing list, so a size of one means that no request for
    // this id is on its way yet.
    if (waiting.size() > 1) return;

    const auto answer = [this, facebookId](const Platform::SocialResult& result) {
        OnAnswer(facebookId, result.Picture);
    };
    _socialSdk.GraphGet(GetUserPictureUrl(facebookId, PictureSize), Guard(answer));
}

std::string FacebookAvatarsManager::GetUserPictureUrl(std::string_view uid, int size) const {
    return Base::Format(UserPictureUrl, _settings.SocialGraphUrl, Base::PercentEncode(uid), size);
}

void FacebookAvatarsManager::OnAnswer(const std::string& facebookId, const Engine::Sprite& picture) {
    // A failure is kept too, so that it is not asked for again.
    _loadedAvatars[facebookId] = picture;
    // The list leaves the map before the callbacks run and the picture is already stored, so a
    // callback that asks for the same id again is answered at once and cannot change the list
    // being walked.
    const auto waiting = _loadOperations.extract(facebookId);
    for (const Callback& callback : waiting.mapped()) callback(picture);
}

}  // namespace Skerrow::Game::Views::FacebookTools
