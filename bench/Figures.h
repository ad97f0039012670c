#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The smallest of the values that this share of them does not exceed.
inline double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

inline double Median(const std::vector<double>& values) {
    return Percentile(values, 0.5);
}

/// One of the kernel's accounts of this process: "VmRSS:" is what is resident now, "VmHWM:" the most that ever was.
inline double MemoryMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The kernel does not report " + std::string(field));
}

/// Prints the line that scripts/bench reads.
inline void Report(std::string_view name, double value) {
    std::cout << name << ' ' << value << '\n' << std::flush;
}

}  // namespace Bench
