#pragma once

#include "engine/host/HttpRequest.h"
#include "runtime/web/IEngineWebRequestProxy.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {

/// A real transfer through the engine's host.
class EngineWebRequestProxy final : public IEngineWebRequestProxy {
public:
    static std::unique_ptr<IEngineWebRequestProxy> CreateProxy() { return std::make_unique<EngineWebRequestProxy>(); }

    void InitializeEngineWebRequestProxy(std::string url, std::string method) override;
    void SetRequestHeader(const std::string& name, const std::string& value) override;
    void SetUploadData(std::string bytes) override { _request->SetBody(std::move(bytes)); }
    void SetTimeout(int seconds) override { _request->SetTimeout(seconds); }
    void Send() override { _request->Send(); }

    float UploadProgress() const override { return _request->UploadProgress(); }
    float DownloadProgress() const override { return _request->DownloadProgress(); }
    bool IsDone() const override { return _request->IsDone(); }
    bool IsTimedOut() const override;

    int ResponseCode() const override { return _request->Response().Status; }
    std::string Error() const override;
    WebHeaders GetResponseHeaders() const override;
    std::string DownloadedData() const override { return _request->Response().Body; }

private:
    std::optional<Engine::HttpRequest> _request;
};

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
