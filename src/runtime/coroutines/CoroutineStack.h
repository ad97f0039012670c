#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/Exception.h"

namespace Korvane::Core::CustomCoroutines {

class CustomCoroutine;

/// The chain of routines around one of them, as it stood at one moment.
class CoroutineStack {
public:
    CoroutineStack() = default;
    explicit CoroutineStack(const CustomCoroutine& coroutine);

    /// The routines' names, from the innermost to the root.
    const std::vector<std::string>& Frames() const { return _frames; }

    std::string ToString() const;

private:
    std::vector<std::string> _frames;
    std::size_t _markedFrame = 0;
};

/// Ends a routine whose time is up.
struct CoroutineTimeoutException : Base::TimeoutException {
    explicit CoroutineTimeoutException(CustomCoroutine& coroutine);

    std::weak_ptr<CustomCoroutine> TimedOutCoroutine;
};

/// An error that has reached a root routine without being handled.
struct UnhandledCoroutineExceptionEventArgs {
    std::exception_ptr Exception;
    CoroutineStack Stack;
};

}  // namespace Korvane::Core::CustomCoroutines
