/*
 * Turns the JSON answer to an assignment or event logging request into a typed result. Both public
 * readers go through one template, which differs only in how it reads an entry of "data". An error
 * for the whole request fails the result, while an error inside an entry fails only that entry.
 * Error codes and enum member names are converted into each other by spelling, so the enums serve
 * as the table of codes.
 */
#include "runtime/services/varo/VaroResponses.h"

#include <algorithm>
#include <cctype>

#include "core/collections/CollectionsUtil.h"
#include "runtime/services/ServiceUtils.h"

namespace Korvane::Kdk::Services::Varo::VaroResponses {
namespace {

using namespace Core::ErrorHandling;
using namespace Core::Util::CollectionsUtil;

/// "PathNotFound" gives "PATH_NOT_FOUND".
std::string CodeOf(std::string_view memberName) {
    std::string code;
    for (const unsigned char letter : memberName) {
        // An underscore goes before each capital but the first, so two capitals in a row would
        // count as two words.
        if (std::isupper(letter) && !code.empty()) code += '_';
        code += static_cast<char>(std::toupper(letter));
    }
    return code;
}

// The way back: "PATH_NOT_FOUND" gives "PathNotFound". The case of the code does not matter.
std::string MemberNameOf(std::string_view code) {
    std::string name;
    for (const std::string_view word : Base::Split(code, '_')) {
        // Doubled or outer underscores give empty words, on which `substr(1)` would throw.
        if (!word.empty()) name += Base::ToUpper(word.substr(0, 1)) + Base::ToLower(word.substr(1));
    }
    return name;
}

/// Longest code first, because some codes contain others.
Common::ErrorTable<VaroServiceError> ListServiceErrors() {
    Common::ErrorTable<VaroServiceError> errors;
    for (const auto error : Base::EnumValues<VaroServiceError>())
        errors.emplace_back(CodeOf(Base::EnumName(error)), error);
    // INVALID_PAYLOAD_ASSIGN_MULTI (28 letters) thus comes before INVALID_PAYLOAD_ASSIGN (22) and
    // INVALID_PAYLOAD (15). Codes of equal length stay in enum order.
    std::ranges::stable_sort(errors, std::greater(), [](const auto& entry) { return entry.first.size(); });
    return errors;
}

template <class TError>
ErrorInfo<TError> GetError(const std::string& code, std::optional<std::string> message) {
    // A code the enum lacks does not throw here. It becomes Unknown, and the cause carries the
    // code itself.
    if (const auto known = Base::ParseEnum<TError>(MemberNameOf(code))) return ErrorInfo<TError>(*known, message);
    const auto cause = std::make_exception_ptr(Base::ArgumentException("Unknown error code: " + code));
    return ErrorInfo<TError>(TError::Unknown, "Exception parsing error code.", std::nullopt, cause);
}

template <class TError>
ErrorInfo<TError> GetError(const Base::Dictionary& errorDict) {
    return GetError<TError>(GetStringOrThrow(errorDict, "code"), GetStringOrThrow(errorDict, "message"));
}

VaroAssignmentResult ReadAssignment(const Base::Dictionary& entry) {
    // The error comes first, because a failed entry need not hold a variant.
    if (const auto* error = GetDictionary(entry, "error"))
        return VaroAssignmentResult(GetError<AssignmentError>(*error));
    TextMap variables;
    SafeForEach<std::string>(GetDictionaryOrDefault(entry, "variables"),
                             [&](const std::string& name, const std::string& value) { variables[name] = value; });
    return VaroAssignmentResult::From(GetStringOrThrow(entry, "experiment"), GetStringOrThrow(entry, "variant"),
                                      std::move(variables), GetNullableString(entry, "eventPayload"));
}

Result<LogEventError> ReadLoggedEvent(const Base::Dictionary& entry) {
    if (GetBoolOrThrow(entry, "success")) return Result<LogEventError>::Success();
    // Here "error" is the bare code, not an object with a code and a message as in an assignment.
    return Result<LogEventError>::Error(GetError<LogEventError>(GetStringOrThrow(entry, "error"), std::nullopt));
}

template <class TResult, class ReadEntry>
TResult ExtractVaroResponse(const Common::JsonResult& content, ReadEntry readEntry) {
    // Built on first use, once for each result type, as the template has a static of its own in
    // each instantiation.
    static const auto serviceErrors = ListServiceErrors();
    const auto readBody = [&](const Base::Dictionary& body) {
        // An error for the whole request wins, and "data" is then not looked at.
        if (const auto* error = GetDictionary(body, "error")) return TResult(GetError<VaroServiceError>(*error));
        typename TResult::Entries entries;
        SafeForEach<Base::Dictionary>(GetObjectOrThrow<Base::List>(body, "data"), [&](const Base::Dictionary& entry) {
            // If an experiment occurs twice, the later entry replaces the earlier one.
            const auto stored = entries.insert_or_assign(GetStringOrThrow(entry, "experiment"), readEntry(entry)).first;
            // Called on the entry in the map, which goes to the caller, and not on the temporary
            // that `readEntry` returned.
            stored->second.PreventUncheckedError();
        });
        return TResult(std::move(entries));
    };
    return Common::ServiceUtils::ExtractResponse(
        content, serviceErrors, VaroServiceError::Unknown, VaroServiceError::ImplementationError, readBody,
        [](const ErrorInfo<VaroServiceError>& error) { return TResult(error); });
}

}  // namespace

AssignmentsResult ReadAssignments(const Common::JsonResult& content) {
    return ExtractVaroResponse<AssignmentsResult>(content, ReadAssignment);
}

LogEventsResult ReadLoggedEvents(const Common::JsonResult& content) {
    return ExtractVaroResponse<LogEventsResult>(content, ReadLoggedEvent);
}

}  // namespace Korvane::Kdk::Services::Varo::VaroResponses
