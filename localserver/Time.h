#pragma once

#include <chrono>

namespace LocalServer {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
using Instant = std::chrono::sys_time<Duration>;
using SteadyTime = std::chrono::nanoseconds;

/// The replaceable wall clock, for moments that outlast the process.
Instant Now();

/// The replaceable steady clock, for turns and other short waits.
SteadyTime Uptime();

}  // namespace LocalServer
