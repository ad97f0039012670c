#pragma once

#include <vector>

#include "core/json/JsonReader.h"
#include "runtime/services/ServiceClientBase.h"

namespace Korvane::Kdk::Services::Common {

/// One call of a batch.
struct PbrBatchRequest {
    Common::WebMethod WebMethod = Common::WebMethod::Get;
    std::string Url;
    std::optional<std::string> Payload;  ///< JSON text.
    std::optional<WebHeaders> Headers;
};

/// The failure of a batch as a whole. The code is 0 when nothing came back.
struct PbrBatchError {
    static PbrBatchError From(const Core::Net::IWebResponse& response);

    int HttpCode = 0;
    std::optional<std::string> Category;
    std::optional<std::string> Message;
};

namespace ServiceClientBaseUtils {

/// Holds a reader for the result of each call, in order.
using BatchResult = Core::ErrorHandling::Result<std::vector<Core::JsonUtil::JsonReader>, PbrBatchError>;

/// Sends several calls in one request. The task fails when the answer is not JSON.
Base::Task<BatchResult> BatchRaw(ServiceClientBase& serviceClient, const std::vector<PbrBatchRequest>& requests);

}  // namespace ServiceClientBaseUtils
}  // namespace Korvane::Kdk::Services::Common
