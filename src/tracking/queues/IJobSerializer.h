#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/results/Preconditions.h"

namespace Korvane::Kdk::Services::Common {

/// A job as one line of text, "data,additional", and back. It is used from several threads.
template <class TJob>
class IJobSerializer {
public:
    virtual ~IJobSerializer() = default;

    /// The line holds no line break.
    virtual std::string Serialize(const TJob& job) const = 0;

    /// Is given the texts before and after the last comma of a line. It may throw.
    virtual std::optional<TJob> Deserialize(std::string_view data, std::string_view additional) const = 0;

    /// Null for a job that is missing or cannot be serialized.
    std::shared_ptr<const std::string> WriteLine(const TJob& job) const {
        if constexpr (requires { job.get() == nullptr; }) {
            if (!Core::ErrorHandling::Preconditions::NotNull(job, "job")) return nullptr;
        }
        try {
            return std::make_shared<const std::string>(Serialize(job));
        } catch (...) {
            return nullptr;
        }
    }

    /// None for a line that cannot be read, whatever the reason.
    std::optional<TJob> ReadLine(std::string_view line) const {
        const std::size_t comma = line.rfind(',');
        if (comma == std::string_view::npos) return std::nullopt;
        try {
            return Deserialize(line.substr(0, comma), line.substr(comma + 1));
        } catch (...) {
            return std::nullopt;
        }
    }
};

}  // namespace Korvane::Kdk::Services::Common
