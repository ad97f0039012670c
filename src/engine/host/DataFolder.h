#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The folder for everything the application stores, kept from other processes for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws, with a message for the player, when it cannot or the folder is in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The application's folder among the user's data, by the XDG rules.
    static std::filesystem::path DefaultFor(std::string_view applicationName);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lockFile = -1;
};

}  // namespace Engine
