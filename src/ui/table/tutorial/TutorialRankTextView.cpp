/*
 * Flies a number from one pose to another, with place, turn and size changing together over
 * `FlightDuration`, and then runs the callback. The number stays visible where it lands, so the
 * caller has to call `Hide`.
 */
#include "ui/table/tutorial/TutorialRankTextView.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/model/cards/GameRules.h"

namespace Skerrow::Game::Views::Tutorial {

namespace {

namespace Tweens = Engine::Tweens;
using Engine::Vector3;

// The camera's angles are read once per call. Both ends of a flight therefore face the camera as
// it stood at the start, and a camera that turns meanwhile is not followed.
Engine::Quaternion FacingCamera(float zRotation) {
    return Engine::Quaternion::Euler(Engine::Camera::Main().Transform().EulerAngles() + Vector3{0, 0, zRotation});
}

}  // namespace

TutorialRankTextView::TutorialRankTextView() : _text(Object().GetInChildren<Engine::Text>()) {}

void TutorialRankTextView::Fly(Rank rank, const Position& start, const Position& end, std::function<void()> callback) {
    _text.SetText(GameRules::RankToString(rank));
    Transform().SetPosition(start.Location).SetRotation(FacingCamera(start.ZRotation));
    Transform().SetLocalScale(Vector3::One * start.Scale);

    _tween =
        Engine::Sequence()
            .Append(Tweens::MoveLocal(Transform(), end.Location, FlightDuration).SetEase(Engine::Ease::InOutSine))
            .Join(Tweens::Rotate(Transform(), FacingCamera(end.ZRotation), FlightDuration)
                      .SetEase(Engine::Ease::InOutSine))
            .Join(Tweens::Scale(Transform(), Vector3::One * end.Scale, FlightDuration).SetEase(Engine::Ease::InOutSine))
            .OnComplete(std::move(callback))
            .Start(*this);
    // Comes after the text, place and size are set, so that a hidden number does not turn up at
    // its old place first.
    Object().SetActive(true);
}

void TutorialRankTextView::Hide() {
    _tween.Kill();
    Object().SetActive(false);
}

}  // namespace Skerrow::Game::Views::Tutorial
