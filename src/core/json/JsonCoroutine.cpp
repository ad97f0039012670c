#include "core/json/JsonCoroutine.h"

#include "base/Clock.h"

namespace Korvane::Core::JsonUtil::JsonCoroutine {

StepSequence Serializer::Serialize() {
    constexpr auto SliceLength = Base::TimeSpan::FromMilliseconds(5);
    StepSequence steps = _start();
    Base::DateTime deadline = Base::Clock::UtcNow() + SliceLength;
    while (steps.MoveNext()) {
        if (!steps.Current() && Base::Clock::UtcNow() <= deadline) continue;
        co_yield steps.Current();
        deadline = Base::Clock::UtcNow() + SliceLength;
    }
    co_yield nullptr;
}

}  // namespace Korvane::Core::JsonUtil::JsonCoroutine
