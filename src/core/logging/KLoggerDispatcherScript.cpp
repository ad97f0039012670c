/*
 * Collects messages from any thread in one queue, which each update swaps for an empty one under
 * the lock.
 */
#include "core/logging/KLoggerDispatcherScript.h"

namespace Korvane::Core::KLogger {

void KLoggerDispatcherScript::AddLogMessage(LogMessage message) {
    std::lock_guard lock(_mutex);
    _writeQueue.push_back(std::move(message));
}

std::size_t KLoggerDispatcherScript::WaitingMessages() const {
    std::lock_guard lock(_mutex);
    return _writeQueue.size();
}

void KLoggerDispatcherScript::OnUpdate() {
    {
        std::lock_guard lock(_mutex);
        _writeQueue.swap(_readQueue);
    }
    // Messages are destroyed outside the lock, so writers don't wait for it.
    _readQueue.clear();
}

}  // namespace Korvane::Core::KLogger
