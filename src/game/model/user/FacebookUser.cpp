/*
 * Turns the social network's JSON reply into a FacebookUser. Only text that is not a JSON object
 * fails; absent members are tolerated, so a caller that needs the id must check it itself.
 */
#include "game/model/user/FacebookUser.h"

#include "core/collections/CollectionsUtil.h"
#include "game/foundation/utilities/JsonUtils.h"

namespace Skerrow::Game::Models::Data::User {

std::optional<FacebookUser> FacebookUser::FromJson(std::string_view json) {
    using namespace Korvane::Core::Util::CollectionsUtil;
    const std::optional<Base::Dictionary> user = JsonUtils::TryParseObject(json);
    if (!user) return std::nullopt;

    // The picture's fields lie two levels down, under "picture" and then "data". If "picture" is
    // absent, "data" is looked up in the default dictionary, so neither level needs a check of its
    // own.
    const Base::Dictionary& picture = GetDictionaryOrDefault(GetDictionaryOrDefault(*user, "picture"), "data");
    // Designated initialisers must follow the order in which the struct declares its fields.
    const ProfilePictureFields pictureFields{.height = GetInt(picture, "height"),
                                             .width = GetInt(picture, "width"),
                                             .is_silhouette = GetBool(picture, "is_silhouette"),
                                             .url = GetString(picture, "url")};
    return FacebookUser{.first_name = GetString(*user, "first_name"),
                        .last_name = GetString(*user, "last_name"),
                        .id = GetString(*user, "id"),
                        .email = GetString(*user, "email"),
                        .picture = {pictureFields}};
}

}  // namespace Skerrow::Game::Models::Data::User
