/*
 * Takes the new player's name and starts the connection once it is confirmed.
 */
#include "ui/table/startup/InitialScreenView.h"

#include "base/Text.h"
#include "engine/di/SignalBus.h"
#include "game/model/app/FormParameters.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Views::Screens {

InitialScreenView::InitialScreenView(Engine::Handle<Engine::InputField> inputField,
                                     Engine::Handle<Engine::Button> confirmButton)
    : _inputField(inputField), _confirmButton(confirmButton) {}

void InitialScreenView::Initialize(MyUserData& userData, Engine::SignalBus& signalBus) {
    // No longer than the nickname setter takes, so that the sign-up is never refused for its length.
    Follow(_inputField->OnValueChanged, [this](const std::string& content) {
        // Silently, so that writing the trimmed text does not raise OnValueChanged again.
        _inputField->SetTextSilently(Base::FirstCodePoints(content, LongestNickname));
    });
    // Both references are kept by the handler and must outlive the subscription.
    Follow(_confirmButton->OnClick, [this, &userData, &signalBus] {
        if (_inputField->Content().empty()) return;
        // The name is set before the signal, so that whoever hears it finds the name in place.
        userData.SetName(Base::ToUpper(_inputField->Content()));
        signalBus.Fire<ConnectionFlowStartSignal>();
    });
}

}  // namespace Skerrow::Game::Views::Screens
