/*
 * Stores a popup's state, announces real changes of it, and holds back an action until a dismissed
 * popup's object goes inactive.
 */
#include "ui/toolkit/popups/Popup.h"

#include <utility>

namespace Tarnwick::Popups {

void Popup::SetPostDismissAction(std::function<void()> action) {
    _postDismiss = std::move(action);
}

void Popup::OnDisable() {
    if (_state != PopupState::Dismissed) return;
    // Emptied before the call, so the action may itself set a new one.
    if (const auto action = std::exchange(_postDismiss, nullptr)) action();
}

void Popup::SetState(PopupState state) {
    if (std::exchange(_state, state) == state) return;
    OnStateChange.Raise(state);
}

}  // namespace Tarnwick::Popups
