/*
 * Registers the engine's dispatcher and appender under the base types by which they are looked up.
 * Each lookup calls this first, so the once flag also makes concurrent callers wait until
 * registration is complete.
 */
#include "core/logging/KLoggerReflectionHelper.h"

#include <mutex>

#include "core/logging/ConsoleAppenders.h"
#include "core/logging/KLoggerDispatcher.h"

namespace Korvane::Core::KLogger::KLoggerReflectionHelper {

void RegisterEngineClasses() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        Util::ReflectionHelper::RegisterType<KLoggerDispatcherBase, EngineKLoggerDispatcher>(EngineDispatcherName);
        Util::ReflectionHelper::RegisterType<IAppender, EngineConsoleAppender>(EngineAppenderName);
    });
}

}  // namespace Korvane::Core::KLogger::KLoggerReflectionHelper
