/*
 * Turns the answers of the log endpoints into results. A single call gives one result; a batch
 * gives one for each status in "data", or one error for the whole batch if the call failed. Error
 * objects are put into words by the same formatter in both cases.
 */
#include "analytics/log/LogAnswers.h"

#include "base/Format.h"
#include "core/collections/CollectionsUtil.h"
#include "core/json/Json.h"

namespace Korvane::Kdk::Services::Log::LogAnswers {
namespace {

using namespace Core::Util::CollectionsUtil;

constexpr std::string_view ErrorDataKey = "error_data";

std::string FormatError(const Base::Dictionary& error) {
    const auto text = [&](std::string_view key) { return GetString(error, key, "<none>"); };
    return Base::Format("Error: [ Category = {0}, Code = {1}, Details = {2}, Message = {3} ]", text("category"),
                        GetInt(error, "code"), text("details"), text("message"));
}

// A missing response or a text that cannot be parsed gives a null value instead of an exception,
// which ReadResult then reports as an internal error.
Base::Value BodyOf(const Common::JsonResult& answer) {
    try {
        return answer.Response() ? Core::JsonUtil::Json::Deserialize(answer.Response()->Text()) : Base::Value();
    } catch (const Base::Exception&) {
        return {};
    }
}

Result<> ReadEntryResult(const Base::Dictionary& status) {
    if (GetIntOrThrow(status, "status_code") == 0) return Result<>::Success();
    // The error data may be an object or a plain text. An empty dictionary here means that there
    // is no object to format, so it is read as text.
    const Base::Dictionary& error = GetDictionaryOrDefault(status, ErrorDataKey);
    return Result<>::Error(nullptr, error.empty() ? GetString(status, ErrorDataKey) : FormatError(error));
}

}  // namespace

Result<> ReadResult(const Common::JsonResult& answer) {
    if (answer.IsSuccessful()) return Result<>::Success();
    const Base::Value body = BodyOf(answer);
    const auto* object = body.As<Base::Dictionary>();
    std::string message = object ? FormatError(GetDictionaryOrThrow(*object, ErrorDataKey)) : "Internal error.";
    return Result<>::Error(nullptr, std::move(message), answer.PeekErrorInfo());
}

LogBatchResult ReadBatchResult(const Common::JsonResult& answer) {
    const Base::Dictionary& value = answer.ResponseValue();
    if (!answer.IsSuccessful())
        return LogBatchResult(value.empty() ? "Internal error occurred." : FormatError(value), answer.PeekErrorInfo());

    std::vector<Result<>> results;
    for (const Base::Value& status : GetObjectOrThrow<Base::List>(value, "data")) {
        const auto* object = status.As<Base::Dictionary>();
        // Skipping a wrong element would shift the later results, and LogBacklog::Settle matches
        // them to entries by position. So the whole answer is rejected.
        if (!object) ThrowWrongType("data", status, "Dictionary");
        results.push_back(ReadEntryResult(*object));
    }
    return LogBatchResult(std::move(results));
}

}  // namespace Korvane::Kdk::Services::Log::LogAnswers
