#pragma once

#include <map>
#include <mutex>
#include <string>

#include "core/logging/Logger.h"
#include "core/util/StringUtil.h"

namespace Korvane::Core::KLogger {

/// Keeps one logger for each type, for as long as the program runs. It is safe from any thread.
class LoggerFactory {
public:
    static LoggerFactory& Instance();

    template <class T>
    Logger& ForType() {
        return ForName(Util::StringUtil::FullName<T>());
    }

private:
    Logger& ForName(const std::string& name);

    std::mutex _mutex;
    std::map<std::string, Logger> _loggers;
};

}  // namespace Korvane::Core::KLogger
