#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

#include "core/preferences/PreferencesBase.h"

namespace Korvane::Core::Util {

/// A store that forgets everything when it goes. A key holds one value, which only its own type reads.
class InMemoryPreferences : public PreferencesBase {
public:
    int GetInt(std::string_view key, int defaultVal = 0) const override { return Get(key, defaultVal); }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultVal = 0) const override {
        return Get(key, defaultVal);
    }
    float GetFloat(std::string_view key, float defaultVal = 0) const override { return Get(key, defaultVal); }
    double GetDouble(std::string_view key, double defaultVal = 0) const override { return Get(key, defaultVal); }
    bool GetBool(std::string_view key, bool defaultVal) const override { return Get(key, defaultVal); }
    std::string GetString(std::string_view key, std::string defaultVal = {}) const override {
        return Get(key, defaultVal);
    }

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetLong(std::string_view key, std::int64_t value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetDouble(std::string_view key, double value) override { Set(key, value); }
    void SetBool(std::string_view key, bool value) override { Set(key, value); }
    void SetString(std::string_view key, std::string value) override { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const override { return _entries.contains(key); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool IsChanged() const override { return _isChanged; }
    void Save() override { _isChanged = false; }

private:
    using Entry = std::variant<int, std::int64_t, float, double, bool, std::string>;

    template <class T>
    T Get(std::string_view key, const T& defaultVal) const {
        const auto found = _entries.find(key);
        const T* value = found == _entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultVal;
    }
    void Set(std::string_view key, Entry value);

    std::map<std::string, Entry, std::less<>> _entries;
    bool _isChanged = false;
};

}  // namespace Korvane::Core::Util
