/*
 * Fills, checks and sends the feedback form, then waits for the answer. The form holds the values
 * that are checked and sent, the input fields hold what the player sees, and the constructor binds
 * the two. The send button is off from a valid Send until a failure or the next Show turns it on
 * again.
 */
#include "ui/meta/settings/FeedbackView.h"

#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "game/foundation/forms/FormUtils.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Views {

FeedbackView::FeedbackView(Look look) : _look(std::move(look)) {
    _feedbackForm[FeedbackParameter::Email].Regex = Base::Regex(".+@.+[.].+");
    Helpers::Forms::FormUtils::Bind(*this, _feedbackForm[FeedbackParameter::Email], *_look.EmailField);
    Helpers::Forms::FormUtils::Bind(*this, _feedbackForm[FeedbackParameter::Description], *_look.DescField);
}

void FeedbackView::Initialize(Engine::SignalBus& signalBus, MyUserData& myUserData) {
    _signalBus = &signalBus;
    _myUserData = &myUserData;
    Follow(_look.SendButton->OnClick, [this] { Send(); });
}

void FeedbackView::Show() {
    Fill(FeedbackParameter::Email, *_look.EmailField, _myUserData->Email());
    // Each opening starts with an empty message, so an unsent draft is not kept.
    Fill(FeedbackParameter::Description, *_look.DescField, "");
    _look.SendButton->SetInteractable(true);
    _look.Popup->ShowSelf();
}

void FeedbackView::OnFeedbackResponse(const FeedbackResponseSignal& signal) {
    if (signal.Successful) {
        _look.Popup->Dismiss();
    } else {
        // The popup stays open, so the player can send the same text again.
        _look.SendButton->SetInteractable(true);
    }
}

void FeedbackView::Fill(FeedbackParameter parameter, Engine::InputField& field, const std::string& text) {
    // Written straight to the form too, so the value does not depend on what the field reports
    // when code sets its text.
    _feedbackForm[parameter].Value = text;
    field.SetText(text).Background().SetColor(Engine::Color::White);
}

void FeedbackView::Send() {
    if (!_feedbackForm.AllValid()) {
        // Only the address can be wrong, and its field may never have been touched.
        _look.EmailField->Select();
        return;
    }
    _look.SendButton->SetInteractable(false);
    _signalBus->Fire(FeedbackSignal{_feedbackForm});
}

}  // namespace Skerrow::Game::Views
