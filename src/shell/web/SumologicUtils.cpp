#include "shell/web/SumologicUtils.h"

#include "base/Text.h"
#include "core/device/DeviceInfo.h"
#include "core/util/StackTrace.h"
#include "engine/host/Host.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/user/CredentialData.h"
#include "runtime/web/BlankTokens.h"
#include "runtime/web/WebClientBase.h"
#include "shell/web/WebUtils.h"

namespace Skerrow::Game::Controllers::Web {

namespace {

const char* NetworkType() {
    switch (Engine::Host::Current().Reachability()) {
        case Engine::Reachability::ViaCarrierNetwork: return "cellular";
        case Engine::Reachability::ViaLocalNetwork: return "wifi";
        default: return "none";
    }
}

void NoteException(SumoUserData& report, const Base::Task<>& task) {
    if (!task.IsFaulted()) return;
    report.highLevelExceptionMessage = Base::MessageOf(task.Error());
    // An exception carries no stack; its type is the best hint at where it came from.
    report.highLevelTaskStackTrace = Base::QualifiedTypeNameOf(task.Error());
}

}  // namespace

void SumologicUtils::ReportLoginStep(const Base::Task<WebResult>& request) {
    SumoUserData report = PrepareGenericUserDataForSumologic("");
    NoteException(report, request);
    if (request.IsSucceeded()) {
        const WebResult& result = request.Result();
        const std::string& url = result.Request()->Url();
        report.message = url.substr(0, url.find('?'));
        report.responseResultException = WithoutTokens(result.ToString());
        if (const auto& response = result.Response()) {
            report.responseStatusCode = std::to_string(response->Status());
            report.responseMessage = WithoutTokens(response->Text());
        }
    }
    SendLogToSumologic(report);
}

void SumologicUtils::ReportSocket(const FirstAttemptConnectionFailed& failure) {
    SumoUserData report = PrepareGenericUserDataForSumologic("Socket Exception");
    if (const auto& connect = failure.Task) {
        NoteException(report, *connect);
        if (connect->IsSucceeded()) report.responseResultException = connect->Result().ToString();
    }
    SendLogToSumologic(report);
}

SumoUserData SumologicUtils::PrepareGenericUserDataForSumologic(std::string message) const {
    return {.clientVersion = _buildData.BuildNumber,
            .deviceId = WebUtils::GetClientId(),
            .deviceVersion = WebUtils::GetDeviceVersion(),
            .networkType = NetworkType(),
            .credentials = std::to_string(_credentialData.UserId.Value()),
            .deviceModel = Korvane::Core::Platform::DeviceInfo::DeviceModel(),
            .message = std::move(message),
            .stackTrace = Korvane::Core::Util::CaptureStackTrace()};
}

void SumologicUtils::SendLogToSumologic(const SumoUserData& report) {
    const WebRequestPtr request =
        _packageProvider.WebClient().CreateRequest(WebMethod::Post, _settings.LogCollectorUrl, report.ToJson());
    request->Headers()["Content-Type"] = "application/json";
    request->SetTimeoutTimeSpan(WebHandlerBase::Timeout);
    request->Send().OnComplete([](const Base::Task<WebResult>& sent) {
        Logging::Logger::Info(Base::Format("Sumo Response:{0} ", StatusOf(sent)));
    });
}

std::string SumologicUtils::WithoutTokens(std::string text) const {
    // An error page may quote the request in any form, so the values themselves are looked for as well.
    for (const std::string& token : {_credentialData.IdentifyToken.Value(), _credentialData.UserToken.Value()}) {
        if (!token.empty()) text = Base::ReplaceAll(Base::ReplaceAll(text, token, ""), Base::PercentEncode(token), "");
    }
    return Korvane::Core::Net::BlankTokens(std::move(text));
}

}  // namespace Skerrow::Game::Controllers::Web
