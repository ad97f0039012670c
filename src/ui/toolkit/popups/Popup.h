#pragma once

#include <functional>

#include "base/Enum.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/Namespaces.h"

namespace Tarnwick::Popups {

/// A hidden popup waits under another one; a dismissed one is closed.
NAMED_ENUM(PopupState, None, Shown, Hidden, Dismissed);

/// The state of a panel that opens over a screen. Display behaviours on the same object make the state seen.
class Popup : public Engine::Component {
public:
    PopupState State() const { return _state; }

    virtual void Show() { SetState(PopupState::Shown); }
    virtual void Hide() { SetState(PopupState::Hidden); }
    virtual void Dismiss() { SetState(PopupState::Dismissed); }

    /// Whether it answered the back key.
    virtual bool Back() { return false; }

    /// Runs once, when the object next becomes inactive while the popup is dismissed.
    void SetPostDismissAction(std::function<void()> action);

    Base::Event<PopupState> OnStateChange;

    /// How many instances a preloading pool keeps ready.
    int PooledAmount = 1;

protected:
    void OnDisable() override;

private:
    void SetState(PopupState state);

    PopupState _state = PopupState::None;
    std::function<void()> _postDismiss;
};

}  // namespace Tarnwick::Popups
