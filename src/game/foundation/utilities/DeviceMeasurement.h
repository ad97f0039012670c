#pragma once

#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::DeviceMeasurement {

/// 0 when the screen's density is unknown.
float DeviceDiagonalSizeInInches();

bool IsTablet();

}  // namespace Skerrow::Helpers::DeviceMeasurement
