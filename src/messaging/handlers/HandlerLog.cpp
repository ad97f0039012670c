#include "messaging/handlers/HandlerLog.h"

#include <utility>

#include "base/Text.h"
#include "game/foundation/logging/Logger.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

void HandlerLog::Publish() {
    if (_omittedParts > 0) _logBuilder += Base::Format("  ... ({0} parts left out)", _omittedParts);
    for (const std::string& part : _tail) _logBuilder.append("  ").append(part);
    Logging::Logger::Info(std::exchange(_logBuilder, {}));
    Clear();
}

void HandlerLog::Clear() {
    _logBuilder.clear();
    _tail.clear();
    _tailLength = 0;
    _omittedParts = 0;
}

std::string HandlerLog::Cut(std::string_view text) {
    return Base::CutWithLength(text, MaxValueLength);
}

void HandlerLog::Add(const std::string& part) {
    std::string escaped = Base::EscapeControls(part);  // The parts carry what the server sent.
    if (_logBuilder.size() < MaxRecordLength) {
        if (!_logBuilder.empty()) _logBuilder += "  ";
        _logBuilder += escaped;
        return;
    }
    // Beyond the head, only the latest parts are kept: a message ends with what it says of the player as a whole.
    _tailLength += escaped.size();
    _tail.push_back(std::move(escaped));
    while (_tail.size() > 1 && _tailLength > MaxTailLength) {
        _tailLength -= _tail.front().size();
        _tail.pop_front();
        ++_omittedParts;
    }
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler
