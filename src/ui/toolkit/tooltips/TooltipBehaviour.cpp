/*
 * Runs one speech bubble through pop-up, stay and fade. Show scales it up, the end of that starts
 * the stay timer, the timer calls Hide, and the end of the fade deactivates the object. These
 * phases share one tween member, whose activity also tells OnUpdate whether a press may close the
 * bubble. The current source is set by Show and cleared as soon as closing begins.
 */
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

#include <algorithm>

#include "engine/host/FrameClock.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Skerrow::Helpers::Tooltip {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float PopUpDuration = 0.5f;
constexpr float FadeOutDuration = 0.5f;
constexpr float ShortestStay = 0.001f;
constexpr float FullyUpScale = 0.99f;

}  // namespace

TooltipBehaviour::TooltipBehaviour(Engine::Handle<Engine::Transform> background, Engine::Handle<Engine::Text> text,
                                   float defaultStayDuration)
    : DefaultStayDuration(defaultStayDuration),
      _background(background),
      _text(text),
      _rectTransform(Engine::RectTransform::Of(Object())),
      _canvasGroup(Object().AddComponent<Engine::CanvasGroup>().SetBlocksPointer(false)),
      _defaultPivotY(_rectTransform.Pivot().Y),
      _defaultFontSize(text->FontSize()),
      _defaultBackgroundScaleY(background->LocalScale().Y),
      _maxTextWidth(text->RectTransform().Width()) {}

void TooltipBehaviour::Show(const void* source, const TooltipRequest& request) {
    // A new text without a size of its own returns to the default, so an earlier override does not
    // linger.
    if (request.Text) SetText(*request.Text, request.OverrideFontSize.value_or(_defaultFontSize));
    if (request.Position) PointAt(*request.Position, request.Offset, request.VerticalFlip);
    // Noted for a repeated source too, since its press would otherwise close the bubble in
    // OnUpdate.
    _openingFrame = Engine::Time().FrameCount();

    const float stay = request.OverrideDuration.value_or(DefaultStayDuration);
    if (source == _currentSource) {
        // During the pop-up the timer is left alone: refreshing it would kill the scaling and
        // leave the bubble half grown. The stay captured by the first call then applies.
        if (Transform().LocalScale().X > FullyUpScale) RefreshStayTween(stay);
        return;
    }

    _currentSource = source;
    _shownFor = source;
    _canCloseClickAnywhere = request.CanCloseClickAnywhere;
    Object().SetActive(true);
    _rectTransform.RebuildLayout();
    // An earlier fade, finished or cut short, has left the alpha below 1.
    _canvasGroup.SetAlpha(1);
    Transform().SetLocalScale(Engine::Vector3::Zero);
    _tween = Tweens::Scale(Transform(), Engine::Vector3::One, PopUpDuration)
                 .OnComplete([this, stay] { RefreshStayTween(stay); })
                 .Start(*this);
}

void TooltipBehaviour::Hide() {
    // A second call must not restart the fade.
    if (!_currentSource) return;
    // Cleared before the fade ends, so that the same source asking again meanwhile gets a fresh
    // pop-up.
    _currentSource = nullptr;
    _tween = Tweens::Fade(_canvasGroup, 0, FadeOutDuration)
                 .OnComplete([this] {
                     _shownFor = nullptr;
                     Object().SetActive(false);
                 })
                 .Start(*this);
}

void TooltipBehaviour::Withdraw(const void* source) {
    // A source can withdraw only its own bubble, not one that has since been shown for another.
    if (!source || source != _shownFor) return;
    _currentSource = nullptr;
    _shownFor = nullptr;
    // Otherwise a running pop-up would go on to start the stay timer of a closed bubble.
    _tween.Kill();
    Object().SetActive(false);
}

void TooltipBehaviour::RefreshStayTween(float duration) {
    _tween.Kill();
    // With no time to stay, no tween is left running, which OnUpdate takes as leave to close at
    // the next press.
    if (duration > ShortestStay) _tween = Tweens::DelayedCall(duration, [this] { Hide(); }).Unscaled().Start(*this);
}

void TooltipBehaviour::OnCreate() {
    // A bubble already asked for before creation stays visible.
    Object().SetActive(_currentSource != nullptr);
}

void TooltipBehaviour::OnUpdate() {
    // The press that has asked for the bubble must not close it too.
    if (!Engine::Input::PointerDown() || Engine::Time().FrameCount() == _openingFrame) return;
    // While a pop-up or stay timer runs, a press counts only if the request allowed it. During the
    // fade Hide returns at once.
    if (_canCloseClickAnywhere || !_tween.IsActive()) Hide();
}

// The text and size must be set before measuring. With a widest line of 400, a preferred width of
// 100 gives 200, 300 gives 301 and 600 gives 400.
void TooltipBehaviour::SetText(const std::string& text, float fontSize) {
    _text->SetText(text).SetFontSize(fontSize);

    // The bubble hugs a short text, but stays wide enough to carry its tail.
    const float width = std::clamp(_text->PreferredWidth() + 1, _maxTextWidth / 2, _maxTextWidth);
    _text->RectTransform().SetSizeDelta({width, 0});
}

void TooltipBehaviour::PointAt(Engine::Vector3 position, Engine::Vector2 offset, bool verticalFlip) {
    const Engine::Vector2 point = Engine::Camera::Main().WorldToViewport(position).Xy();
    Engine::Vector2 pivot = _rectTransform.Pivot();
    Engine::Vector3 scale = _background->LocalScale();

    // The bubble reaches towards the middle of the screen.
    if ((point.X - 0.5f) * (pivot.X - 0.5f) < 0) {
        // A point at 0.8 with a pivot at 0.2 moves the pivot to 0.8. Pivot and background flip
        // together to keep the tail on the tip, and this side lasts into later calls, whereas y is
        // worked out from the defaults each time.
        pivot.X = 1 - pivot.X;
        scale.X = -scale.X;
    }
    pivot.Y = verticalFlip ? 1 - _defaultPivotY : _defaultPivotY;
    scale.Y = verticalFlip ? -_defaultBackgroundScaleY : _defaultBackgroundScaleY;

    _background->SetLocalScale(scale);
    _rectTransform.SetPivot(pivot).SetAnchors(point).SetAnchoredPosition(offset);
}

}  // namespace Skerrow::Helpers::Tooltip
