#pragma once

#include <functional>
#include <type_traits>

#include "base/Cancellation.h"
#include "base/Task.h"

namespace asio {
class io_context;
}

/// The program's background threads, started on first use.
namespace Base::ThreadPool {

/// What `work` throws is dropped.
void Post(std::function<void()> work);

template <class Work>
auto Run(Work work) {
    TaskCompletionSource<std::invoke_result_t<Work&>> source;
    Post([source, work = std::move(work)]() mutable { source.TrySetFrom(work); });
    return source.GetTask();
}

/// Succeeds on a pool thread once `Clock::Steady` has moved on by `delay`, unless it is canceled first.
Task<> Delay(TimeSpan delay, const CancellationToken& token = {});

/// Ends the delays that are due. A replaced clock calls this when it is moved.
void CheckDelays();

/// Blocks until all posted work, and all that it posts, is done. Sockets and delays still waiting do not count.
void WaitUntilIdle();

/// For sockets, whose completions then run on the pool.
asio::io_context& Context();

/// Finishes the posted work and joins the threads; whatever is posted later never runs.
/// `main` calls it before returning, so that no work meets a destroyed static.
void Stop();

}  // namespace Base::ThreadPool
