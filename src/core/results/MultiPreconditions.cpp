#include "core/results/MultiPreconditions.h"

#include "base/Text.h"

namespace Korvane::Core::ErrorHandling {
namespace {

std::string Shortened(const std::string& message, std::size_t maxLength) {
    constexpr std::string_view Ellipsis = "...";
    if (Base::CodePointCount(message) <= maxLength) return message;
    return std::string(Base::FirstCodePoints(message, maxLength - Ellipsis.size())).append(Ellipsis);
}

}  // namespace

std::string MultiPreconditions::ErrorMessage() const {
    if (_failCount <= MaxNumberMessages) return _messages;
    return Base::Format("{0}\n{1} additional error messages not included", _messages, _failCount - MaxNumberMessages);
}

PreconditionsResult MultiPreconditions::AsPreconditionsResult() const {
    return IsSuccessful() ? PreconditionsResult() : PreconditionsResult{ErrorMessage()};
}

PreconditionsResult MultiPreconditions::Record(PreconditionsResult result) {
    if (result || ++_failCount > MaxNumberMessages) return result;
    if (_failCount > 1) _messages += ";\n";
    _messages += Shortened(*result.ErrorMessage, MaxErrorMessageLength);
    return result;
}

}  // namespace Korvane::Core::ErrorHandling
