#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/toolkit/popups/Popup.h"
#include "ui/toolkit/popups/PopupManager.h"

namespace Skerrow::Game::Views::UI::General {

/// The popup of every panel in the game. An `OffClickDetector` on the same object closes it too.
class SkerrowPopup : public Popup {
public:
    explicit SkerrowPopup(bool useBackButton = true) : _useBackButton(useBackButton) {}

    void Initialize(PopupManager& popupManager);

    SkerrowPopup& AddCloseButton(Engine::Button& button);
    /// The object is active only while the popup is shown.
    SkerrowPopup& AddAdditionalObject(Engine::GameObject& object);

    // These do nothing while it is open or waiting its turn.
    /// At once, over all others.
    void ShowSelf();
    void ShowSelf(int priority);
    /// After all others.
    void ShowSelfLast();

    /// For a panel that decides for itself whether the back key closes it.
    void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }
    bool Back() override;

private:
    bool IsClosed();
    void RefreshAdditionalObjectsState();

    bool _useBackButton;
    std::function<void()> _backAction;
    std::vector<Engine::Handle<Engine::GameObject>> _additionalObjects;
    PopupManager* _popupManager = nullptr;
};

}  // namespace Skerrow::Game::Views::UI::General
