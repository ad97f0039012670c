/*
 * Plays the host's entrances, speech and exits. `Show` poses her, fits the balloon to the whole
 * text, and then runs one sequence that grows the balloon and reveals the letters. `Hide` uses the
 * same `_appearTween`, so `AreAnimationsComplete` answers for both, while the tick of `Check` runs
 * on a tween of its own. Typing leaves the label's text as it is and only raises the count of
 * letters shown, so the balloon needs no resizing on the way.
 */
#include "ui/table/tutorial/TutorialQuenbyView.h"

#include "base/Format.h"
#include "engine/scene/Camera.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/table/tutorial/TypewriterText.h"
#include "ui/toolkit/layout/CanvasUtilities.h"

namespace Skerrow::Game::Views::Tutorial {

namespace {

namespace Tweens = Engine::Tweens;
using Engine::Vector3;

constexpr float AppearSeconds = 0.25f;
constexpr float HideSeconds = 0.5f;

template <class Size>
std::string InSizeTag(std::string_view text, Size size) {
    return Base::Format("<size={0}>{1}</size>", size, text);
}

}  // namespace

// The tick's resting place is read here, before `Check` first moves it. This relies on `_look`
// being declared ahead of `_checkDefaultPosition`, as members are initialised in that order.
TutorialQuenbyView::TutorialQuenbyView(Look look)
    : _look(std::move(look)), _checkDefaultPosition(_look.CheckImage->RectTransform().AnchoredPosition()) {}

void TutorialQuenbyView::Initialize() {
    Object().SetActive(false);
}

TutorialQuenbyView& TutorialQuenbyView::Duplicate() const {
    return Transform().Parent()->Object().Instantiate(_look.Original).GetComponent<TutorialQuenbyView>();
}

void TutorialQuenbyView::Show(float viewportY, const std::string& text, QuenbyExpression expression, bool flipped,
                              bool verticalFlip) {
    // Only a hidden host fades in from nothing. One who is already there keeps her alpha, and so
    // does not blink between two sentences.
    if (!Object().IsActive()) _look.QuenbyImage->SetColor(Engine::Color::White.WithAlpha(0));
    Object().SetActive(true);
    _checkTween.Kill();
    _look.CheckImage->Object().SetActive(false);

    // The text is mirrored twice, and so reads as ever.
    const Vector3 mirror{flipped ? -1.0f : 1.0f, 1, 1};
    Transform().SetLocalScale(mirror);
    _look.Text->Transform().SetLocalScale(mirror);
    _look.BalloonBack->SetLocalScale({1, verticalFlip ? -1.0f : 1.0f, 1});
    Helpers::RectTransformUtils::MoveToHeight(Engine::RectTransform::Of(Object()), viewportY);
    SetExpression(expression);
    FitBalloonTo(text);

    Engine::Transform& balloon = _look.TextParent->Transform().SetLocalScale(Vector3::Zero);
    Engine::Sequence appear;
    appear.Append(Tweens::Scale(balloon, Vector3::One, AppearSeconds).SetEase(Engine::Ease::Linear));
    appear.Join(Tweens::Fade(*_look.QuenbyImage, 1, AppearSeconds));
    // The balloon grows empty, and only then do the letters come.
    AppendTyping(appear, text);
    _appearTween = appear.Start(*this);
}

void TutorialQuenbyView::Hide() {
    _checkTween.Kill();
    // She stays active during the fade, so a `Show` that comes within this half second goes on
    // from the alpha reached so far.
    _appearTween = Engine::Sequence()
                       .Append(Tweens::Scale(_look.TextParent->Transform(), Vector3::Zero, HideSeconds))
                       .Join(Tweens::Fade(*_look.QuenbyImage, 0, HideSeconds))
                       .OnComplete([this] { Object().SetActive(false); })
                       .Start(*this);
}

void TutorialQuenbyView::SetRise(float rise) {
    _look.Figure->SetAnchoredPosition({0, rise});
}

void TutorialQuenbyView::SetExpression(QuenbyExpression expression) {
    const bool hasPortrait = expression != QuenbyExpression::None;
    _look.QuenbyImage->Object().SetActive(hasPortrait);
    _look.BalloonBack->Object().SetActive(hasPortrait);
    // `None` has no sprite, so the index is one less than the value: `Concerned` takes 0 and
    // `Thoughtful` takes 3.
    if (hasPortrait) _look.QuenbyImage->SetSprite(_look.ExpressionSprites.at(static_cast<int>(expression) - 1));
}

void TutorialQuenbyView::Check(Vector3 worldPosition, QuenbyExpression expression) {
    SetExpression(expression);

    const Engine::Canvas& canvas = Object().GetInParents<Engine::Canvas>();
    const Engine::Vector2 viewportPoint = Engine::Camera::Main().WorldToViewport(worldPosition).Xy();
    // Viewport points count from a corner and canvas points from the centre. On a canvas of 1000
    // by 800, the viewport point (0.75, 0.5) becomes (250, 0).
    const Engine::Vector2 canvasPoint = (viewportPoint - Engine::Vector2{0.5f, 0.5f}) * canvas.Size();
    Engine::Transform& tick = _look.CheckImage->Object().SetActive(true).Transform();
    tick.SetPosition(canvas.Transform().ToWorld(WithZ(canvasPoint))).SetLocalScale(Vector3::Zero);

    // The tick grows to three times its size in half a second, then shrinks and flies home
    // together within one more, 1.5 seconds in all.
    _checkTween = Engine::Sequence()
                      .Append(Tweens::Scale(tick, Vector3::One * 3, 0.5f))
                      .Append(Tweens::Scale(tick, Vector3::One, 1))
                      .Join(Tweens::MoveAnchored(_look.CheckImage->RectTransform(), _checkDefaultPosition, 1))
                      .Start(*this);
}

float TutorialQuenbyView::FontSize() const {
    return _look.Text->FontSize();
}

std::string TutorialQuenbyView::ResizeText(std::string_view text, int fontSize) {
    return InSizeTag(text, fontSize);
}

// The type of the second argument picks the overload: the whole number 40 is a size as such, while
// 0.75f at a font size of 48 gives 36.
std::string TutorialQuenbyView::ResizeText(std::string_view text, float ratio) const {
    return InSizeTag(text, FontSize() * ratio);
}

void TutorialQuenbyView::FitBalloonTo(const std::string& text) {
    TypewriterText& label = *_look.Text;
    label.SetText(text);
    label.SetTypedCount(0);
    const Engine::RectTransform& area = label.RectTransform();
    // The upper inset is a negative offset, so subtracting it adds to the height. A text 100 high
    // with offsets of 20 and -30 needs 150.
    _look.TextParent->SetHeight(label.PreferredHeight() + area.OffsetMin().Y - area.OffsetMax().Y);
}

void TutorialQuenbyView::AppendTyping(Engine::Sequence& sequence, std::string_view text) {
    const std::vector<Engine::RichText::Symbol> characters = Engine::RichText::Parse(text, FontSize());
    std::size_t typed = 0;
    std::size_t offset = 0;
    // Each round adds one step, for a single letter or for all that a size tag holds.
    // "AB<size=30>CD</size>E" has its letters at 0, 1, 11, 12 and 20, so the counts go 1, 2, 4, 5.
    // An empty text adds no step.
    while (typed < characters.size()) {
        const std::size_t next = characters[typed].Offset;
        const bool opensSizeTag = text.find(SizeTagStart, offset) < next;
        // With no closing tag the search gives the largest possible offset, and everything that is
        // left appears in one step.
        offset = opensSizeTag ? text.find(SizeTagEnd, next) : next + 1;
        while (typed < characters.size() && characters[typed].Offset < offset) ++typed;
        // `typed` is captured by value, so each callback keeps the count of its own step.
        sequence.AppendInterval(InterCharacterDelay).AppendCallback([this, typed] {
            _look.Text->SetTypedCount(typed);
        });
    }
}

}  // namespace Skerrow::Game::Views::Tutorial
