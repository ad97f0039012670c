/*
 * Runs a reward card through its states: pulsing face down in its popup, flying to the middle of
 * the screen while it turns over, then shrinking away. Both endings start from Flip, which moves
 * the body out of the popup onto the flight layer, so that it no longer hangs on the popup being
 * active. Bind, or the next Flip, brings the body home through ResetPos.
 */
#include "ui/meta/collect/CollectCardView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/meta/collect/CollectViewConstants.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

using namespace CollectViewConstants;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

constexpr float FaceDownAngle = 180;
constexpr float RevealedScale = 3;

}  // namespace

CollectCardView::CollectCardView(Look look) : _look(std::move(look)) {
    Follow(_look.Button->OnClick, [this] {
        if (_onClick) _onClick();
    });
    ResetPos();
}

void CollectCardView::Bind(RewardEntry entry, Action onClick) {
    // Killed before the reset, or a sequence still running would move the body again.
    _sequence.Kill();
    ResetPos();
    _onClick = std::move(onClick);
    _look.Icons.Show(entry.Type, *_look.Icon);
    _look.AmountText->SetText("+" + SkerrowViewUtils::ToSkerrowString(
                                        SkerrowViewUtils::ShownCount(entry.Amount, SkerrowViewUtils::MostAmount)));
}

void CollectCardView::AnimateAndFly(Engine::Handle<Engine::Transform> target, Action postAction) {
    // After the wait, the content's shrinking, its flight and the card's shrinking start together,
    // and the callback comes when the longest has ended.
    _sequence = Flip()
                    .AppendInterval(CardFlyStayDuration)
                    .Append(Tweens::Scale(*_look.Content, Vector3::Zero, CardContentDisappearDuration)
                                .SetEase(Engine::Ease::InCubic))
                    .Join(FlyContent(target))
                    .Join(Tweens::Scale(_look.Card->Transform(), Vector3::Zero, CardBodyDisappearDuration))
                    .OnComplete(std::move(postAction))
                    .Start(*this);
}

void CollectCardView::AnimateAndFade(Action postAction) {
    _sequence = Flip()
                    .AppendCallback(std::move(postAction))
                    .AppendInterval(CardStayDuration)
                    .Append(Tweens::Scale(*_look.Body, Vector3::Zero, CardBodyDisappearDuration))
                    .Start(*this);
}

void CollectCardView::SetStarsActive(bool active) {
    _look.Stars->SetActive(active);
}

void CollectCardView::OnEnable() {
    // A card that is out on its flight keeps its size when the popup that it came from opens again.
    if (_look.Body->Parent() != &Transform()) return;
    _idleScaleTween =
        Tweens::Scale(*_look.Body, Vector3::One * 1.1f, 1).LoopForever(Engine::LoopType::Yoyo).Start(*this);
}

void CollectCardView::StopPulse() {
    // Without a pulse the scale is left alone: disabling the card after it has taken off must not
    // undo the growth of its flight.
    if (!_idleScaleTween.IsActive()) return;
    _idleScaleTween.Kill();
    _look.Body->SetLocalScale(Vector3::One);
}

void CollectCardView::ResetPos() {
    _look.Body->SetParent(Transform(), Engine::Keeping::Local);
    // One ending leaves the card and the content at zero scale, the other the body, so all three
    // are set back to one.
    _look.Body->SetLocalPosition({}).SetLocalScale(Vector3::One).SetLocalEulerAngles({0, FaceDownAngle, 0});
    _look.Card->SetSprite(_look.Back).Transform().SetLocalScale(Vector3::One);
    _look.Content->SetLocalPosition({}).SetLocalScale(Vector3::One).Object().SetActive(false);
}

Engine::Sequence CollectCardView::Flip() {
    // The old sequence and the pulse end before the reset, so that neither changes the body after
    // it. The reset puts the body back in the popup, which makes the start read below its place
    // there.
    _sequence.Kill();
    StopPulse();
    ResetPos();

    // Only its position goes with it: the popup may be in the middle of a swing or a bounce.
    Engine::Transform& body = *_look.Body;
    const Vector3 start = body.Position();
    body.SetParent(_look.FlightLayer->Transform(), Engine::Keeping::Local);
    body.SetPosition(start);

    const auto turn = [this](float angle) {
        _look.Body->SetLocalEulerAngles({0, angle, 0});
        // From 180 down to just above 90 the back shows; at 90 the card is edge-on and the face
        // takes over.
        _look.Card->SetSprite(angle > FaceDownAngle / 2 ? _look.Back : _look.Face);
    };
    return Engine::Sequence()
        .Append(Tweens::Move(body, _look.FlightLayer->WorldPoint(), CardFlipDuration))
        .Join(Tweens::Scale(body, Vector3::One * RevealedScale, CardFlipScaleDuration))
        .Join(Tweens::Number(FaceDownAngle, 0, CardFlipRotationDuration, turn))
        .InsertCallback(CardContentAppearDelay, [this] { _look.Content->Object().SetActive(true); });
}

Engine::Tween CollectCardView::FlyContent(Engine::Handle<Engine::Transform> target) {
    // The target is asked anew at each step, since it moves while its popup grows.
    const auto step = [this, target](float progress) {
        // The start is read at each step as well, from the body. Should the target go, the content
        // stays where it was.
        if (target) _look.Content->SetPosition(Lerp(BodyPosition(), target->Position(), progress));
    };
    return Tweens::Number(0, 1, CardContentDisappearDuration, step).SetEase(Engine::Ease::Linear);
}

}  // namespace Skerrow::Game::Views
