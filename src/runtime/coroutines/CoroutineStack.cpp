#include "runtime/coroutines/CoroutineStack.h"

#include "runtime/coroutines/CustomCoroutine.h"

namespace Korvane::Core::CustomCoroutines {

CoroutineStack::CoroutineStack(const CustomCoroutine& coroutine) {
    const CustomCoroutine* innermost = &coroutine;
    for (; innermost->Child(); innermost = innermost->Child().get()) ++_markedFrame;
    for (const CustomCoroutine* frame = innermost; frame; frame = frame->Parent().get()) {
        _frames.push_back(frame->ToString());
    }
}

std::string CoroutineStack::ToString() const {
    std::string text = "Coroutine stack trace:\n";
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        if (i == _markedFrame) text += " **";
        text += "\t" + _frames[i] + "\n";
    }
    return text;
}

CoroutineTimeoutException::CoroutineTimeoutException(CustomCoroutine& coroutine)
    : TimeoutException("Coroutine has timed out: " + coroutine.ToString()),
      TimedOutCoroutine(coroutine.weak_from_this()) {}

}  // namespace Korvane::Core::CustomCoroutines
