#pragma once

#include <mutex>
#include <vector>

#include "core/logging/LogMessage.h"
#include "engine/scene/Component.h"

namespace Korvane::Core::KLogger {

/// Takes messages from any thread and, as the library's logging is switched off, drops them once a frame.
class KLoggerDispatcherScript final : public Engine::Component {
public:
    void AddLogMessage(LogMessage message);
    std::size_t WaitingMessages() const;

private:
    void OnUpdate() override;

    mutable std::mutex _mutex;
    std::vector<LogMessage> _writeQueue;
    std::vector<LogMessage> _readQueue;
};

}  // namespace Korvane::Core::KLogger
