#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/app/AppStates.h"

namespace Skerrow::Game::Models::Data {

/// Whether the player has opted out of the sale of personal data.
class CCPAData {
public:
    explicit CCPAData(IPrefsManager& prefsManager);

    Base::Event<CCPAState> StateChange;
    /// The privacy site, from the login data.
    std::string Url;

    CCPAState State() const { return static_cast<CCPAState>(_state.Value()); }
    void SetState(CCPAState state);

    /// An unknown variant changes nothing.
    void SetStateViaVaroExperimentVariant(std::string_view variant);

private:
    PrefInt _state;
};

}  // namespace Skerrow::Game::Models::Data
