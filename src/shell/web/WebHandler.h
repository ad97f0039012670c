#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Encoding.h"
#include "base/Exception.h"
#include "base/Owner.h"
#include "base/Task.h"
#include "base/Value.h"
#include "game/model/Forward.h"
#include "runtime/web/WebResult.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Controllers::Web {

using Korvane::Core::Net::WebMethod;
using Korvane::Core::Net::WebRequestPtr;
using Korvane::Core::Net::WebResult;

enum class WebHandlingResultType { Skipped, Failed, Successful };

/// How one request to the web API went.
struct WebHandlingResult {
    static constexpr int NoResponse = -1;

    WebHandlingResultType ResultType = WebHandlingResultType::Skipped;
    /// The HTTP status.
    int Code = 0;
    std::optional<WebResult> Result;
};

/// Thrown by a success action that cannot use its answer; the request then counts as failed.
struct UnreadableAnswerException : Base::Exception {
    using Exception::Exception;
};

/// What every handler works with.
struct WebServices {
    IKorvanePackageProvider& PackageProvider;
    GameServerData& Servers;
    CredentialData& Credentials;
    Engine::SignalBus& Signals;
};

/// The status of a finished request, or `NoResponse`.
int StatusOf(const Base::Task<WebResult>& request);
/// The JSON object that a response holds; empty when there is no response or it holds anything else.
Base::Dictionary AnswerOf(const std::optional<WebResult>& result);

/// Sends one kind of request to the web API, and acts on the answer. It never retries.
class WebHandlerBase : protected Base::Owner {
public:
    static constexpr auto Timeout = Base::TimeSpan::FromSeconds(15);

    virtual ~WebHandlerBase() = default;

protected:
    /// `name` stands for the handler in the log. Any status but those given is a failure.
    WebHandlerBase(const WebServices& services, std::string name, std::vector<int> successCodes);

    virtual bool WillBeSkipped() const { return false; }
    virtual void ResponseActionSuccess(const WebResult&) {}
    virtual void ResponseActionFail(const Base::Task<WebResult>&) {}
    virtual void ResponseActionSkip() {}

    // A path is relative to the web API's base URL.
    WebRequestPtr Request(WebMethod method, const std::string& path, std::optional<std::string> body = {}) const;
    WebRequestPtr JsonRequest(WebMethod method, const std::string& path, const Base::Dictionary& body) const;
    WebRequestPtr FormRequest(const std::string& path, const std::vector<Base::MultipartField>& fields) const;
    WebRequestPtr WithPlayerToken(WebRequestPtr request) const;

    /// Goes into the line that is logged when the request ends.
    /// The text may carry what the server sent.
    void AddToLog(std::string_view text);

    Base::Task<WebHandlingResult> Skip();
    Base::Task<WebHandlingResult> Send(const WebRequestPtr& request);

    const WebServices _services;

private:
    WebHandlingResult Handle(const Base::Task<WebResult>& request);
    bool Accept(const WebResult& result);

    const std::string _name;
    const std::vector<int> _successCodes;
    std::vector<std::string> _log;
};

/// A handler whose request is built from these arguments.
template <class... Params>
class WebHandler : public WebHandlerBase {
public:
    /// The task ends on the main thread, and never faults.
    Base::Task<WebHandlingResult> PerformRequest(const Params&... params) {
        return WillBeSkipped() ? Skip() : Send(BuildWebRequest(params...));
    }

protected:
    using WebHandlerBase::WebHandlerBase;

private:
    virtual WebRequestPtr BuildWebRequest(const Params&... params) = 0;
};

}  // namespace Skerrow::Game::Controllers::Web
