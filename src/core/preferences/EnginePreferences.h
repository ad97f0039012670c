#pragma once

#include <atomic>

#include "core/preferences/PreferencesBase.h"

namespace Engine {
class Preferences;
}

namespace Korvane::Core::EngineUtil {

/// The engine's store, which keeps longs and doubles as invariant text. An empty key fails a precondition.
class EnginePreferences final : public Util::PreferencesBase {
public:
    /// Over the store of the current host.
    EnginePreferences();
    explicit EnginePreferences(Engine::Preferences& store) : _store(store) {}

    int GetInt(std::string_view key, int defaultVal = 0) const override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultVal = 0) const override;
    float GetFloat(std::string_view key, float defaultVal = 0) const override;
    double GetDouble(std::string_view key, double defaultVal = 0) const override;
    std::string GetString(std::string_view key, std::string defaultVal = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetLong(std::string_view key, std::int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetDouble(std::string_view key, double value) override;
    void SetString(std::string_view key, std::string value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    /// Stays true when saving fails.
    bool IsChanged() const override { return _isChanged; }
    void Save() override;

private:
    /// Checks the key, and notes the change that is about to be made under it.
    bool BeginChange(std::string_view key);

    Engine::Preferences& _store;
    std::atomic<bool> _isChanged = false;
};

}  // namespace Korvane::Core::EngineUtil
