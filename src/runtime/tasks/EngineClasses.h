#pragma once

#include <functional>
#include <string_view>

#include "core/util/ReflectionHelper.h"

/// How the task utilities find the engine's side of the library, which they otherwise know nothing of.
namespace Korvane::Core::Tasks::EngineClasses {

/// Offers "Existing" and no constructor: a dispatcher made on demand would take its caller for the main thread.
inline constexpr std::string_view DispatcherName = "Korvane.Core.EngineUtil.EngineThreadDispatcher";
inline constexpr std::string_view TaskUtilName = "Korvane.Core.Tasks.EngineTaskUtil";

/// Only the first call does anything.
void Register();

bool IsEngineRunning();

/// The operation of that name and signature; empty when there is none.
template <class Signature>
std::function<Signature> Find(std::string_view className, std::string_view methodName) {
    Register();
    return Util::ReflectionHelper::TryResolveStaticMethod<Signature>(className, methodName);
}

}  // namespace Korvane::Core::Tasks::EngineClasses
