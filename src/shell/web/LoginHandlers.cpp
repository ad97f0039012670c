#include "shell/web/LoginHandlers.h"

#include <algorithm>

#include "core/collections/CollectionsUtil.h"
#include "game/model/ads/SkerrowAdData.h"
#include "game/model/app/BuildInfo.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/GameServerData.h"
#include "game/model/user/CredentialData.h"
#include "game/model/user/UserData.h"
#include "shell/privacy/GDPRManager.h"
#include "shell/web/ClientErrorResponse.h"
#include "shell/web/SumologicUtils.h"
#include "shell/web/WebUtils.h"

namespace Skerrow::Game::Controllers::Web {

using namespace Korvane::Core::Util::CollectionsUtil;

namespace {

[[noreturn]] void RefuseAnswerWithout(std::string_view key) {
    throw UnreadableAnswerException(Base::Format("The answer has no {0}", key));
}

/// A token that fits in no header would be stored, and then fail every request for as long as it lasts.
std::string RequireToken(const Base::Dictionary& answer, std::string_view key) {
    std::string token = GetOrDefault<std::string>(answer, key);
    const auto isControl = [](unsigned char character) { return character < ' '; };
    if (token.empty() || std::ranges::any_of(token, isControl)) RefuseAnswerWithout(key);
    return token;
}

std::int64_t RequireNumber(const Base::Dictionary& answer, std::string_view key) {
    const std::optional<std::int64_t> number = GetNullableLong(answer, key);
    if (!number) RefuseAnswerWithout(key);
    return *number;
}

/// The servers name their lifetimes like expiry times, but count them from now.
Base::TimeSpan Lifetime(std::int64_t expireAtSeconds) {
    return Base::TimeSpan::FromSeconds(static_cast<double>(expireAtSeconds));
}

}  // namespace

void LoginFlowHandler::ResponseActionFail(const Base::Task<WebResult>& request) {
    if (StatusOf(request) != HttpStatus::Forbidden) _failureReports.ReportLoginStep(request);
}

DeviceTokenWebHandler::DeviceTokenWebHandler(const WebServices& services, SumologicUtils& failureReports,
                                             const BuildData& buildData, const UserData& userData)
    : LoginFlowHandler(services, failureReports, "DeviceTokenWebHandler", HttpStatus::Created),
      _buildData(buildData),
      _userData(userData) {}

bool DeviceTokenWebHandler::WillBeSkipped() const {
    return !_services.Credentials.IdentifyToken.Value().empty();
}

WebRequestPtr DeviceTokenWebHandler::BuildWebRequest() {
    const Base::Dictionary user{
        {"clientType", WebUtils::ClientType},
        {"clientVersion", _buildData.BuildNumber},
        {"deviceId", WebUtils::GetClientId()},
        {"deviceType", WebUtils::DeviceType},
        {"deviceVersion", WebUtils::GetDeviceVersion()},
        {"nickname", _userData.Name()},
    };
    return JsonRequest(WebMethod::Post, "v1/users", user);
}

void DeviceTokenWebHandler::ResponseActionSuccess(const WebResult& result) {
    _services.Credentials.IdentifyToken.SetValue(RequireToken(AnswerOf(result), "identifyToken"));
}

PlayerTokenWebHandler::PlayerTokenWebHandler(const WebServices& services, SumologicUtils& failureReports,
                                             const BuildData& buildData)
    : LoginFlowHandler(services, failureReports, "PlayerTokenWebHandler", HttpStatus::Created), _buildData(buildData) {}

bool PlayerTokenWebHandler::WillBeSkipped() const {
    return _services.Credentials.UserToken.Valid();
}

WebRequestPtr PlayerTokenWebHandler::BuildWebRequest() {
    const std::string query = Base::FormEncode({
        {"identifyToken", _services.Credentials.IdentifyToken.Value()},
        {"clientType", WebUtils::ClientType},
        {"clientVersion", std::to_string(_buildData.BuildNumber)},
    });
    return Request(WebMethod::Post, "v1.1/tokens?" + query);
}

void PlayerTokenWebHandler::ResponseActionSuccess(const WebResult& result) {
    const Base::Dictionary answer = AnswerOf(result);
    const std::string token = RequireToken(answer, "token");
    const Base::TimeSpan lifetime = Lifetime(RequireNumber(answer, "expireAtSeconds"));
    const std::int64_t userId = RequireNumber(answer, "userId");

    _services.Credentials.UserToken.Set(token, lifetime);
    _services.Credentials.UserId.SetValue(userId);
}

KorvaneConnectionWebHandler::KorvaneConnectionWebHandler(const WebServices& services, SumologicUtils& failureReports,
                                                         IGDPRManager& gdprManager, CCPAData& ccpaData,
                                                         SkerrowAdData& adData)
    : LoginFlowHandler(services, failureReports, "KorvaneConnectionWebHandler", HttpStatus::Ok),
      _gdprManager(gdprManager),
      _ccpaData(ccpaData),
      _adData(adData) {}

WebRequestPtr KorvaneConnectionWebHandler::BuildWebRequest() {
    return WithPlayerToken(Request(WebMethod::Get, "v1/korvane/login-data"));
}

void KorvaneConnectionWebHandler::ResponseActionFail(const Base::Task<WebResult>& request) {
    // This step is never reported. A restriction comes with login data, which says what pages explain it. The codes
    // mean something only with a refusal; a deletion read from any other answer would throw away a living account.
    if (StatusOf(request) != HttpStatus::Forbidden) return;
    const Base::Dictionary answer = AnswerOf(request.Result());
    const int code = ClientErrorResponse::From(answer).code;
    if (code == ClientErrorResponse::PrivacyDeletion) _services.Credentials.Clear();
    if (code == ClientErrorResponse::PrivacyRestriction) SetKorvaneLoginData(answer);
}

void KorvaneConnectionWebHandler::SetKorvaneLoginData(const Base::Dictionary& answer) {
    const Base::Dictionary& access = GetDictionaryOrDefault(answer, "korvaneAccessToken");
    OpenServiceSession(access);
    if (const Base::Dictionary* privacy = GetDictionary(answer, "gdprAccessToken")) FillPrivacyModels(*privacy, access);

    for (const Base::Dictionary& offer : GetListOrDefault<Base::Dictionary>(answer, "adRewardTypes")) {
        if (GetString(offer, "adRewardName") != "energyOffer") continue;
        _adData.SetLimit(SkerrowAdType::Energy, GetInt(offer, "limit"));
    }
}

void KorvaneConnectionWebHandler::OpenServiceSession(const Base::Dictionary& access) {
    const std::string token = GetString(access, "token");
    if (token.empty()) return;
    _services.PackageProvider.OnUserAuthenticated(GetLong(access, "kid"), _services.Credentials.UserId.Value(), token,
                                                  Lifetime(GetLong(access, "expireAtSeconds")));
}

void KorvaneConnectionWebHandler::FillPrivacyModels(const Base::Dictionary& privacy, const Base::Dictionary& access) {
    _ccpaData.Url = GetString(privacy, "privacySiteUrl");
    _gdprManager.FillGDPRModel({.CustomerSupportUrl = GetString(privacy, "csSiteUrl"),
                                .PrivacySiteUrl = _ccpaData.Url,
                                .PopupUrl = GetString(privacy, "popUpUrl"),
                                .KId = std::to_string(GetLong(access, "kid")),
                                .AppId = GetString(access, "appId"),
                                .Status = GetInt(privacy, "currentStatus")});
}

GameServerWebHandler::GameServerWebHandler(const WebServices& services, SumologicUtils& failureReports)
    : LoginFlowHandler(services, failureReports, "GameServerWebHandler", HttpStatus::Ok) {}

WebRequestPtr GameServerWebHandler::BuildWebRequest() {
    return WithPlayerToken(Request(WebMethod::Get, "v1/game-servers"));
}

void GameServerWebHandler::ResponseActionSuccess(const WebResult& result) {
    const auto servers = GetList<Base::Dictionary>(AnswerOf(result), "data");
    if (!servers) RefuseAnswerWithout("data");
    if (servers->empty()) return;

    _services.Servers.ClearServerConnectionInfo();
    for (const Base::Dictionary& server : *servers) {
        for (const int port : GetListOrDefault<int>(server, "port")) {
            _services.Servers.AddServerConnectionInfo(GetString(server, "host"), port);
        }
    }
}

}  // namespace Skerrow::Game::Controllers::Web
