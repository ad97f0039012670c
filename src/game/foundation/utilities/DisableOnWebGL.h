#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers {

/// Marks an object that has no place in a browser; on this platform it has no effect.
class DisableOnWebGL : public Engine::Component {};

}  // namespace Skerrow::Helpers
