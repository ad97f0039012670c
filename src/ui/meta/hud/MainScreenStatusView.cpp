/*
 * Shows the player's coins, stars and shields, and keeps its own copy of each shown count beside
 * the player's data. Signals start animations from the old copy to the new value, while enabling
 * and connecting skip the animation and write the values at once. Stars take a path of their own:
 * OnIncrementStar raises them one at a time. The whole bar also slides away in some states of the
 * main screen.
 */
#include "ui/meta/hud/MainScreenStatusView.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/settings/SettingsView.h"
#include "ui/meta/widgets/CountUp.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

using Engine::Vector3;
namespace Tweens = Engine::Tweens;

constexpr Engine::Color GainColor{0.4f, 1, 0.4f};
constexpr Engine::Color LossColor{1, 0.33f, 0.33f};
/// The coin plate has room for any amount.
constexpr std::int64_t MostCoins = std::numeric_limits<std::int64_t>::max();

}  // namespace

MainScreenStatusView::MainScreenStatusView(Look look)
    : _look(std::move(look)), _defaultY(_look.MovementPivot->AnchoredPosition().Y) {}

void MainScreenStatusView::Initialize(MyUserData& myUserData, Engine::SignalBus& signalBus,
                                      SettingsView& settingsView) {
    _myUserData = &myUserData;
    // The callbacks stay on after this method returns, so the settings are held by a handle of
    // their own. The signal bus is captured by reference and has to outlive the subscription.
    Follow(MenuButton().OnClick, [settings = Engine::Handle(settingsView)] { settings->Show(); });
    Follow(NewsButton().OnClick, [&signalBus] { signalBus.Fire<NewsRequestSignal>(); });
}

// Only coins and shields are handled here; a new star is shown by OnIncrementStar instead.
void MainScreenStatusView::OnStatusRefresh(const MainScreenStatusRefreshSignal& signal) {
    if (signal.Status == MainScreenStatus::Coin) AnimateCoins();
    if (signal.Status == MainScreenStatus::Defence) AnimateShields();
}

void MainScreenStatusView::OnMainScreenStateChange(const MainScreenStateChangeSignal& signal) {
    const bool hidden = signal.State == MainScreenState::AttackRaid || signal.State == MainScreenState::Map;
    const float y = _defaultY + (hidden ? HideOffset : 0);
    _hideShowTween = Tweens::MoveAnchored(*_look.MovementPivot, Engine::Axis::Y, y, 0.5f).Start(*this);
}

void MainScreenStatusView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connected) ResetCounts();
}

void MainScreenStatusView::ResetCounts() {
    // Left running, they would go on writing their old numbers.
    _coinTween.Complete();
    _defenseTween.Complete();

    // The counts are set after the tweens are completed because the shield sequence ends by
    // writing its own target.
    _coinCount = _myUserData->Coins;
    ShowCoins(_coinCount);
    ShowStars(_myUserData->Stars);
    ShowShields(OwnedShields());
}

void MainScreenStatusView::ShowCoins(std::int64_t count) {
    _look.CoinText->SetText(SkerrowViewUtils::ToSkerrowString(SkerrowViewUtils::ShownCount(count, MostCoins)));
}

// With 12 stars in the player's data, a counter at 11 goes to 12 on a landing, and a counter
// already at 12 stays there.
void MainScreenStatusView::OnIncrementStar() {
    // A star lands some seconds after it was won, and a login meanwhile has put a count on the counter that holds it
    // already. Whoever wins a star counts it in the player's data first, so that count is as far as a landing goes.
    if (_starCount < _myUserData->Stars) ShowStars(_starCount + 1);
}

// The member keeps the full count and only the text goes through ShownCount, so later increments
// start from the real number.
void MainScreenStatusView::ShowStars(std::int64_t count) {
    _starCount = count;
    _look.StarText->SetText(Base::ToString(SkerrowViewUtils::ShownCount(count, SkerrowViewUtils::MostStars)));
}

void MainScreenStatusView::ShowShields(int count) {
    _defenseCount = count;
    // The first shields in the list are the lit ones. For a count of 2 and three shields, the
    // comparisons see 2, 1 and 0, which gives full, full and faded.
    for (const auto& shield : _look.Shields) shield->SetAlpha(count-- > 0 ? 1 : DefenseFadeAlpha);
}

// The result is used as a bound for indices into the list, so it must not exceed the list's size.
// Five owned defenses with three shields give 3, and a negative count gives 0.
int MainScreenStatusView::OwnedShields() const {
    return std::clamp(_myUserData->DefenseCount, 0, static_cast<int>(_look.Shields.size()));
}

// Measures by writing both ends into the live text, then puts the starting amount back for the
// animation to begin from.
float MainScreenStatusView::CoinSwellThatFits(std::int64_t from, std::int64_t to) {
    constexpr float Swell = 1.5f;
    // The count passes through no amount wider than the wider end, and shrinking fits each only at rest.
    Engine::Text& text = *_look.CoinText;
    float widest = 0;
    for (const std::int64_t end : {from, to}) {
        ShowCoins(end);
        widest = std::max(widest, text.PreferredWidth());
    }
    ShowCoins(from);
    const float room = text.RectTransform().Width();
    // A room of 120 and a widest text of 100 allow a scale of 1.2. At width 60 the ratio is 2 and
    // is cut to 1.5; at width 150 it is 0.8 and is raised to 1, so the text never shrinks. The
    // check for zero width avoids a division by zero.
    return widest <= 0 ? Swell : std::clamp(room / widest, 1.0f, Swell);
}

void MainScreenStatusView::AnimateCoins() {
    // The member already holds the target of a running count, so a repeated signal for the same
    // amount does not restart it.
    if (_coinCount == _myUserData->Coins) return;
    _coinTween.Complete();

    // From here on the member is the new target and from the old one. Going from 100 to 250, from
    // is 100 and _coinCount is 250, hence the gain colour.
    const std::int64_t from = std::exchange(_coinCount, _myUserData->Coins);
    Engine::Text& text = *_look.CoinText;
    _coinTween = Engine::Sequence()
                     .Append(Tweens::Scale(text.Transform(), Vector3::One * CoinSwellThatFits(from, _coinCount), 0.5f))
                     .Join(Tweens::Tint(text, _coinCount > from ? GainColor : LossColor, 0.5f))
                     .Append(CountUp(from, _coinCount, 1.5f, [this](std::int64_t count) { ShowCoins(count); }))
                     .Append(Tweens::Scale(text.Transform(), Vector3::One, 0.5f))
                     .Join(Tweens::Tint(text, Engine::Color::White, 0.5f))
                     .Start(*this);
}

void MainScreenStatusView::AnimateShields() {
    // Completing the old sequence first brings _defenseCount to its target, and both loops below
    // start from that count.
    _defenseTween.Complete();

    Engine::Sequence sequence;
    // The shield's handle is copied into the callback, which runs long after this lambda is done;
    // the sequence is only borrowed while it is being built.
    const auto appendPunch = [&sequence](Engine::Handle<Engine::Graphic> shield) {
        sequence.AppendCallback([shield] { shield->Transform().SetLocalScale(Vector3::One * 2); });
        sequence.Append(Tweens::Scale(shield->Transform(), Vector3::One, 1));
    };

    const int target = OwnedShields();
    // At most one of the two loops does anything. From 1 to 3, this one lights and punches index
    // 1, then index 2. The callbacks run later, so _defenseCount does not change under the loop.
    for (int gained = _defenseCount; gained < target; ++gained) {
        sequence.AppendCallback([this, gained] { ShowShields(gained + 1); });
        appendPunch(_look.Shields[gained]);
    }
    // Losses go from the last lit shield down: from 3 to 1, index 2 fades first, then index 1.
    // Each fade runs alongside its punch.
    for (int lost = _defenseCount - 1; lost >= target; --lost) {
        appendPunch(_look.Shields[lost]);
        sequence.Join(Tweens::Fade(*_look.Shields[lost], DefenseFadeAlpha, 1));
    }
    // Losses do not touch _defenseCount on their way, so this last call is what records them.
    _defenseTween = std::move(sequence).OnComplete([this, target] { ShowShields(target); }).Start(*this);
}

}  // namespace Skerrow::Game::Views
