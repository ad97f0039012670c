#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data::User {

// The fields are named after the JSON keys of the social network's reply.

struct ProfilePictureFields {
    int height = 0;
    int width = 0;
    bool is_silhouette = false;
    std::string url;
};

struct ProfilePictureData {
    ProfilePictureFields data;
};

/// The social network's description of a user.
struct FacebookUser {
    /// None unless the text is a JSON object; members that it lacks stay empty.
    static std::optional<FacebookUser> FromJson(std::string_view json);

    std::string first_name;
    std::string last_name;
    std::string id;
    std::string email;
    ProfilePictureData picture;
};

}  // namespace Skerrow::Game::Models::Data::User
