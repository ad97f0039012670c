/*
 * Connects a panel to the popup manager and to the ways of closing it. The ShowSelf calls hand the
 * popup to the manager, which decides when it is really shown; closing goes through Dismiss, whose
 * state change the manager hears. Initialize must come first, because the ShowSelf calls use the
 * manager unchecked.
 */
#include "ui/toolkit/popups/SkerrowPopup.h"

#include "ui/toolkit/input/OffClickDetector.h"

namespace Skerrow::Game::Views::UI::General {

void SkerrowPopup::Initialize(PopupManager& popupManager) {
    _popupManager = &popupManager;
    if (const auto* detector = Object().FindComponent<OffClickDetector>()) {
        // A popup that is still shrinking under a newer one does not own the presses on that one.
        Follow(detector->OnOffClick, [this] {
            if (State() == PopupState::Shown) Dismiss();
        });
    }
    Follow(OnStateChange, [this] { RefreshAdditionalObjectsState(); });
    // No state change has been heard yet, so this brings the objects added so far into line. One
    // added later keeps its own state until the next change.
    RefreshAdditionalObjectsState();
}

SkerrowPopup& SkerrowPopup::AddCloseButton(Engine::Button& button) {
    Follow(button.OnClick, [this] { Dismiss(); });
    return *this;
}

SkerrowPopup& SkerrowPopup::AddAdditionalObject(Engine::GameObject& object) {
    _additionalObjects.emplace_back(object);
    return *this;
}

void SkerrowPopup::ShowSelf() {
    if (IsClosed()) _popupManager->ShowPopupFirst(*this);
}

void SkerrowPopup::ShowSelf(int priority) {
    if (IsClosed()) _popupManager->ShowPopup(*this, priority);
}

void SkerrowPopup::ShowSelfLast() {
    if (IsClosed()) _popupManager->ShowPopupLast(*this);
}

bool SkerrowPopup::Back() {
    // A custom action takes precedence over the flag, and the key counts as answered even if the
    // panel stays open.
    if (_backAction) {
        _backAction();
        return true;
    }
    if (_useBackButton) Dismiss();
    return _useBackButton;
}

bool SkerrowPopup::IsClosed() {
    // The state alone is not enough: a popup waiting in a lower chain has not been shown yet and
    // may still be None, or Dismissed from its last use.
    return (State() == PopupState::None || State() == PopupState::Dismissed) && !_popupManager->Contains(*this);
}

void SkerrowPopup::RefreshAdditionalObjectsState() {
    for (const auto& object : _additionalObjects) object->SetActive(State() == PopupState::Shown);
}

}  // namespace Skerrow::Game::Views::UI::General
