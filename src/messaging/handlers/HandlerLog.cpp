#include "messaging/handlers/HandlerLog.h"

#include <utility>

#include "base/Text.h"
#include "game/foundation/logging/Logger.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

void HandlerLog::Publish() {
    if (_omittedParts > 0) _logBuilder += Base::Format("  ... ({0} parts more)", std::exchange(_omittedParts, 0));
    Logging::Logger::Info(std::exchange(_logBuilder, {}));
}

std::string HandlerLog::Cut(std::string_view text) {
    if (text.size() <= MaxValueLength) return std::string(text);
    std::size_t length = MaxValueLength;
    // Not inside a character: its continuation bytes are 10xxxxxx.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return Base::Format("{0}... ({1} bytes)", text.substr(0, length), text.size());
}

void HandlerLog::Add(const std::string& part) {
    if (_logBuilder.size() >= MaxRecordLength) {
        ++_omittedParts;
        return;
    }
    if (!_logBuilder.empty()) _logBuilder += "  ";
    _logBuilder += Base::EscapeControls(part);  // The parts carry what the server sent.
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler
