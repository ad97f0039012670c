#pragma once

#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Clickables {

/// A component that answers a tap on the collider of its object.
class IClickable {
public:
    virtual ~IClickable() = default;

    virtual void Click() = 0;
};

}  // namespace Skerrow::Helpers::Clickables
