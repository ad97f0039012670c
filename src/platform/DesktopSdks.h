#pragma once

namespace Engine {
class Container;
}

namespace Platform {

/// Binds each SDK's stand-in, under its own type and under its interface.
void BindDesktopSdks(Engine::Container& container);

}  // namespace Platform
