/*
 * Turns changes of the loading state into the Show and Hide of a derived screen, which reports
 * back through InitiateLoading and Unload.
 */
#include "ui/table/loading/LoadingView.h"

#include <utility>

#include "game/model/app/LoadingData.h"

namespace Skerrow::Game::Views::Screens {

void LoadingView::Initialize(LoadingData& loadingData) {
    _loadingData = &loadingData;
    Follow(loadingData.OnLoadingStateChange, [this](LoadingState state) { OnLoadingStateChange(state); });
}

void LoadingView::SetDisabled(bool disabled) {
    // The exchange stores the new value and yields the old one, so only a change from disabled to
    // enabled gets past this line.
    if (std::exchange(_disabled, disabled) == disabled || disabled) return;
    const LoadingState state = _loadingData->State();
    if (state == LoadingState::Loading || state == LoadingState::LoadingInitiating) Show();
}

void LoadingView::InitiateLoading() {
    _loadingData->LoadingInitiated();
}

void LoadingView::Unload() {
    _loadingData->Unloaded();
}

void LoadingView::OnLoadingStateChange(LoadingState state) {
    if (_disabled) return;
    if (state == LoadingState::LoadingInitiating) Show();
    if (state == LoadingState::Unloading) Hide();
}

}  // namespace Skerrow::Game::Views::Screens
