/*
 * Keeps the privacy choice in the preferences and maps experiment variants onto it. Every change
 * goes through SetState, which stores the value before it raises the event.
 */
#include "game/model/app/CCPAData.h"

#include <utility>

#include "game/model/app/GamePrefsManager.h"

namespace Skerrow::Game::Models::Data {

namespace {

constexpr std::pair<std::string_view, CCPAState> StatesByVariant[] = {
    {"OptedIn", CCPAState::OptedIn},  {"InCaNoStatus", CCPAState::OptedIn}, {"OptedOut", CCPAState::OptedOut},
    {"control", CCPAState::DontShow}, {"holdout", CCPAState::DontShow},
};

}  // namespace

CCPAData::CCPAData(IPrefsManager& prefsManager) : _state(prefsManager.GetPrefKey(SkerrowGamePref::CCPAState)) {}

void CCPAData::SetState(CCPAState state) {
    if (state == State()) return;
    // Stored as the enumerator's number, so reordering CCPAState would change the meaning of saved
    // values.
    _state.SetValue(static_cast<int>(state));
    StateChange.Raise(state);
}

void CCPAData::SetStateViaVaroExperimentVariant(std::string_view variant) {
    for (const auto& [name, state] : StatesByVariant) {
        // The match is exact, including case: "control" sets DontShow, "Control" sets nothing.
        if (name == variant) SetState(state);
    }
}

}  // namespace Skerrow::Game::Models::Data
