#include "platform/StandIn.h"

#include "engine/scene/Routine.h"

namespace Platform {

namespace {

// Taken by value, so that the coroutine's frame holds the callback across the wait.
Engine::Routine OnNextFrame(std::function<void()> answer) {
    co_await Engine::NextFrame();
    answer();
}

}  // namespace

void StandIn::Later(std::function<void()> answer) {
    OnNextFrame(std::move(answer)).Start(*this);
}

}  // namespace Platform
