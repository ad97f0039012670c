#pragma once

#include <functional>

#include "runtime/net/NetSettings.h"
#include "runtime/threading/DispatcherHandle.h"
#include "runtime/web/IEngineWebRequestProxy.h"
#include "runtime/web/WebRequestBase.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {

class EngineWebRequestWrapper;

/// A low-level failure of one attempt.
struct InternalWebErrorEventArgs {
    WebRequestBase& Request;
    std::string Error;
    bool WillRetry = false;
};

/// A request that tries again at once after a low-level network failure, within one time budget.
class EngineWebRequest final : public WebRequestBase {
public:
    EngineWebRequest(std::function<void(WebRequestBase&)> rewriteHook, const NetSettings& settings,
                     Util::DispatcherHandle threadDispatcher, ProxyFactory createProxy);

    bool HoldCompletion() const override { return CheckNotDisposed() && _holdCompletion; }
    void SetHoldCompletion(bool hold) override;
    Base::Task<WebResult> Send() override;
    bool HasSent() const override { return CheckNotDisposed() && _sent; }
    Base::TimeSpan AgeTimeSpan() const override;
    float Progress() const override;
    float UploadProgress() const override;
    void Dispose() override;

    Base::Event<const InternalWebErrorEventArgs&> OnInternalWebError;

private:
    // Only the attempt in flight holds it: the result refers to this request, which must not refer back.
    using Completion = Base::TaskCompletionSource<WebResult>;

    void StartAttempt(const Completion& completion, int retries);
    void FinishAttempt(const Completion& completion, int retries, const Base::Task<bool>& attempt);

    /// None when another attempt follows.
    std::optional<WebResult> Judge(const Completion& completion, int retries, const Base::Task<bool>& attempt);
    std::optional<WebResult> RetryOrGiveUp(const Completion& completion, int retries);

    WebResult Failure(WebError kind, std::string message);
    WebResult BudgetFailure();
    std::shared_ptr<EngineWebRequest> Self();

    const std::function<void(WebRequestBase&)> _rewriteHook;
    const Util::DispatcherHandle _threadDispatcher;
    const ProxyFactory _createProxy;
    const int _maxRetries;
    std::shared_ptr<EngineWebRequestWrapper> _attempt;
    std::string _absoluteUrl;
    Base::TimeSpan _sentTime;
    bool _sent = false;
    bool _holdCompletion = false;
};

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
