#pragma once

#include <cstdint>

namespace Bench {

/// How often `new` has been called so far, on any thread.
std::int64_t Allocations();

}  // namespace Bench
