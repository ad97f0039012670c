/*
 * Joins two stored entries, a value and its expiry, and gives out the value only while the local
 * clock is before the expiry.
 */
#include "game/foundation/persistence/Expirable.h"

#include <utility>

#include "base/Clock.h"
#include "engine/host/Host.h"

namespace Skerrow::Helpers::Expirables {

namespace {

/// An expiry that was left behind by a deleted value must not make the empty value valid.
PrefDate LoadExpiry(const std::string& valueKey) {
    const std::string key = valueKey + "Expiration";
    Engine::Preferences& store = Engine::Host::Current().Preferences();
    // PrefProperty writes its key as soon as it is built, so this test tells something only before
    // the value's own property exists.
    if (!store.HasKey(valueKey)) store.DeleteKey(key);
    return PrefDate(key, Base::DateTime::Min());
}

}  // namespace

template <class T>
Expirable<T>::Expirable(const std::string& key) : _expirationDate(LoadExpiry(key)), _value(key) {}

template <class T>
bool Expirable<T>::Valid() const {
    // The expiry itself is already too late: a value set at 12:00:00 for ten seconds is invalid at
    // 12:00:10.
    return Base::Clock::Now() < _expirationDate.Value();
}

template <class T>
std::optional<T> Expirable<T>::TryGet() const {
    if (!Valid()) return std::nullopt;
    return _value.Value();
}

template <class T>
void Expirable<T>::Set(T value, Base::TimeSpan timeUntilExpiration) {
    Set(std::move(value));
    _expirationDate.SetValue(Base::Clock::Now() + timeUntilExpiration);
}

template <class T>
void Expirable<T>::Set(T value) {
    _value.SetValue(std::move(value));
}

template <class T>
void Expirable<T>::Invalidate() {
    // This overload leaves the expiry alone, so the next line has to end the validity.
    Set(T());
    _expirationDate.SetValue(Base::DateTime::Min());
}

template class Expirable<int>;
template class Expirable<std::string>;

}  // namespace Skerrow::Helpers::Expirables
