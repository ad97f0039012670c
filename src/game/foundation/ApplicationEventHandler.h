#pragma once

#include "base/Event.h"
#include "base/Owner.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::SceneUtilities {

/// The application's life cycle and the back key as plain events, for classes that the container makes.
class ApplicationEventHandler : private Base::Owner {
public:
    /// Listens to the current host.
    ApplicationEventHandler();

    Base::Event<bool> ApplicationFocus;
    Base::Event<bool> ApplicationPause;
    Base::Event<> ApplicationQuit;
    Base::Event<> AndroidBack;
};

}  // namespace Skerrow::Helpers::SceneUtilities
