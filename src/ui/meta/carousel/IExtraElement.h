#pragma once

#include "ui/meta/themes/IThemeData.h"
#include "ui/toolkit/layout/ScrollSnap.h"

namespace Skerrow::Game::Views {

/// An element of the carousel that is not an island.
class IExtraElement : public IScrollSnapElement {
public:
    /// What the main screen wears while this element is shown.
    virtual const IThemeData& Theme() const = 0;
};

}  // namespace Skerrow::Game::Views
