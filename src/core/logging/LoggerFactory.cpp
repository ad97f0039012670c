#include "core/logging/LoggerFactory.h"

namespace Korvane::Core::KLogger {

LoggerFactory& LoggerFactory::Instance() {
    static LoggerFactory instance;
    return instance;
}

Logger& LoggerFactory::ForName(const std::string& name) {
    std::lock_guard lock(_mutex);
    return _loggers.try_emplace(name, name).first->second;
}

}  // namespace Korvane::Core::KLogger
