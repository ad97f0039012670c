#include "core/json/JsonCoroutine.h"

#include "base/Clock.h"

namespace Korvane::Core::JsonUtil::JsonCoroutine {

StepSequence Serializer::Serialize() {
    constexpr auto SliceLength = Base::TimeSpan::FromMilliseconds(5);
    StepSequence steps = _start();
    Base::TimeSpan deadline = Base::Clock::Steady() + SliceLength;
    while (steps.MoveNext()) {
        if (!steps.Current() && Base::Clock::Steady() <= deadline) continue;
        co_yield steps.Current();
        deadline = Base::Clock::Steady() + SliceLength;
    }
    co_yield nullptr;
}

}  // namespace Korvane::Core::JsonUtil::JsonCoroutine
