#pragma once

#include <utility>

namespace Korvane::Core::Util {

/// A box that remembers whether it was ever assigned.
template <class T>
class Ref {
public:
    const T& Value() const { return _value; }
    bool IsSet() const { return _isSet; }

    void SetValue(T value) {
        _value = std::move(value);
        _isSet = true;
    }

private:
    T _value{};
    bool _isSet = false;
};

}  // namespace Korvane::Core::Util
