/*
 * Declares a pooled sign that is reused from slot to slot. Initialize supplies the shared services
 * once, before the component is enabled, and Bind then points the sign at a slot, replacing what
 * the previous one left. The refresh subscription lasts only while the component is enabled.
 */
#pragma once

#include "engine/di/Pool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/toolkit/input/IClickable.h"

namespace Skerrow::Game::Views {

/// Stands on an empty or damaged slot, shows whether the player can pay for it, and starts its flow when tapped.
class BuildSignView : public Engine::Component, public IClickable {
public:
    using Pool = Engine::Pool<BuildSignView>;

    struct Parts {
        Engine::Handle<Engine::GameObject> BuildVisual;
        Engine::Handle<Engine::GameObject> RepairVisual;
        // Its sprite is swapped between the two below as the coins rise above or fall under the
        // price.
        Engine::Handle<Engine::SpriteRenderer> RepairSpriteRenderer;
        Engine::Sprite RepairEnoughCoinSprite;
        Engine::Sprite RepairInsufficientCoinSprite;
    };

    explicit BuildSignView(Parts parts) : _parts(std::move(parts)) {}
    void Initialize(Engine::SignalBus& signalBus, IslandDefinitionData& islandDefinitionData, MyUserData& myUserData);

    const IslandPtr& Island() const { return _island; }
    int DecorIndex() const { return _decorIndex; }
    void Bind(IslandPtr island, int decorIndex);

    /// Ignored while this component is switched off.
    void Click() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStatusRefresh(const MainScreenStatusRefreshSignal& signal);
    void RefreshIdleAnimation();

    Parts _parts;
    // The three pointers are borrowed and must outlive the sign.
    Engine::SignalBus* _signalBus = nullptr;
    const IslandDefinitionData* _islandDefinitionData = nullptr;
    const MyUserData* _myUserData = nullptr;
    IslandPtr _island;
    int _decorIndex = 0;
    bool _isRepair = false;
    // Taken at Bind, and 0 when the decor has no price.
    std::int64_t _price = 0;
    Base::Subscription _statusRefresh;
    // Loops until killed, and its kill resets the transform's scale.
    Engine::OwnedTween _idleTween;
};

}  // namespace Skerrow::Game::Views
