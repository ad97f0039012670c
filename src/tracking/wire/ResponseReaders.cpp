#include "tracking/wire/ResponseReaders.h"

#include "core/collections/CollectionsUtil.h"
#include "core/json/Json.h"
#include "runtime/services/ServiceUtils.h"
#include "tracking/model/TrackEvent.h"
#include "tracking/model/TrackServiceConstants.h"
#include "tracking/wire/BatchesResponse.h"

namespace Korvane::Kdk::Services::Track {

namespace {

namespace Keys = TrackServiceConstants;
namespace StringUtil = Core::Util::StringUtil;
using Common::ServiceUtils::ExtractResponse;

Result<TrackEventError> ResultOfEvent(const UniqueBatchResponse* batch, int index) {
    using EventResult = Result<TrackEventError>;
    if (!batch) return EventResult::Success();
    if (batch->HttpCode >= 400) return EventResult::Error({batch->ErrorCode, batch->ErrorMsg, false});
    const RecordResponse* record = batch->RecordResponseByIndex(index);
    if (!record) return EventResult::Success();
    return EventResult::Error({record->ErrorCode, record->ErrorMsg, !record->IsRecordFullFailure()});
}

Result<LogBatchCallError> ResultOfCall(const UniqueBatchResponse* batch, int index) {
    using CallResult = Result<LogBatchCallError>;
    if (!batch) return CallResult::Success();
    if (batch->HttpCode != 200) return CallResult::Error(LogBatchCallError{batch->ErrorCode}, batch->ErrorMsg);
    const RecordResponse* record = batch->RecordResponseByIndex(index);
    if (!record) return CallResult::Success();
    return CallResult::Error(LogBatchCallError{record->ErrorCode}, record->ErrorMsg);
}

/// The service refuses the records for good: their account no longer exists.
bool IsForDeletedAccount(const Common::StringResult& content) {
    return content.Response() && content.Response()->Status() == 403 &&
           Common::ErrorHeaders(*content.Response()).NamesDeletedAccount();
}

/// Whether the same records may be taken when they are sent again: the answer came but was not the service's own
/// (a proxy's page, an empty body), or its status says that the service could not take them just now.
bool IsWorthRetrying(const Common::StringResult& content) {
    if (content.IsSuccessful() || content.IsRetryable()) return true;
    if (!content.Response()) return false;
    switch (content.Response()->Status()) {
        case 403: return !IsForDeletedAccount(content);
        case 401:  // Once the session is renewed, the same records are welcome.
        case 408:
        case 429:
        case 500: return true;
        default: return false;
    }
}

/// One result for each record, found by its stamp.
template <class Outcome>
Outcome ExtractBatches(const auto& records, const Common::StringResult& content, std::string_view exchange,
                       auto resultOf) {
    const auto read = [&](const std::string& text) {
        const BatchesResponse response = BatchesResponse::ParseOrThrow(text, exchange);
        std::vector<decltype(resultOf(nullptr, 0))> results;
        results.reserve(records.size());
        for (const auto& record : records) {
            results.push_back(resultOf(response.BatchResponseByBUuid(record->BatchUuid), record->BatchIndex));
        }
        return Outcome::Success(Outcome::SuccessType::Success(std::move(results)));
    };
    const auto fail = [&](const ErrorInfo<>& error, bool isRetryable) {
        typename Outcome::ErrorType value{isRetryable || IsWorthRetrying(content)};
        if constexpr (requires { value.IsAccountDeleted; }) {
            value.IsAccountDeleted = IsForDeletedAccount(content);
            value.Status = content.Response() ? content.Response()->Status() : 0;
        }
        return Outcome::Error(value, "Failed to extract response", error);
    };
    return ExtractResponse(content, read, fail);
}

}  // namespace

Result<> ExtractTrackCallResult(const Common::StringResult& content) {
    const auto read = [](const std::string& text) {
        if (text == "true") return Result<>::Success();
        return Result<>::Error(text, "Server returned unrecognized data for track call.");
    };
    return ExtractResponse(content, read, [](const ErrorInfo<>& error) { return Result<>::Error(error); });
}

LogEventsOutcome ExtractLogEventsResult(const TrackEventList& trackEvents, const Common::StringResult& content) {
    return ExtractBatches<LogEventsOutcome>(trackEvents, content, "logEvents", ResultOfEvent);
}

LogBatchOutcome ExtractLogBatchResult(const TrackCallList& trackCalls, const Common::StringResult& content) {
    return ExtractBatches<LogBatchOutcome>(trackCalls, content, "logBatch", ResultOfCall);
}

TrackMultiResult ExtractTrackMultiResult(const Common::StringResult& content) {
    const auto read = [](const std::string& text) {
        const Base::Value parsed = Core::JsonUtil::Json::Deserialize(text);
        const auto* elements = parsed.As<Base::List>();
        if (!elements) throw Base::FormatException("The answer is not an array.");
        std::vector<bool> taken;
        for (const Base::Value& element : *elements) taken.push_back(StringUtil::ParseBool(element.ToString(), false));
        return TrackMultiResult(std::move(taken));
    };
    return ExtractResponse(
        content, read, [](const ErrorInfo<>& error, bool isRetryable) { return TrackMultiResult(error, isRetryable); });
}

SendKeyResult ExtractSendKeyResult(const Common::StringResult& content) {
    const auto read = [](const std::string& text) {
        return SendKeyResult(StringUtil::TryParseBool(text) ? NullableText() : NullableText(text));
    };
    return ExtractResponse(content, read, [](const ErrorInfo<>& error) { return SendKeyResult(error); });
}

AnalyticsFlowResult ExtractAnalyticsFlowResult(const Common::JsonResult& content) {
    const auto read = [](const Base::Dictionary& answer) {
        using namespace Core::Util::CollectionsUtil;
        const Base::Dictionary& data = GetDictionaryOrDefault(answer, Keys::Data);
        return AnalyticsFlowResult(GetNullableString(data, Keys::AnalyticsFlow), GetBool(data, Keys::IsSandbox));
    };
    return ExtractResponse(content, read, [](const ErrorInfo<>& error) { return AnalyticsFlowResult(error); });
}

}  // namespace Korvane::Kdk::Services::Track
