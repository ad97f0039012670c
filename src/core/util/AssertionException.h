#pragma once

#include "base/Exception.h"

namespace Korvane::Core::Util {

/// Something that the library's own code relies on does not hold.
struct AssertionException : Base::Exception {
    using Exception::Exception;
};

}  // namespace Korvane::Core::Util
