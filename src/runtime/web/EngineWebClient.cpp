#include "runtime/web/EngineWebClient.h"

#include "core/results/Preconditions.h"
#include "runtime/web/EngineWebRequest.h"

namespace Korvane::Core::Net {

EngineWebClient::EngineWebClient(NetSettings settings, Util::ThreadDispatcherBase& threadDispatcher)
    : _settings(std::move(settings)), _threadDispatcher(threadDispatcher.Handle()) {}

WebRequestPtr EngineWebClient::CreateRequest(WebMethod method, std::string url, std::optional<std::string> payload) {
    if (!ErrorHandling::Preconditions::NotDisposed(_disposed)) return nullptr;
    const auto request = std::make_shared<EngineWebRequestImplementation::EngineWebRequest>(
        RewriteHook, _settings, _threadDispatcher, CreateEngineWebRequestProxy);
    request->SetMethod(method);
    request->SetUrl(std::move(url));
    request->SetBytes(std::move(payload));
    request->SetHoldCompletion(HoldCompletion);

    using Args = const WebRequestEventArgs&;
    Follow(request->OnError, [this](Args args) { OnError.RaiseSafely(args); });
    Follow(request->OnSuccess, [this](Args args) { OnSuccess.RaiseSafely(args); });
    Follow(request->OnRequestStarted, [this](Args args) { OnRequestStarted.RaiseSafely(args); });
    return request;
}

void EngineWebClient::Dispose() {
    _disposed = true;
    CutTies();
    OnRequestStarted.Clear();
    OnError.Clear();
    OnSuccess.Clear();
}

}  // namespace Korvane::Core::Net
