#pragma once

#include "shell/web/WebHandler.h"

namespace Skerrow::Game::Controllers::Web {

/// The statuses that the login treats apart from the rest.
namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int Created = 201;
inline constexpr int NoContent = 204;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int RequestTimeout = 408;
inline constexpr int TooManyRequests = 429;
inline constexpr int ServerError = 500;
inline constexpr int ServiceUnavailable = 503;
}  // namespace HttpStatus

/// What the client reads of an error's body. The fields are named after its JSON keys.
struct ClientErrorResponse {
    static constexpr int UpdateRequired = 100;
    static constexpr int PrivacyRestriction = 103;
    static constexpr int PrivacyDeletion = 104;

    static ClientErrorResponse From(const Base::Dictionary& answer);

    int code = 0;
    /// With `UpdateRequired`, the link to the update.
    std::string moreInfo;
    /// Whether the answer says, as login data does, which pages explain a restriction.
    bool HasPrivacyData = false;
};

}  // namespace Skerrow::Game::Controllers::Web
