#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace Testing {

/// Something in a file's place that a reader limited to `maxBytes` must set aside without waiting or reading it.
struct OddFile {
    const char* Name;
    void (*Make)(const std::filesystem::path& path, std::size_t maxBytes);
};

/// A pipe, a link to an endless device, a file one byte too long and a directory.
std::span<const OddFile> OddFiles();

}  // namespace Testing
