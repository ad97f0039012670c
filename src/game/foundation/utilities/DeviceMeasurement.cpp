/*
 * Derives the screen's physical diagonal from its size and density to tell tablets from phones.
 */
#include "game/foundation/utilities/DeviceMeasurement.h"

#include <cmath>

#include "engine/host/Host.h"

namespace Skerrow::Helpers::DeviceMeasurement {

float DeviceDiagonalSizeInInches() {
    const Engine::Screen& screen = Engine::Host::Current().Screen();
    if (screen.Dpi <= 0) return 0;
    return std::hypot(screen.Size().X / screen.Dpi, screen.Size().Y / screen.Dpi);
}

// An unknown density gives 0 inches and so counts as a phone.
bool IsTablet() {
    constexpr float LargestPhoneInches = 6.5f;
    return DeviceDiagonalSizeInInches() > LargestPhoneInches;
}

}  // namespace Skerrow::Helpers::DeviceMeasurement
