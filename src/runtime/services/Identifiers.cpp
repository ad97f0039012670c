#include "runtime/services/Identifiers.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Common {
namespace {

using namespace Core::ErrorHandling;

std::int64_t PositiveOrZero(std::int64_t id, std::string_view rule) {
    return Preconditions::True(id > 0, rule) ? id : 0;
}

template <class Id>
Id ParseId(std::string_view text) {
    const auto number = Base::ParseNumber<std::int64_t>(text);
    return Preconditions::True(number.has_value(), "unable to parse '{0}' as long", text) ? Id(*number) : Id();
}

}  // namespace

Kid::Kid(std::int64_t kid) : _kid(PositiveOrZero(kid, "kid > 0")) {}

Kid::Kid(std::string_view text) : Kid(ParseId<Kid>(text)) {}

Pid::Pid(std::int64_t pid) : _pid(PositiveOrZero(pid, "pid > 0")) {}

Pid::Pid(std::string_view text) : Pid(ParseId<Pid>(text)) {}

Snuid::Snuid(std::string text) {
    MultiPreconditions checks;
    checks.NotNullOrEmpty(text);
    checks.False(text == "0", "'0' is invalid Snuid");
    checks.False(text == "1", "'1' is invalid Snuid");
    if (checks) _snuid = std::move(text);
}

std::string KidInfo::ToString() const {
    return Base::Format("snid = {0}, kid = {1}", Snid, Kid);
}

std::string PidInfo::ToString() const {
    return Base::Format("snid = {0}, pid = {1}", Snid, PlayerId);
}

}  // namespace Korvane::Kdk::Services::Common
