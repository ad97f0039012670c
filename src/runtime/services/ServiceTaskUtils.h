#pragma once

#include <algorithm>

#include "core/collections/CollectionsUtil.h"
#include "runtime/services/ServiceUtils.h"

// The mappers that take the request's task. Their own tasks always succeed, with a result.
namespace Korvane::Kdk::Services::Common::ServiceUtils {

namespace Detail {

/// Gives the content to `map`, unless the task was canceled or has failed.
template <class TResult, class TContent, class TError, class Map>
Base::Task<TResult> MapContent(const Base::Task<TContent>& task, std::string_view operation, TError internalError,
                               Map map) {
    return Core::Tasks::KTaskExtensions::Callback(task, [=](const Base::Task<TContent>& finished) mutable -> TResult {
        if (finished.IsSucceeded()) return map(finished.Result());
        const auto pattern = finished.IsCanceled() ? "{0} antecedent was canceled." : "{0} antecedent was faulted.";
        return TResult::Error(internalError, Base::Format(pattern, operation), std::nullopt, finished.Error());
    });
}

template <class TResult, class TContent, class TError, class Parse>
TResult ParseContent(const ServiceClientResult<TContent>& content, TError unknownError, Parse& parse) {
    try {
        return TResult::Success(parse(content.ResponseValue()));
    } catch (...) {
        return TResult::Error(unknownError, "An exception occured while parsing the response.", std::nullopt,
                              std::current_exception());
    }
}

template <class TContent, class TError>
Core::ErrorHandling::ErrorInfo<TError> ErrorFromHeaders(const ServiceClientResult<TContent>& content,
                                                        const ErrorTable<TError>& errors, TError unknownError,
                                                        TError internalError) {
    using Info = Core::ErrorHandling::ErrorInfo<TError>;
    const auto& cause = content.PeekErrorInfo();
    if (!content.Response()) return Info(internalError, "No response.", cause);
    const ErrorHeaders headers(*content.Response());
    if (const auto known = headers.FindIn(errors)) return Info(*known, headers.Message);
    if (headers.IsEmpty()) return Info(internalError, "Error occured, but no error headers were provided.", cause);
    return Info(unknownError, "Error unrecognized: " + headers.Key(), cause);
}

template <class OnSuccess, class TContent, class TError>
using ParsedResult =
    Core::ErrorHandling::Result<std::decay_t<std::invoke_result_t<OnSuccess&, const TContent&>>, TError>;

}  // namespace Detail

template <class TContent, class TError, class OnSuccess>
auto ExtractResponse(const Base::Task<ServiceClientResult<TContent>>& task, ErrorTable<TError> errors,
                     TError unknownError, TError internalError, OnSuccess successResult) {
    using TResult = Detail::ParsedResult<OnSuccess, TContent, TError>;
    return Detail::MapContent<TResult>(task, "ExtractResponse", internalError, [=](const auto& content) mutable {
        if (content.IsSuccessful()) return Detail::ParseContent<TResult>(content, unknownError, successResult);
        return TResult::Error(Detail::ErrorFromHeaders(content, errors, unknownError, internalError));
    });
}

template <class TContent, class TError, class OnSuccess>
auto ExtractResponse(const Base::Task<ServiceClientResult<TContent>>& task, TError unknownError, TError internalError,
                     OnSuccess successResult) {
    using TResult = Detail::ParsedResult<OnSuccess, TContent, TError>;
    return Detail::MapContent<TResult>(task, "ExtractResponse", internalError, [=](const auto& content) mutable {
        if (content.IsSuccessful()) return Detail::ParseContent<TResult>(content, unknownError, successResult);
        return TResult::Error(internalError, "ExtractResponse antecedent was not successful.", content.PeekErrorInfo());
    });
}

/// Reads the body's error object, whose code is the negative of the enumeration's value. Throws when there is none.
template <Base::NamedEnum TError>
Core::ErrorHandling::ErrorInfo<TError> GetErrorInfo(const Base::Dictionary& dict, TError unknownError) {
    using namespace Core::Util::CollectionsUtil;
    using Info = Core::ErrorHandling::ErrorInfo<TError>;
    const Base::Dictionary* error = GetDictionary(dict, "error");
    if (!error) error = GetDictionary(dict, "error_data");
    if (!error) {
        throw Base::ArgumentException(
            R"(The given dictionary does not have valid values for neither key "error" nor "error_data")");
    }
    const int sentCode = GetIntOrThrow(*error, "code");
    const int code = sentCode < 0 ? sentCode : -sentCode;
    const std::string message = GetStringOrThrow(*error, "message");
    if (std::ranges::count(Base::EnumMembers<TError>(), code, &Base::EnumMember::Value) > 0) {
        return Info(static_cast<TError>(code), message);
    }
    return Info(unknownError, Base::Format("[Unknown Error Code: {0}] {1}", code, message));
}

/// Goes by the status in the body, where 0 is success.
template <class TError, class TResult = Core::ErrorHandling::Result<TError>>
Base::Task<TResult> CheckIfResponseSuccessful(const Base::Task<JsonResult>& task, TError unknownError,
                                              TError internalError) {
    return Detail::MapContent<TResult>(
        task, "CheckIfResponseSuccessful", internalError, [=](const JsonResult& content) {
            if (!content.IsSuccessful()) return TResult::Error(internalError, std::nullopt, content.PeekErrorInfo());
            const Base::Dictionary& body = content.ResponseValue();
            auto status = Core::Util::CollectionsUtil::GetNullableInt(body, "status");
            if (!status) status = Core::Util::CollectionsUtil::GetNullableInt(body, "status_code");
            if (!status) return TResult::Error(internalError, "Unable to parse status/status_code from response data.");
            try {
                return *status == 0 ? TResult::Success() : TResult::Error(GetErrorInfo(body, unknownError));
            } catch (...) {
                return TResult::Error(internalError, "Unable to parse error info", std::nullopt,
                                      std::current_exception());
            }
        });
}

/// Goes by the error headers, which make an error even of a successful response.
template <class TContent, class TError, class TResult = Core::ErrorHandling::Result<TError>>
Base::Task<TResult> CheckIfResponseSuccessful(const Base::Task<ServiceClientResult<TContent>>& task,
                                              ErrorTable<TError> errors, TError unknownError, TError internalError) {
    return Detail::MapContent<TResult>(task, "CheckIfResponseSuccessful", internalError, [=](const auto& content) {
        const bool isClean =
            content.IsSuccessful() && content.Response() && ErrorHeaders(*content.Response()).IsEmpty();
        if (isClean) return TResult::Success();
        return TResult::Error(Detail::ErrorFromHeaders(content, errors, unknownError, internalError));
    });
}

}  // namespace Korvane::Kdk::Services::Common::ServiceUtils
