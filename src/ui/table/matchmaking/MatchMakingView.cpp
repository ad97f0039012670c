/*
 * Shows a magnifier that circles without end while a match or a raid is being prepared. Signals
 * switch the object on, and a loading that ends or starts to uncover switches it off. Enabling
 * places the magnifier on the ring and starts a path, and each finished path starts the next with
 * new random points.
 */
#include "ui/table/matchmaking/MatchMakingView.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/app/LoadingData.h"

namespace Skerrow::Game::Views::UI::MatchMaking {
namespace {

namespace Tweens = Engine::Tweens;

// The angle is fixed by the step and only the distance is random, so the points go round in order.
// Step 2 of 8 lies at 90 degrees, somewhere between (0, 50) and (0, 100).
Engine::Vector2 RandomPoint(int step) {
    const float angle = step * MatchMakingView::Step;
    const float radius = Base::Random::Range(MatchMakingView::MinRadius, MatchMakingView::MaxRadius);
    return Engine::Vector2{std::cos(angle), std::sin(angle)} * radius;
}

}  // namespace

MatchMakingView::MatchMakingView(Engine::Handle<Engine::RectTransform> magnifier, Engine::Handle<Engine::Text> text)
    : _magnifier(magnifier), _text(text) {}

void MatchMakingView::Initialize(LoadingData& loadingData) {
    Follow(loadingData.OnLoadingStateChange, [this](LoadingState state) {
        if (state == LoadingState::NotLoading || state == LoadingState::Unloading) Object().SetActive(false);
    });
    Object().SetActive(false);
}

void MatchMakingView::OnMatchmaking(const MatchmakingSignal& signal) {
    // A signal that reports no success leaves the view as it is.
    if (signal.SignalState != MatchmakingSignal::State::Success) return;
    Object().SetActive(signal.SignalType == MatchmakingSignal::Type::Enter);
    _text->Object().SetActive(false);
}

void MatchMakingView::OnAttackRaidConfirmed(const AttackRaidConfirmedSignal& signal) {
    Object().SetActive(true);
    _text->SetText(signal.IsRevenge ? "REVENGE IS LOADING" : "SEARCHING FOR OPPONENT");
    _text->Object().SetActive(true);
}

void MatchMakingView::OnEnable() {
    _magnifier->SetAnchoredPosition(RandomPoint(0));
    DoLoop();
}

// The path is laid in the parent's space, so that it holds when the canvas moves with its camera.
void MatchMakingView::DoLoop() {
    Engine::Transform& magnifier = _magnifier->Transform();
    // The difference is the point in the parent's space where the anchored position is zero. With
    // a local position of (300, 200) and an anchored one of (50, 0) it is (250, 200), wherever on
    // the ring the magnifier stands.
    const Engine::Vector3 center = magnifier.LocalPosition() - WithZ(_magnifier->AnchoredPosition());

    // The path begins where the magnifier stands, so it does not jump between loops. A later loop
    // leaves from step 7, at 315 degrees, and goes on to step 1, at 45.
    std::vector<Engine::Vector3> points{magnifier.LocalPosition()};
    for (int step = 1; step < PathPointAmount; ++step) points.push_back(center + WithZ(RandomPoint(step)));

    _tween = Tweens::PathLocal(magnifier, std::move(points), Tweens::PathShape::CatmullRom, LoopDuration)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] { DoLoop(); })
                 .Start(*this);
}

}  // namespace Skerrow::Game::Views::UI::MatchMaking
