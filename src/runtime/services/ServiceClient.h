#pragma once

#include "runtime/services/ServiceClientCommon.h"

namespace Korvane::Core::Net {
class WebClientBase;
}

namespace Korvane::Kdk::Services::Common {

/// The service client over a web client: it compresses large bodies, and bounds each request by the service time-out.
class ServiceClient final : public ServiceClientCommon {
public:
    /// A request as a command line, for diagnostics. Tokens are masked, and the shell expands nothing in it.
    struct CurlCall {
        std::string ToString() const;

        const Core::Net::WebRequestBase& Request;
        std::optional<std::string> JsonStr;
    };

    ServiceClient(Core::Net::WebClientBase& webClient, ServicesSettings settings);

    const ServicesSettings& Settings() const override { return _settings; }

private:
    Base::Task<StringResult> DoSimpleRequest(std::string_view uri, WebMethod method, std::optional<std::string> jsonStr,
                                             const WebHeaders& headers, const ServicesSettings& settings) override;

    Core::Net::WebClientBase& _webClient;
    const ServicesSettings _settings;
};

}  // namespace Korvane::Kdk::Services::Common
