/*
 * Plays a banner as one tween sequence: it fades in, unrolls to full width, stays, fades out and
 * switches its object off. Both the whole group and the text have an alpha of their own, so that
 * the text can appear later than its background.
 */
#include "ui/toolkit/messages/FancyMidScreenMessageView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/user/MyUserData.h"
#include "ui/toolkit/layout/CanvasUtilities.h"

namespace Skerrow::Game::Views::UI::General {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float FadeInDuration = 0.15f;
constexpr float UnrollDuration = 0.5f;
constexpr float FadeOutDuration = 1;

constexpr int GamesWithGoal = 3;
constexpr float GoalStayDuration = 5;

}  // namespace

// The width and anchor found here become the unrolled width and the default height, so the object
// must have its final layout by now. Both are read through `_rectTransform`, which must therefore
// be declared before them.
FancyMidScreenMessageView::FancyMidScreenMessageView(Engine::Handle<Engine::Text> text, float startWidth)
    : _text(text),
      _rectTransform(Engine::RectTransform::Of(Object())),
      _canvasGroup(Object().AddComponent<Engine::CanvasGroup>().SetBlocksPointer(false)),
      _startWidth(startWidth),
      _endWidth(_rectTransform.Width()),
      _defaultAnchorY(_rectTransform.AnchorMin().Y) {}

void FancyMidScreenMessageView::Show(std::string_view message, float anchorY, float stayDuration) {
    Object().SetActive(true);
    RectTransformUtils::MoveToHeight(_rectTransform, anchorY);
    _rectTransform.SetWidth(_startWidth);
    _text->SetText(message).SetColor(Engine::Color::White.WithAlpha(0));
    _canvasGroup.SetAlpha(0);

    const auto setWidth = [this](float width) { _rectTransform.SetWidth(width); };
    _tween = Engine::Sequence()
                 .Append(Tweens::Fade(_canvasGroup, 1, FadeInDuration))
                 .Append(Tweens::Number(_startWidth, _endWidth, UnrollDuration, setWidth))
                 .Join(Tweens::Fade(*_text, 1, FadeInDuration).SetDelay(UnrollDuration - FadeInDuration))
                 .AppendInterval(stayDuration)
                 .Append(Tweens::Fade(_canvasGroup, 0, FadeOutDuration))
                 .OnComplete([this] { Hide(); })
                 .Start(*this);
}

void FancyMidScreenMessageView::Hide() {
    Object().SetActive(false);
}

void FancyMidScreenMessageView::ShowGoalToPlayers() {
    // Still shows at exactly three games played, and stops from four.
    if (_userData->GamesPlayed.Value() > GamesWithGoal) return;
    Show("THE FIRST PLAYER TO RUN OUT\nOF CARDS IS THE WINNER", _defaultAnchorY, GoalStayDuration);
}

void FancyMidScreenMessageView::OnStart() {
    // Hides the banner at the start, unless a message is already playing.
    Object().SetActive(_tween.IsActive());
}

}  // namespace Skerrow::Game::Views::UI::General
