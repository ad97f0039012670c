#include "runtime/services/ServiceClientBaseUtils.h"

#include "core/json/JsonFragment.h"
#include "core/json/JsonReaderUtils.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Kdk::Services::Common {
namespace {

using namespace Core::JsonUtil;
using ServiceClientBaseUtils::BatchResult;

void WriteCall(IJsonWriter& json, const PbrBatchRequest& call) {
    json.ObjectBegin();
    json.Put("method", Core::Net::HttpVerb(call.WebMethod));
    json.Put("url", call.Url);
    if (call.Payload) json.PutSerialized("payload", *call.Payload);
    if (call.Headers) {
        json.ObjectKey("headers");
        json.ObjectBegin();
        for (const auto& [name, value] : *call.Headers) json.Put(name, value);
        json.ObjectEnd();
    }
    json.ObjectEnd();
}

std::string BodyOf(const std::vector<PbrBatchRequest>& requests) {
    JsonFragment json;
    json.ObjectBegin();
    json.ObjectKey("requests");
    json.ArrayBegin();
    for (const PbrBatchRequest& call : requests) WriteCall(json, call);
    json.ArrayEnd();
    json.ObjectEnd();
    return json.ToString();
}

JsonReader CopyAndSkip(JsonReader& reader) {
    const JsonReader atElement = reader;
    reader.IgnoreObject();
    return atElement;
}

std::vector<JsonReader> ReadResponses(JsonReader reader) {
    std::vector<JsonReader> responses;
    if (!reader.ReadObjectStart()) return responses;
    while (const auto key = reader.ReadKey()) {
        if (*key != "responses") {
            reader.IgnoreObject();
        } else if (auto elements = JsonReaderUtils::ParseList(reader, CopyAndSkip)) {
            responses = std::move(*elements);
        }
    }
    return responses;
}

BatchResult ReadBatch(const Base::Task<StringResult>& request) {
    const StringResult& result = request.Result();
    if (!result.Response()) return BatchResult::Error(PbrBatchError(), std::nullopt, result.PeekErrorInfo());
    const Core::Net::IWebResponse& response = *result.Response();
    if (response.Status() < 200 || response.Status() >= 300) return BatchResult::Error(PbrBatchError::From(response));
    return BatchResult::Success(ReadResponses(JsonReader(response.Text())));
}

}  // namespace

PbrBatchError PbrBatchError::From(const Core::Net::IWebResponse& response) {
    return {response.Status(), response.GetHeader("Error-Category"), response.GetHeader("Error-Message")};
}

Base::Task<BatchResult> ServiceClientBaseUtils::BatchRaw(ServiceClientBase& serviceClient,
                                                         const std::vector<PbrBatchRequest>& requests) {
    const auto request = serviceClient.RequestString("_batch", WebMethod::Post, BodyOf(requests));
    return Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(request, ReadBatch);
}

}  // namespace Korvane::Kdk::Services::Common
