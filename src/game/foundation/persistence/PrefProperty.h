#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::Persistence {

/// A value that survives a restart.
template <class T>
class IPersistedProperty {
public:
    virtual ~IPersistedProperty() = default;

    virtual const T& Value() const = 0;
    virtual void SetValue(T value) = 0;
};

/// One typed entry of the host's preferences. It is read once, and written at construction and at every assignment.
template <class T>
class PrefProperty final : public IPersistedProperty<T> {
public:
    /// The default also stands in for a stored text that does not parse.
    explicit PrefProperty(std::string key, T defaultValue = T());

    const T& Value() const override { return _value; }
    void SetValue(T value) override;

    std::string ToString() const;

private:
    std::string _key;
    T _value;
};

using PrefString = PrefProperty<std::string>;
using PrefInt = PrefProperty<int>;
using PrefFloat = PrefProperty<float>;
using PrefBool = PrefProperty<bool>;
using PrefLong = PrefProperty<std::int64_t>;
/// Only whole seconds are stored.
using PrefDate = PrefProperty<Base::DateTime>;

}  // namespace Skerrow::Helpers::Persistence
