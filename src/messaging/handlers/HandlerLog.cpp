#include "messaging/handlers/HandlerLog.h"

#include <utility>

#include "base/Text.h"
#include "game/foundation/logging/Logger.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

void HandlerLog::Publish() {
    Logging::Logger::Info(std::exchange(_logBuilder, {}));
}

void HandlerLog::Add(const std::string& part) {
    if (!_logBuilder.empty()) _logBuilder += "  ";
    _logBuilder += Base::EscapeControls(part);  // The parts carry what the server sent.
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler
