/*
 * Shows one short message at a time by fading a text in, holding it and fading it out. The
 * handlers for game events each choose a wording and pass it to Show, whose longest overload does
 * the work for the others. That overload switches the object on and starts a sequence that ends in
 * Hide, which switches it off again.
 */
#include "ui/toolkit/messages/MidScreenMessageView.h"

#include "base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tweens.h"
#include "game/model/cards/GameRules.h"
#include "ui/toolkit/layout/CanvasUtilities.h"

namespace Skerrow::Game::Views::UI::General {

namespace Tweens = Engine::Tweens;

MidScreenMessageView::MidScreenMessageView(Engine::Handle<Engine::Text> text)
    : _text(text),
      _rectTransform(Engine::RectTransform::Of(Object())),
      _canvasGroup(Object().AddComponent<Engine::CanvasGroup>().SetBlocksPointer(false)),
      _defaultAnchorY(_rectTransform.AnchorMin().Y) {}

void MidScreenMessageView::Show(std::string_view message, float duration) {
    Show(message, _defaultAnchorY, duration);
}

void MidScreenMessageView::Show(std::string_view message, float anchorY, float duration) {
    Object().SetActive(true);
    _text->SetText(message);
    _canvasGroup.SetAlpha(0);
    RectTransformUtils::MoveToHeight(_rectTransform, anchorY);
    // With the default durations a message is up for 0.25 + 1 + 0.25 = 1.5 seconds. The given
    // duration covers only the middle part, at full alpha.
    _tween = Engine::Sequence()
                 .Append(Tweens::Fade(_canvasGroup, 1, FadeInDuration))
                 .AppendInterval(duration)
                 .Append(Tweens::Fade(_canvasGroup, 0, FadeOutDuration))
                 .OnComplete([this] { Hide(); })
                 .Start(*this);
}

void MidScreenMessageView::Hide() {
    _tween.Kill();
    Object().SetActive(false);
}

void MidScreenMessageView::OnCardMaxSelectionAttempt() {
    Show(Base::Format("SELECT MAX {0} CARDS", GameRules::MaxThrowableCardAmount));
}

void MidScreenMessageView::OnInvalidMove() {
    constexpr float NearTheHand = -300;
    Show("YOU CAN'T SKERROW TO FINISH!'");
    // This must follow Show, which places the rectangle itself.
    RectTransformUtils::SetAnchorPosY(_rectTransform, NearTheHand);
}

void MidScreenMessageView::OnNoSuitableIslandsFound() {
    Show("NO SUITABLE ISLAND FOUND!");
}

void MidScreenMessageView::OnTakeRevengeError(const TakeRevengeErrorSignal& signal) {
    Show(signal.Message);
}

void MidScreenMessageView::OnUserHasNoEnergyForChallenge(const ChallengeInvitationErrorToMessageViewSignal& signal) {
    if (signal.FailReason != ChallengeFailReason::LowEnergy) return;
    // The message is read as rich text, so the name goes in as a literal and any markup in it is
    // not applied.
    Show(Engine::RichText::Literal(signal.UserData.Name()) + " IS UNAVAILABLE");
}

void MidScreenMessageView::OnStart() {
    // Show may have run before the start. Switching the object off regardless would cut that
    // message short.
    Object().SetActive(_tween.IsActive());
}

}  // namespace Skerrow::Game::Views::UI::General
