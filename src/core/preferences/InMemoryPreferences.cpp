#include "core/preferences/InMemoryPreferences.h"

namespace Korvane::Core::Util {

void InMemoryPreferences::DeleteKey(std::string_view key) {
    _entries.erase(std::string(key));
    _isChanged = true;
}

void InMemoryPreferences::DeleteAll() {
    _entries.clear();
    _isChanged = true;
}

void InMemoryPreferences::Set(std::string_view key, Entry value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    _isChanged = true;
}

}  // namespace Korvane::Core::Util
