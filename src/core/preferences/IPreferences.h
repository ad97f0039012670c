#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvane::Core::Util {

/// Typed settings by key. A key that is missing, or holds something else, gives the default.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual int GetInt(std::string_view key, int defaultVal = 0) const = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultVal = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultVal = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string defaultVal = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

}  // namespace Korvane::Core::Util
