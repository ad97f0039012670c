#include "shell/web/OneShotHandlers.h"

#include "core/collections/CollectionsUtil.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/utilities/JsonUtils.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/user/CredentialData.h"
#include "game/model/user/UserData.h"
#include "runtime/web/WebRequestBase.h"
#include "shell/web/ClientErrorResponse.h"
#include "shell/web/WebUtils.h"

namespace Skerrow::Game::Controllers::Web {

namespace {

/// The pattern's one item is the player's id.
std::string PathFor(const WebServices& services, std::string_view pattern) {
    return Base::Format(pattern, services.Credentials.UserId.Value());
}

/// Read back from the request, because several may be under way at once.
std::string SentText(const WebResult& result, std::string_view key) {
    const Base::Dictionary body = JsonUtils::TryParseObject(result.Request()->Text().value()).value();
    return Korvane::Core::Util::CollectionsUtil::GetString(body, key);
}

}  // namespace

ChangeNicknameWebHandler::ChangeNicknameWebHandler(const WebServices& services, UserData& userData)
    : WebHandler(services, "ChangeNicknameWebHandler", {HttpStatus::NoContent}), _userData(userData) {}

WebRequestPtr ChangeNicknameWebHandler::BuildWebRequest(const std::string& nickname) {
    return WithPlayerToken(JsonRequest(WebMethod::Put, PathFor(_services, "v1/users/{0}"), {{"nickname", nickname}}));
}

void ChangeNicknameWebHandler::ResponseActionSuccess(const WebResult& result) {
    _userData.SetName(SentText(result, "nickname"));
    _services.Signals.Fire(NicknameChangeResponseSignal{.Success = true});
}

void ChangeNicknameWebHandler::ResponseActionFail(const Base::Task<WebResult>&) {
    _services.Signals.Fire(NicknameChangeResponseSignal{.Success = false});
}

FacebookTokenWebHandler::FacebookTokenWebHandler(const WebServices& services)
    : WebHandler(services, "FacebookTokenWebHandler", {HttpStatus::NoContent}) {}

WebRequestPtr FacebookTokenWebHandler::BuildWebRequest(const FacebookTokenSignal& login) {
    const Base::Dictionary body{{"facebookToken", login.Token}, {"facebookUserID", login.Id}};
    WebRequestPtr request =
        WithPlayerToken(JsonRequest(WebMethod::Put, PathFor(_services, "friend/{0}/facebook"), body));
    AddToLog(request->ToString());
    return request;
}

void FacebookTokenWebHandler::ResponseActionSuccess(const WebResult&) {
    _services.Signals.Fire<SentFacebookTokenSuccess>();
}

FeedbackWebHandler::FeedbackWebHandler(const WebServices& services)
    : WebHandler(services, "FeedbackWebHandler", {HttpStatus::Ok, HttpStatus::NoContent}) {}

bool FeedbackWebHandler::WillBeSkipped() const {
    return !_services.Credentials.UserToken.Valid();
}

WebRequestPtr FeedbackWebHandler::BuildWebRequest(const Form<FeedbackParameter>& form) {
    Logging::Logger::Flush();
    const std::vector<Base::MultipartField> fields{
        {.Name = "clientType", .Content = WebUtils::ClientType},
        {.Name = "email", .Content = form.ValueOf(FeedbackParameter::Email)},
        {.Name = "description", .Content = form.ValueOf(FeedbackParameter::Description)},
        {.Name = "clientLog",
         .Content = Logging::Logger::ReadLogs(),
         .FileName = "logs.log",
         .ContentType = "text/log"},
    };
    return WithPlayerToken(FormRequest("v1/feedback", fields));
}

void FeedbackWebHandler::ResponseActionSkip() {
    // Like any other answer, it comes after the sender has begun to wait.
    Engine::Tweens::DelayedCall(0, [this] { Answer(false); }).Unscaled().Start(*this);
}

void FeedbackWebHandler::Answer(bool successful) {
    _services.Signals.Fire(FeedbackResponseSignal{.Successful = successful});
}

FriendDeeplinkWebHandler::FriendDeeplinkWebHandler(const WebServices& services)
    : WebHandler(services, "FriendDeeplinkWebHandler", {HttpStatus::Ok}) {}

WebRequestPtr FriendDeeplinkWebHandler::BuildWebRequest(const std::string& label) {
    const std::string path = PathFor(_services, "friend/{0}/client_callback_deeplink");
    return WithPlayerToken(FormRequest(path, {{.Name = "label", .Content = label}}));
}

FriendDeeplinkAdjustWebHandler::FriendDeeplinkAdjustWebHandler(const WebServices& services)
    : WebHandler(services, "FriendDeeplinkAdjustWebHandler", {HttpStatus::Ok}) {}

WebRequestPtr FriendDeeplinkAdjustWebHandler::BuildWebRequest(const std::string& adId) {
    const std::string path = PathFor(_services, "friend/{0}/client_callback");
    return WithPlayerToken(FormRequest(path, {{.Name = "adid", .Content = adId}}));
}

RemotePushPlayerIdWebHandler::RemotePushPlayerIdWebHandler(const WebServices& services)
    : WebHandler(services, "RemotePushPlayerIdWebHandler", {HttpStatus::NoContent}) {}

WebRequestPtr RemotePushPlayerIdWebHandler::BuildWebRequest(const std::string& playerId) {
    const Base::Dictionary body{{"deviceId", WebUtils::GetClientId()}, {"oneSignalId", playerId}};
    return WithPlayerToken(JsonRequest(WebMethod::Put, PathFor(_services, "v1/users/{0}/onesignal"), body));
}

void RemotePushPlayerIdWebHandler::ResponseActionSuccess(const WebResult& result) {
    _services.Signals.Fire(RemotePlayerIdSentSignal{.PlayerId = SentText(result, "oneSignalId")});
}

}  // namespace Skerrow::Game::Controllers::Web
