#pragma once

#include <optional>
#include <string_view>

namespace Korvane::Core::KLogger {

/// Decides which messages to keep at a sampling rate: one by one, or once and for all for each user.
class LogSampler {
public:
    LogSampler(double sampleRate, bool sampleByUser) : _sampleRate(sampleRate), _sampleByUser(sampleByUser) {}

    /// By user, a missing id gets the decision of the id before it, and false before any.
    bool IsSampled(std::optional<std::string_view> userId);

private:
    double _sampleRate;
    bool _sampleByUser;
    bool _isUserSampled = false;
};

}  // namespace Korvane::Core::KLogger
