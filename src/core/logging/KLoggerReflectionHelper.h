#pragma once

#include <memory>
#include <string>

#include "core/util/ReflectionHelper.h"

/// Finds the logging library's engine-side classes by their qualified names.
namespace Korvane::Core::KLogger::KLoggerReflectionHelper {

inline constexpr const char* EngineDispatcherName = "Korvane.Core.KLogger.EngineKLoggerDispatcher";
inline constexpr const char* EngineAppenderName = "Korvane.Core.KLogger.EngineConsoleAppender";

/// Only the first call does anything.
void RegisterEngineClasses();

/// A new instance, or null when there is no such class or it cannot be made.
template <class T>
std::unique_ptr<T> TryResolve(const std::string& qualifiedTypeName) {
    RegisterEngineClasses();
    return Util::ReflectionHelper::TryResolveUncached<T>(qualifiedTypeName);
}

}  // namespace Korvane::Core::KLogger::KLoggerReflectionHelper
