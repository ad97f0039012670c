#pragma once

#include <cstdint>
#include <string>

#include "core/results/Preconditions.h"

namespace Korvane::Core::ErrorHandling {

/// Runs several of the `Preconditions` and gathers their failures into one text of bounded length.
class MultiPreconditions {
public:
    static constexpr std::size_t MaxErrorMessageLength = 8192;
    static constexpr std::uint32_t MaxNumberMessages = 16;

    PreconditionsResult True(bool statement, const auto&... message) {
        return Record(Preconditions::True(statement, message...));
    }
    PreconditionsResult False(bool statement, const auto&... message) {
        return Record(Preconditions::False(statement, message...));
    }
    PreconditionsResult Null(const auto&... args) { return Record(Preconditions::Null(args...)); }
    PreconditionsResult NotNull(const auto&... args) { return Record(Preconditions::NotNull(args...)); }
    PreconditionsResult NullStruct(const auto&... args) { return Record(Preconditions::NullStruct(args...)); }
    PreconditionsResult NotNullStruct(const auto&... args) { return Record(Preconditions::NotNullStruct(args...)); }
    PreconditionsResult NullOrEmpty(const auto&... args) { return Record(Preconditions::NullOrEmpty(args...)); }
    PreconditionsResult NotNullOrEmpty(const auto&... args) { return Record(Preconditions::NotNullOrEmpty(args...)); }
    PreconditionsResult HasUserAuth(const auto& client) { return Record(Preconditions::HasUserAuth(client)); }
    PreconditionsResult HasInternalAuth(const auto& client) { return Record(Preconditions::HasInternalAuth(client)); }
    PreconditionsResult HasUserOrInternalAuth(const auto&... args) {
        return Record(Preconditions::HasUserOrInternalAuth(args...));
    }

    bool IsSuccessful() const { return _failCount == 0; }
    explicit operator bool() const { return IsSuccessful(); }

    /// Empty when nothing failed.
    std::string ErrorMessage() const;
    PreconditionsResult AsPreconditionsResult() const;

private:
    PreconditionsResult Record(PreconditionsResult result);

    std::uint32_t _failCount = 0;
    std::string _messages;
};

}  // namespace Korvane::Core::ErrorHandling
