/*
 * Opens with the player's address filled in, sends the form over the signal bus, and closes itself
 * only when an answer reports success. Initialize has to run before Show, which reads the user
 * data.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/foundation/forms/Form.h"
#include "game/model/app/FormParameters.h"
#include "game/model/signals/AccountSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

/// The form in which the player writes to the makers of the game.
class FeedbackView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<Engine::InputField> EmailField;
        Engine::Handle<Engine::InputField> DescField;
        Engine::Handle<Engine::Button> SendButton;
    };

    explicit FeedbackView(Look look);
    void Initialize(Engine::SignalBus& signalBus, MyUserData& myUserData);

    void Show();
    void OnFeedbackResponse(const FeedbackResponseSignal& signal);

private:
    // Sets the form's value and the field together, so that the two start out equal.
    void Fill(FeedbackParameter parameter, Engine::InputField& field, const std::string& text);
    void Send();

    Look _look;
    // Send checks it as a whole, though only Email is given a pattern.
    Form<FeedbackParameter> _feedbackForm;
    Engine::SignalBus* _signalBus = nullptr;
    MyUserData* _myUserData = nullptr;
};

}  // namespace Skerrow::Game::Views
