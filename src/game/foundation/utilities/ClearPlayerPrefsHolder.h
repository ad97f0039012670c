#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Component.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers {

/// Gives a button of a test build the means to wipe every preference.
class ClearPlayerPrefsHolder : public Engine::Component {
public:
    void ClearPlayerPrefs() { Engine::Host::Current().Preferences().DeleteAll(); }
};

}  // namespace Skerrow::Helpers
