#include "shell/web/SumoUserData.h"

#include "core/json/Json.h"

namespace Skerrow::Game::Controllers::Web {

std::string SumoUserData::ToJson() const {
    return Korvane::Core::JsonUtil::Json::Serialize(Base::Dictionary{
        {"clientVersion", clientVersion},
        {"deviceId", deviceId},
        {"deviceVersion", deviceVersion},
        {"networkType", networkType},
        {"credentials", credentials},
        {"deviceModel", deviceModel},
        {"message", message},
        {"stackTrace", stackTrace},
        {"highLevelTaskStackTrace", highLevelTaskStackTrace},
        {"highLevelExceptionMessage", highLevelExceptionMessage},
        {"responseStatusCode", responseStatusCode},
        {"responseMessage", responseMessage},
        {"responseResultException", responseResultException},
    });
}

}  // namespace Skerrow::Game::Controllers::Web
