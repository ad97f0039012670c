#pragma once

#include <string>

namespace Skerrow::Game::Controllers::Web {

/// One failure report. The fields are named after its JSON keys.
struct SumoUserData {
    std::string ToJson() const;

    int clientVersion = 0;
    std::string deviceId;
    std::string deviceVersion;
    std::string networkType;
    /// The user id alone.
    std::string credentials;
    std::string deviceModel;
    std::string message;
    std::string stackTrace;
    std::string highLevelTaskStackTrace;
    std::string highLevelExceptionMessage;
    std::string responseStatusCode;
    std::string responseMessage;
    std::string responseResultException;
};

}  // namespace Skerrow::Game::Controllers::Web
