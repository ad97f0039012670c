/*
 * Lets the player enter a name, and closes itself only when a request for it succeeds. Initialize
 * must run before Show, which reads the user data.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/foundation/forms/Form.h"
#include "game/model/app/FormParameters.h"
#include "game/model/signals/AccountSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

/// The popup in which the player chooses a name, once.
class MainScreenNicknameSetterView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<Engine::InputField> NicknameField;
        Engine::Handle<Engine::Button> ConfirmButton;
        Engine::Handle<Engine::Button> FocusButton;
    };

    explicit MainScreenNicknameSetterView(Look look);
    void Initialize(MyUserData& userData, Engine::SignalBus& signalBus);

    void Show();
    void OnNicknameChangeConfirm(const NicknameChangeResponseSignal& signal);

private:
    // May run while the popup is closed, so Confirm checks the popup's state itself.
    void OnUpdate() override;

    // Also turns the name into capitals, and so writes to the field it reads.
    void Validate();
    void Confirm();
    void SetEditable(bool editable);

    Look _look;
    // Holds the name that Validate stored last; Confirm sends this and not the field's text.
    Form<NicknameParameter> _form;
    MyUserData* _userData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

}  // namespace Skerrow::Game::Views
