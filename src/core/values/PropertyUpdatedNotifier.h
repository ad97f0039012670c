#pragma once

#include <type_traits>
#include <utility>

#include "base/Event.h"

namespace Korvane::Core::Util {

/// Names the property that changed.
template <class TProp>
struct PropertyUpdatedEventArgs {
    TProp Property;
};

/// Raises an event when a property takes a new value.
template <class TProp>
class PropertyUpdatedNotifier {
public:
    void NotifyPropertyUpdated(TProp property) { PropertyUpdated.Raise({std::move(property)}); }

    /// Stores and announces the value, unless it is the current one.
    template <class TType>
    bool TryNotifyPropertyUpdated(TType& current, std::type_identity_t<TType> value, TProp property) {
        if (current == value) return false;
        current = std::move(value);
        NotifyPropertyUpdated(std::move(property));
        return true;
    }

    Base::Event<const PropertyUpdatedEventArgs<TProp>&> PropertyUpdated;
};

}  // namespace Korvane::Core::Util
