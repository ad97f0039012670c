/*
 * Takes a name from the player, checks it while it is typed, and sends it for confirmation. Typing
 * runs through Validate, which keeps the field and the form alike; the button and the Return keys
 * both end in Confirm. The controls are locked while a request is out, and a failed answer unlocks
 * them. Success closes the popup and sets NicknameAsked, after which Show does nothing.
 */
#include "ui/meta/settings/MainScreenNicknameSetterView.h"

#include "base/Text.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Views {

MainScreenNicknameSetterView::MainScreenNicknameSetterView(Look look) : _look(std::move(look)) {
    // Both bounds are inclusive, and the anchors make the pattern cover the whole name.
    _form[NicknameParameter::Nickname].Regex =
        Base::Regex("^.{" + std::to_string(ShortestNickname) + "," + std::to_string(LongestNickname) + "}$");
}

void MainScreenNicknameSetterView::Initialize(MyUserData& userData, Engine::SignalBus& signalBus) {
    _userData = &userData;
    _signalBus = &signalBus;

    Follow(_look.NicknameField->OnValueChanged, [this] { Validate(); });
    Follow(_look.ConfirmButton->OnClick, [this] { Confirm(); });
    Follow(_look.FocusButton->OnClick, [this] { _look.NicknameField->Select(); });
    Follow(_look.Popup->OnStateChange, [this](PopupState state) {
        // Selected once the popup reports Shown, and not in Show, when it may still be opening.
        if (state == PopupState::Shown) _look.NicknameField->Select();
    });
}

void MainScreenNicknameSetterView::Show() {
    if (_userData->NicknameAsked.Value()) return;

    // Set as a literal, so that signs in a player's name are not read as markup.
    _look.NicknameField->Placeholder().SetLiteral(_userData->Name());
    SetEditable(true);
    _look.Popup->ShowSelf();
}

void MainScreenNicknameSetterView::OnNicknameChangeConfirm(const NicknameChangeResponseSignal& signal) {
    if (!signal.Success) return SetEditable(true);

    _look.Popup->Dismiss();
    _userData->NicknameAsked.SetValue(true);
}

void MainScreenNicknameSetterView::OnUpdate() {
    using Engine::Input;
    if (Input::KeyUp(Engine::Key::Return) || Input::KeyUp(Engine::Key::KeypadEnter)) Confirm();
}

void MainScreenNicknameSetterView::Validate() {
    const std::string nickname = Base::ToUpper(_look.NicknameField->Content());
    // Written back without an event, or OnValueChanged would call Validate again from within
    // itself. Typing sea fox thus shows and stores SEA FOX.
    _look.NicknameField->SetTextSilently(nickname);
    _form[NicknameParameter::Nickname].Value = nickname;
    _look.ConfirmButton->SetInteractable(_form.AllValid());
}

void MainScreenNicknameSetterView::Confirm() {
    // The Return key does no more than the button would.
    if (_look.Popup->State() != PopupState::Shown || !_look.ConfirmButton->IsInteractable()) return;

    // Locked before the signal goes out, so that a failure answered during Fire can unlock it
    // again. A second Return then finds the button off.
    SetEditable(false);
    _signalBus->Fire(NicknameChangeRequestSignal{_form.ValueOf(NicknameParameter::Nickname)});
}

void MainScreenNicknameSetterView::SetEditable(bool editable) {
    _look.NicknameField->SetInteractable(editable);
    _look.FocusButton->SetInteractable(editable);
    // Unlocking alone does not enable the button; the name in the form must be valid too.
    _look.ConfirmButton->SetInteractable(editable && _form.AllValid());
}

}  // namespace Skerrow::Game::Views
