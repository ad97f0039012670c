#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Integers, floats and texts by key, kept between runs. It saves itself, and any thread may use it.
class Preferences {
public:
    /// Far above what the game stores; a longer file counts as damaged.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    /// A damaged file, or anything but a regular file in its place, is renamed, and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    /// A key that is missing, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes any changes now. A failure is logged, gives false and leaves them for the next try.
    bool Save();

    /// Called each frame with the real time, so that a change is on disk within a second.
    void SaveIfDue(double now);

private:
    using Entry = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Entry value);
    void Load();
    void SetDamagedFileAside(std::string_view reason);

    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, Entry, std::less<>> _entries;
    bool _changed = false;
    bool _mayWrite = true;
    std::optional<double> _saveTime;
};

}  // namespace Engine
