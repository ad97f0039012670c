#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// Facts about the machine, none of which identifies it or its user.
struct Device {
    /// Reads the facts. The install id is made at random on the first run and kept in the data folder.
    static Device Describe(const std::filesystem::path& dataFolder);

    /// What this process holds, and what the system has left, at this moment.
    static double UsedMemoryMB();
    static double AvailableMemoryMB();

    std::string InstallId;
    std::string OperatingSystem;
    std::string Model;
    std::string Locale;    ///< Such as "en-US"; empty when none is set.
    std::string TimeZone;  ///< Such as "Europe/Oslo"; empty when unknown.
    int MemoryMB = 0;
};

}  // namespace Engine
