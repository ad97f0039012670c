#include "core/preferences/EnginePreferences.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "core/results/Preconditions.h"
#include "engine/host/Host.h"

namespace Korvane::Core::EngineUtil {
namespace {

bool IsValid(std::string_view key) {
    return ErrorHandling::Preconditions::NotNullOrEmpty(key);
}

}  // namespace

EnginePreferences::EnginePreferences() : EnginePreferences(Engine::Host::Current().Preferences()) {}

int EnginePreferences::GetInt(std::string_view key, int defaultVal) const {
    return IsValid(key) ? _store.GetInt(key, defaultVal) : defaultVal;
}

std::int64_t EnginePreferences::GetLong(std::string_view key, std::int64_t defaultVal) const {
    return Base::ParseNumber<std::int64_t>(GetString(key)).value_or(defaultVal);
}

float EnginePreferences::GetFloat(std::string_view key, float defaultVal) const {
    return IsValid(key) ? _store.GetFloat(key, defaultVal) : defaultVal;
}

double EnginePreferences::GetDouble(std::string_view key, double defaultVal) const {
    return Base::ParseNumber<double>(GetString(key)).value_or(defaultVal);
}

std::string EnginePreferences::GetString(std::string_view key, std::string defaultVal) const {
    return IsValid(key) ? _store.GetString(key, defaultVal) : defaultVal;
}

void EnginePreferences::SetInt(std::string_view key, int value) {
    if (BeginChange(key)) _store.SetInt(key, value);
}

void EnginePreferences::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, Base::ToString(value));
}

void EnginePreferences::SetFloat(std::string_view key, float value) {
    if (BeginChange(key)) _store.SetFloat(key, value);
}

void EnginePreferences::SetDouble(std::string_view key, double value) {
    SetString(key, Base::ToString(value, "R"));
}

void EnginePreferences::SetString(std::string_view key, std::string value) {
    if (BeginChange(key)) _store.SetString(key, std::move(value));
}

bool EnginePreferences::HasKey(std::string_view key) const {
    return IsValid(key) && _store.HasKey(key);
}

void EnginePreferences::DeleteKey(std::string_view key) {
    if (BeginChange(key)) _store.DeleteKey(key);
}

void EnginePreferences::DeleteAll() {
    _store.DeleteAll();
    _isChanged = true;
}

void EnginePreferences::Save() {
    if (_store.Save()) _isChanged = false;
}

bool EnginePreferences::BeginChange(std::string_view key) {
    if (!IsValid(key)) return false;
    _isChanged = true;
    return true;
}

}  // namespace Korvane::Core::EngineUtil
