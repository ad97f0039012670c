/*
 * Derives the overlay's state from the list of causers and two flags. The first BeginLoading gives
 * LoadingInitiating, the overlay's LoadingInitiated gives Loading, the end of the last causer
 * gives Unloading, and Unloaded gives NotLoading and runs the queued post-actions.
 */
#include "game/model/app/LoadingData.h"

#include <algorithm>
#include <utility>

namespace Skerrow::Game::Models::Data {

LoadingState LoadingData::State() const {
    if (_loadingCausers.empty()) return _unloaded ? LoadingState::NotLoading : LoadingState::Unloading;
    return _loadingInitiated ? LoadingState::Loading : LoadingState::LoadingInitiating;
}

void LoadingData::BeginLoading(const void* source, Action action) {
    const LoadingState before = State();
    const auto known = std::ranges::find(_loadingCausers, source, &Causer::Source);
    if (known == _loadingCausers.end()) {
        _loadingCausers.push_back({source, action});
    } else {
        known->OnCovered = action;
    }

    // An overlay that covers inside the event runs the action itself, through LoadingInitiated.
    const LoadingState after = State();
    if (after != before) OnLoadingStateChange.Raise(after);
    if (action && after == LoadingState::Loading) action();
}

void LoadingData::EndLoading(const void* source, Action postAction) {
    if (postAction) _endLoadingQueue.push_back(std::move(postAction));
    const auto removed =
        std::erase_if(_loadingCausers, [source](const Causer& causer) { return causer.Source == source; });
    // While another causer remains the overlay stays, and the post-action waits with it.
    if (removed == 0 || !_loadingCausers.empty()) return;
    _loadingInitiated = false;
    _unloaded = false;
    OnLoadingStateChange.Raise(LoadingState::Unloading);
}

void LoadingData::LoadingInitiated() {
    if (State() != LoadingState::LoadingInitiating) return;
    // A causer that arrives from here on runs its action at once, so it must not be in this list.
    const std::vector<Causer> waiting = _loadingCausers;
    _loadingInitiated = true;
    OnLoadingStateChange.Raise(LoadingState::Loading);
    for (const Causer& causer : waiting) {
        if (causer.OnCovered) causer.OnCovered();
    }
}

void LoadingData::Unloaded() {
    // If a causer arrived during the fade-out, the state is LoadingInitiating again and the
    // post-actions wait for the next one.
    if (State() != LoadingState::Unloading) return;
    _unloaded = true;
    OnLoadingStateChange.Raise(LoadingState::NotLoading);
    // The queue is emptied first, so an action that calls EndLoading adds to a new queue, not to
    // the one being walked.
    for (const Action& action : std::exchange(_endLoadingQueue, {})) action();
}

}  // namespace Skerrow::Game::Models::Data
