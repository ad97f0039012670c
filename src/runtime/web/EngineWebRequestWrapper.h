#pragma once

#include "base/Task.h"
#include "engine/scene/Routine.h"
#include "runtime/web/IEngineWebRequestProxy.h"
#include "runtime/web/WebRequestBase.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {

/// One attempt of a request, watched once a frame. It must be held by a `shared_ptr`.
class EngineWebRequestWrapper : public std::enable_shared_from_this<EngineWebRequestWrapper> {
public:
    /// Takes the method, headers and body from the request. A timeout of 0 seconds means none.
    EngineWebRequestWrapper(std::string url, const WebRequestBase& request, int timeoutSeconds,
                            const ProxyFactory& createProxy);

    /// True when the transfer has finished; false when it was given up for a time-out or disposed.
    Base::Task<bool> Run();

    bool IsTimedOut() const { return _fakeTimeout || (_proxy && _proxy->IsTimedOut()); }
    float DownloadProgress() const { return _proxy ? _proxy->DownloadProgress() : 0; }
    float UploadProgress() const { return _proxy ? _proxy->UploadProgress() : 0; }
    std::string Error() const;

    /// What the finished transfer means for the request.
    WebResult GetResult(WebRequestPtr request) const;

    /// Aborts the transfer.
    void Dispose() { _proxy = nullptr; }

    // For tests: these take the place of what the transfer reports.
    void FakeResponse(std::string error, WebHeaders responseHeaders, std::string text);
    void FakeTimeout() { _fakeTimeout = true; }
    std::optional<float> FakeProgress;

    bool HoldCompletion = false;

private:
    struct Answer {
        std::string Error;
        WebHeaders Headers;
        std::string Text;
    };

    static Engine::Routine Watch(std::shared_ptr<EngineWebRequestWrapper> self);
    void NoteProgress();
    bool HasFinished() const;
    bool HasStalled() const;

    const Base::TimeSpan _progressTimeout;
    std::unique_ptr<IEngineWebRequestProxy> _proxy;  // Null once disposed.
    std::optional<Answer> _fakeAnswer;
    bool _fakeTimeout = false;
    Base::TimeSpan _lastProgressChangeTime;
    float _lastProgress = 0;
};

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
