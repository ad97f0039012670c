#pragma once

#include <filesystem>

namespace Testing {

/// While this lives, every write of ours to a file under the folder fails for lack of space. One exists at a time.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();
};

}  // namespace Testing
