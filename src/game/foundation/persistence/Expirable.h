#pragma once

#include <optional>
#include <string>

#include "game/foundation/persistence/PrefProperty.h"

namespace Skerrow::Helpers::Expirables {

/// A persisted value that is valid until a time on the local clock, stored under its key plus "Expiration".
template <class T>
class Expirable {
public:
    explicit Expirable(const std::string& key);

    bool Valid() const;
    /// Zero or the empty text when it is not valid.
    T Value() const { return TryGet().value_or(T()); }
    std::optional<T> TryGet() const;

    void Set(T value, Base::TimeSpan timeUntilExpiration);
    /// Keeps the expiry.
    void Set(T value);
    void Invalidate();

private:
    // The expiry is made first: it has to see whether the value's key existed before.
    PrefDate _expirationDate;
    PrefProperty<T> _value;
};

using ExpirableInt = Expirable<int>;
using ExpirableString = Expirable<std::string>;

}  // namespace Skerrow::Helpers::Expirables
