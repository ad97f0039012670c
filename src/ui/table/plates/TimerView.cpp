/*
 * Drains the turn clock and recolours it on each update from the time left. A change of the
 * timer's active state picks the side on which it shows.
 */
#include "ui/table/plates/TimerView.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/maths/Scalar.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/table/TimerData.h"

namespace Skerrow::Game::Views::UI::Timers {
namespace {

Engine::Color Evaluate(const std::vector<Engine::Color>& gradient, float share) {
    // Three colours make two spans. A share of 0.75 gives 1.5, so span 1 and a blend halfway
    // between the second and third colours. A share of 1 gives 2, which the clamp brings back to 1
    // so that span + 1 stays inside the list.
    const int spans = static_cast<int>(gradient.size()) - 1;
    const int span = std::clamp(Base::FloorToInt(share * spans), 0, spans - 1);
    return Engine::Lerp(gradient[span], gradient[span + 1], share * spans - span);
}

}  // namespace

void TimerView::Initialize(TimerData& timerData, MyPlayer& player, ISkerrowGame& game) {
    _timerData = &timerData;
    _player = &player;
    _game = &game;
}

void TimerView::SetForceDisabled(bool disabled) {
    _forceDisabled = disabled;
    if (disabled) Object().SetActive(false);
}

void TimerView::OnStart() {
    Follow(_timerData->OnActiveChanged, [this](bool active) { OnTimerActiveChanged(active); });
    OnTimerActiveChanged(_timerData->Active());
}

void TimerView::OnTimerActiveChanged(bool active) {
    if (_forceDisabled) return;
    const bool isMyTurn = _game->CurrentPlayer() == _player;
    Object().SetActive(active);
    _look.MyTimer->SetActive(isMyTurn);
    _look.OpponentTimer->SetActive(!isMyTurn);
    RefreshFill();
}

void TimerView::RefreshFill() {
    const float left = _timerData->RemainingTimeNormalized();
    // The gradient runs with the time used, the opposite of the time left.
    const Engine::Color color = Evaluate(_look.TimerGradient, 1 - left);
    for (const auto& image : _look.FillVisuals) image->SetFillAmount(left).SetColor(color);
}

}  // namespace Skerrow::Game::Views::UI::Timers
