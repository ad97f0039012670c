/*
 * Keeps a slot's sign in step with the player's coins. Bind fixes the slot, its price and whether
 * it is a repair. From then on RefreshIdleAnimation compares the coins with that price, on
 * binding, on enabling and on each coin refresh signal. A click passes the bound slot on in a
 * signal that starts the flow.
 */
#include "ui/meta/building/BuildSignView.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/building/DecorPrice.h"

namespace Skerrow::Game::Views {

// Must come before the component is enabled, because OnEnable subscribes through the signal bus.
void BuildSignView::Initialize(Engine::SignalBus& signalBus, IslandDefinitionData& islandDefinitionData,
                               MyUserData& myUserData) {
    _signalBus = &signalBus;
    _islandDefinitionData = &islandDefinitionData;
    _myUserData = &myUserData;
}

void BuildSignView::Bind(IslandPtr island, int decorIndex) {
    _island = std::move(island);
    _decorIndex = decorIndex;
    _isRepair = _island->IsDecorDamaged(decorIndex);
    // The price depends on _isRepair, so that is settled first. It is not looked up again until
    // the next Bind.
    _price = DecorPrice(*_islandDefinitionData, *_island, decorIndex, _isRepair).value_or(0);
    _parts.BuildVisual->SetActive(!_isRepair);
    _parts.RepairVisual->SetActive(_isRepair);
    // The tutorial may have switched it off on an earlier slot.
    SetEnabled(true);
    // Enabling a sign that was already on need not run OnEnable, so the new slot's look is
    // refreshed here too.
    RefreshIdleAnimation();
}

void BuildSignView::Click() {
    if (IsEnabled()) _signalBus->Fire(StartConstructionFlowSignal{.Island = _island, .DecorIndex = _decorIndex});
}

void BuildSignView::OnEnable() {
    _statusRefresh = _signalBus->Subscribe<MainScreenStatusRefreshSignal>(
        [this](const MainScreenStatusRefreshSignal& signal) { OnStatusRefresh(signal); });
    RefreshIdleAnimation();
}

void BuildSignView::OnDisable() {
    // Killing the tween also puts the scale back to one, through its OnKill.
    _idleTween.Kill();
    _statusRefresh = {};
}

void BuildSignView::OnStatusRefresh(const MainScreenStatusRefreshSignal& signal) {
    if (signal.Status == MainScreenStatus::Coin) RefreshIdleAnimation();
}

void BuildSignView::RefreshIdleAnimation() {
    namespace Tweens = Engine::Tweens;

    // The old loop ends first, so a new one starts from the full scale.
    _idleTween.Kill();
    const bool isShort = _myUserData->Coins < _price;
    _parts.RepairSpriteRenderer->SetSprite(isShort ? _parts.RepairInsufficientCoinSprite
                                                   : _parts.RepairEnoughCoinSprite);
    // Only a build that the player can afford bounces. Coins equal to the price are enough.
    if (_isRepair || isShort) return;

    _idleTween = Engine::Sequence()
                     .Append(Tweens::Scale(Transform(), {1.25f, 0.5f, 1}, 0.3f))
                     .Append(Tweens::Scale(Transform(), Engine::Vector3::One, 1).SetEase(Engine::Ease::OutElastic))
                     .LoopForever()
                     .OnKill([this] { Transform().SetLocalScale(Engine::Vector3::One); })
                     .Start(*this);
}

}  // namespace Skerrow::Game::Views
