#pragma once

#include <optional>

#include "core/json/JsonReaderUtils.h"
#include "core/values/Either.h"
#include "runtime/services/ServiceClientResult.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Kdk::Services::Common {

using Core::JsonUtil::JsonReader;

/// The members of the services' standard envelope, with readers that stand at its two payloads.
struct Envelope {
    /// None for a JSON null.
    static std::optional<Envelope> Read(JsonReader& reader);

    std::optional<int> HttpCode;
    std::optional<int> StatusCode;
    std::optional<JsonReader> Data;
    std::optional<JsonReader> ErrorData;
};

/// The standard envelope with its payload parsed: the data for an HTTP code of 2xx, else the error data.
template <class TSuccess, class TError>
struct KorvaneServiceResponse {
    /// None for a JSON null. The parsers take a `JsonReader*`, which is null when their payload is absent.
    static std::optional<KorvaneServiceResponse> Parse(JsonReader& reader, auto parseData, auto parseErrorData) {
        using Payload = Core::Util::Either<TSuccess, TError>;
        auto envelope = Envelope::Read(reader);
        if (!envelope) return std::nullopt;
        const auto pointerTo = [](std::optional<JsonReader>& payload) { return payload ? &*payload : nullptr; };
        const int httpCode = envelope->HttpCode.value_or(0);
        const bool succeeded = httpCode >= 200 && httpCode < 300;
        return KorvaneServiceResponse{httpCode, envelope->StatusCode.value_or(0),
                                      succeeded ? Payload::Left(parseData(pointerTo(envelope->Data)))
                                                : Payload::Right(parseErrorData(pointerTo(envelope->ErrorData)))};
    }

    int HttpCode = 0;
    int StatusCode = 0;
    Core::Util::Either<TSuccess, TError> Result;
};

namespace ServiceUtils {

/// Reads the response's envelope, whether or not the request succeeded. None when there was no response.
template <class ParseData, class ParseErrorData,
          class Parsed = KorvaneServiceResponse<std::invoke_result_t<ParseData&, JsonReader*>,
                                                std::invoke_result_t<ParseErrorData&, JsonReader*>>>
std::optional<Parsed> ParseKsr(const StringResult& result, ParseData parseData, ParseErrorData parseErrorData) {
    if (!result.Response()) return std::nullopt;
    JsonReader reader(result.Response()->Text());
    return Parsed::Parse(reader, parseData, parseErrorData);
}

auto ParseKsr(const Base::Task<StringResult>& task, auto parseData, auto parseErrorData) {
    return Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(task, [=](const Base::Task<StringResult>& finished) {
        return ParseKsr(finished.Result(), parseData, parseErrorData);
    });
}

auto ParseReadOnlyCollection(JsonReader& reader, auto parser) {
    return Core::JsonUtil::JsonReaderUtils::ParseList(reader, std::move(parser));
}

auto ParseReadOnlyDictionary(JsonReader& reader, auto parser) {
    return Core::JsonUtil::JsonReaderUtils::ParseDictionary(reader, std::move(parser));
}

}  // namespace ServiceUtils
}  // namespace Korvane::Kdk::Services::Common
