#pragma once

#include "engine/host/Host.h"

/// The screen's size in pixels and its density; 0 while there is no host.
namespace Korvane::Core::EngineUtil::ScreenInfo {

inline int Width() {
    return Engine::Host::Find() ? Engine::Host::Current().Screen().Width : 0;
}

inline int Height() {
    return Engine::Host::Find() ? Engine::Host::Current().Screen().Height : 0;
}

inline float Dpi() {
    return Engine::Host::Find() ? Engine::Host::Current().Screen().Dpi : 0;
}

}  // namespace Korvane::Core::EngineUtil::ScreenInfo
