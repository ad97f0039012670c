#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/web/WebHeaders.h"

namespace Korvane::Core::Net::EngineWebRequestImplementation {

/// The seam over the engine's HTTP request. Destroying it aborts the transfer.
class IEngineWebRequestProxy {
public:
    virtual ~IEngineWebRequestProxy() = default;

    virtual void InitializeEngineWebRequestProxy(std::string url, std::string method) = 0;
    /// Throws for a header that would break out of its line.
    virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
    virtual void SetUploadData(std::string bytes) = 0;
    /// In whole seconds; 0 means none.
    virtual void SetTimeout(int seconds) = 0;
    virtual void Send() = 0;

    virtual float UploadProgress() const = 0;
    virtual float DownloadProgress() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsTimedOut() const = 0;

    virtual int ResponseCode() const = 0;
    /// In one of the wordings that `WebErrorTexts` knows; empty when all went well.
    virtual std::string Error() const = 0;
    virtual WebHeaders GetResponseHeaders() const = 0;
    virtual std::string DownloadedData() const = 0;
};

using ProxyFactory = std::function<std::unique_ptr<IEngineWebRequestProxy>()>;

}  // namespace Korvane::Core::Net::EngineWebRequestImplementation
