#pragma once

#include "runtime/threading/ThreadDispatcherBase.h"

namespace Korvane::Core::Util {

/// The fallback where there is no engine: it runs every action at once, on the calling thread.
class ImmediateThreadDispatcher final : public ThreadDispatcherBase {
public:
    ImmediateThreadDispatcher() : ThreadDispatcherBase(std::make_shared<Sink>()) {}

private:
    class Sink final : public ActionSink {
        void Post(Action action) override { RunSafely(action); }
    };
};

}  // namespace Korvane::Core::Util
