#pragma once

#include "core/preferences/IPreferences.h"

namespace Korvane::Core::Util {

/// A store that also takes doubles and booleans, which it keeps as floats and integers unless it knows better.
class PreferencesBase : public IPreferences {
public:
    /// Whether anything has changed since the last save.
    virtual bool IsChanged() const = 0;

    virtual double GetDouble(std::string_view key, double defaultVal = 0) const {
        return GetFloat(key, static_cast<float>(defaultVal));
    }
    virtual void SetDouble(std::string_view key, double value) { SetFloat(key, static_cast<float>(value)); }

    virtual bool GetBool(std::string_view key, bool defaultVal) const { return GetInt(key, defaultVal ? 1 : 0) != 0; }
    virtual void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
};

}  // namespace Korvane::Core::Util
