/*
 * Shows one line of text at a given height until a timer, a call or a tap hides it. The timed hide
 * and the pulsing fade share one tween slot, so `Show` and `Hide` both begin by killing whatever
 * runs there.
 */
#include "ui/table/tutorial/TutorialMessageTextView.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/layout/CanvasUtilities.h"

namespace Skerrow::Game::Views::Tutorial {

namespace Tweens = Engine::Tweens;

TutorialMessageTextView::TutorialMessageTextView()
    : _canvasGroup(Object().GetComponent<Engine::CanvasGroup>()), _text(Object().GetInChildren<Engine::Text>()) {}

void TutorialMessageTextView::Show(float anchorY, std::string_view message, float duration) {
    _tween.Kill();
    Object().SetActive(true);
    // A pulse killed halfway leaves the alpha somewhere between 0 and 1, so it is put back to
    // full.
    _canvasGroup.SetAlpha(1);
    Helpers::RectTransformUtils::MoveToHeight(Engine::RectTransform::Of(Object()), anchorY);
    _text.SetText(message);
    if (duration > 0.001f) _tween = Tweens::DelayedCall(duration, [this] { Hide(); }).Unscaled().Start(*this);
}

void TutorialMessageTextView::Hide() {
    _tween.Kill();
    Object().SetActive(false);
}

Engine::Routine TutorialMessageTextView::TapToContinue(float anchorY) {
    Show(anchorY, "TAP TO CONTINUE");
    _canvasGroup.SetAlpha(0);
    _tween = Tweens::Fade(_canvasGroup, 1, 1).LoopForever(Engine::LoopType::Yoyo).Start(*this);

    co_await Engine::WaitUntil([] { return Engine::Input::PointerDown(); });
    co_await Engine::WaitUntil([] { return Engine::Input::PointerUp(); });
    // The frame of the release has to pass first, or code that follows this routine could take the
    // same release for its own.
    co_await Engine::NextFrame();
    Hide();
}

}  // namespace Skerrow::Game::Views::Tutorial
