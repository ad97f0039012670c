/*
 * Collects up to 64 return addresses of the calling thread and joins their symbol texts by line
 * breaks.
 */
#include "core/util/StackTrace.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include <execinfo.h>

#include "base/Format.h"

namespace Korvane::Core::Util {

std::string CaptureStackTrace() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The strings lie in the same block as the array, so one free releases both.
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), std::free);
    return symbols ? Base::Join("\n", std::span(symbols.get(), count)) : std::string();
}

}  // namespace Korvane::Core::Util
