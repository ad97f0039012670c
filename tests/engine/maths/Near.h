/*
 * Lets tests compare vectors within a distance of 0.002 and print their coordinates when a match
 * fails.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/maths/Maths.h"

namespace Engine {

inline void PrintTo(const Vector3& vector, std::ostream* out) {
    *out << "(" << vector.X << ", " << vector.Y << ", " << vector.Z << ")";
}

inline auto IsNear(Vector3 expected) {
    return testing::Truly([expected](Vector3 actual) { return Distance(actual, expected) < 2e-3f; });
}

}  // namespace Engine
