/*
 * Keeps a meter of starts and a timer text in step with the player's data. The timer is rewritten
 * on each update, while the meter moves only on a start signal, a reset or a switch to or from
 * unlimited starts. The remembered _isUnlimited flag decides which of the two displays is active
 * and which time is shown.
 */
#include "ui/meta/hud/MainScreenStartView.h"

#include "engine/scene/GameObject.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/widgets/SegmentMeter.h"
#include "ui/meta/widgets/TimeTexts.h"

namespace Skerrow::Game::Views {

void MainScreenStartView::OnStatusRefresh(const MainScreenStatusRefreshSignal& signal) {
    if (signal.Status == MainScreenStatus::Start) Animate();
}

void MainScreenStartView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connected) Reset();
}

void MainScreenStartView::OnUpdate() {
    // Nothing needs to signal the end of unlimited starts: the switch is found by comparing with
    // the remembered flag, which Animate then updates, so it runs once per switch.
    if (_userData->HasUnlimitedStarts() != _isUnlimited) Animate();
    ShowRemainingTime();
}

void MainScreenStartView::Reset() {
    Animate();
    // Comes after Animate, whose call to AnimateTo would otherwise have the last word. It also
    // sets the meter while unlimited starts keep it inactive.
    _look.Meter->JumpTo(_userData->Start.Amount());
    ShowRemainingTime();
}

void MainScreenStartView::Animate() {
    _isUnlimited = _userData->HasUnlimitedStarts();
    _look.RemainingTimeText->SetColor(_isUnlimited ? UnlimitedStartTimerColor : StartTimerColor);
    _look.Unlimited->SetActive(_isUnlimited);
    _look.Meter->Object().SetActive(!_isUnlimited);
    if (!_isUnlimited) _look.Meter->AnimateTo(_userData->Start.Amount());
}

void MainScreenStartView::ShowRemainingTime() {
    const Base::TimeSpan remaining =
        _isUnlimited ? _userData->RemainingUnlimitedStartTime() : _userData->Start.RemainingTime();
    _look.RemainingTimeText->SetText(TimeTexts::WithHoursIfAny(remaining));
    // With half a second left the text is turned off; with exactly one second it still shows.
    _look.RemainingTimeText->Object().SetActive(remaining >= Base::TimeSpan::FromSeconds(1));
}

}  // namespace Skerrow::Game::Views
