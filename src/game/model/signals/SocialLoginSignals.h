#pragma once

#include <functional>
#include <string>

#include "base/Enum.h"
#include "game/model/Forward.h"

// Logging in to and out of the social network.

namespace Skerrow::Game::Views::Signals {

/// The screen on which the player asked.
NAMED_ENUM(From, Settings, Leaderboard);

/// Either callback may be empty. The answer comes later, so a view guards its callbacks.
struct FacebookLoginStartSignal {
    struct Error {
        std::string Message;
    };
    using LoginSuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const Error&)>;

    LoginSuccessCallback LoginSuccessParam;
    ErrorCallback ErrorCallbackParam;
};

struct SendFacebookConnectKTrackEvent {
    From Where = From::Settings;
};

struct OnFacebookLoginSignal {
    std::string UserId;
};

struct FacebookLogoutSignal {
    From Where = From::Settings;
};

struct FacebookStatusLogoutSignal {};

struct CheckFacebookStatusSignal {};

struct FacebookStatusSignal {
    bool IsLoggedIn = false;
};

struct GetFacebookAccessTokenSignal {};

struct FacebookAccessTokenSignal {
    std::string Token;
};

struct GetFacebookUserIdSignal {};

struct FacebookUserIdSignal {
    std::string UserId;
};

}  // namespace Skerrow::Game::Views::Signals

namespace Skerrow::Game::Controllers::Signals {

/// The social network's access token and user id, for the web API.
struct FacebookTokenSignal {
    std::string Token;
    std::string Id;
};

struct SentFacebookTokenSuccess {};

}  // namespace Skerrow::Game::Controllers::Signals
