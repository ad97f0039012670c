/*
 * Maps each supported type to one of the store's integer, float or text entries. The constructor
 * loads the entry into memory and writes it back; from then on reads come from memory, and each
 * assignment updates both. A change made to the store by other means is therefore not seen by an
 * existing property.
 */
#include "game/foundation/persistence/PrefProperty.h"

#include <concepts>
#include <utility>

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/host/Host.h"

namespace Skerrow::Helpers::Persistence {

namespace {

// The store knows integers, floats and texts. A boolean is stored as an integer; a long or a date as its text.

template <class T>
T Load(const std::string& key, T fallback) {
    const Engine::Preferences& store = Engine::Host::Current().Preferences();
    if constexpr (std::same_as<T, bool>) {
        // A true fallback is passed as 1, and any stored integer above zero reads as true.
        return store.GetInt(key, fallback) > 0;
    } else if constexpr (std::same_as<T, int>) {
        return store.GetInt(key, fallback);
    } else if constexpr (std::same_as<T, float>) {
        return store.GetFloat(key, fallback);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        // Kept as text because a value such as 5000000000 does not fit a 32-bit integer.
        return Base::ParseNumber<T>(store.GetString(key)).value_or(fallback);
    } else if constexpr (std::same_as<T, Base::DateTime>) {
        return Base::DateTime::Parse(store.GetString(key)).value_or(fallback);
    } else {
        return store.GetString(key, std::move(fallback));
    }
}

template <class T>
void Save(const std::string& key, const T& value) {
    Engine::Preferences& store = Engine::Host::Current().Preferences();
    if constexpr (std::same_as<T, bool> || std::same_as<T, int>) {
        store.SetInt(key, value);
    } else if constexpr (std::same_as<T, float>) {
        store.SetFloat(key, value);
    } else {
        store.SetString(key, Base::ToString(value));
    }
}

}  // namespace

template <class T>
PrefProperty<T>::PrefProperty(std::string key, T defaultValue)
    : _key(std::move(key)), _value(Load(_key, std::move(defaultValue))) {
    // Writes the fallback too, so the key exists from now on and a text that did not parse is
    // replaced.
    Save(_key, _value);
}

template <class T>
void PrefProperty<T>::SetValue(T value) {
    _value = std::move(value);
    Save(_key, _value);
}

template <class T>
std::string PrefProperty<T>::ToString() const {
    return Base::ToString(_value);
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here.
template class PrefProperty<std::string>;
template class PrefProperty<int>;
template class PrefProperty<float>;
template class PrefProperty<bool>;
template class PrefProperty<std::int64_t>;
template class PrefProperty<Base::DateTime>;

}  // namespace Skerrow::Helpers::Persistence
