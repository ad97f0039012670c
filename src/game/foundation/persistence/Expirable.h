#pragma once

#include <optional>
#include <string>

#include "game/foundation/persistence/PrefProperty.h"

namespace Skerrow::Helpers::Expirables {

/// A value that is valid only until some time.
template <class T>
class IExpirable {
public:
    virtual ~IExpirable() = default;

    virtual bool Valid() const = 0;
    virtual std::optional<T> TryGet() const = 0;
    /// Zero or the empty text when it is not valid.
    T Value() const { return TryGet().value_or(T()); }

    virtual void Set(T value, Base::TimeSpan timeUntilExpiration) = 0;
    /// Keeps the expiry.
    virtual void Set(T value) = 0;
    virtual void Invalidate() = 0;
};

/// A persisted value whose expiry, a time on the local clock, is stored under its key plus "Expiration".
template <class T>
class Expirable final : public IExpirable<T> {
public:
    explicit Expirable(const std::string& key);

    bool Valid() const override;
    std::optional<T> TryGet() const override;

    void Set(T value, Base::TimeSpan timeUntilExpiration) override;
    void Set(T value) override;
    void Invalidate() override;

private:
    // The expiry is made first: it has to see whether the value's key existed before.
    PrefDate _expirationDate;
    PrefProperty<T> _value;
};

using ExpirableInt = Expirable<int>;
using ExpirableString = Expirable<std::string>;

}  // namespace Skerrow::Helpers::Expirables
