#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Views {

class IslandDecorManager;

/// One island with its decor slots. It holds its pictures only while it is active, since each island is an atlas.
class IslandView : public Engine::Component {
public:
    struct Parts {
        Engine::Handle<Engine::SpriteRenderer> Body;
        std::string BodyKey;
        /// Its children are the slots' pivots, and the first child of each shows the decor.
        Engine::Handle<Engine::Transform> DecorsParent;
        /// Its children are the points where a raid may land.
        Engine::Handle<Engine::Transform> RaidPositionsParent;
        Engine::Vector3 MenuLocalPosition;
        Engine::Vector3 GiftBoxSpotPosition;
    };

    explicit IslandView(Parts parts);
    void Initialize(IslandDecorManager& islandDecorManager) { _islandDecorManager = &islandDecorManager; }

    /// The sprite of the slot with this index has arrived.
    Base::Event<int> OnDecorLoaded;

    /// Null until it is bound.
    const IslandPtr& Island() const { return _island; }
    void Bind(IslandPtr island);

    /// Shows in the slot what the island has there.
    void RefreshSprite(int decorIndex);
    /// Shows a skin, or nothing for 0, whatever the island has there. Null when there is no such slot.
    Engine::SpriteRenderer* SetDecor(int decorIndex, int skin, float fade = 1);

    int DecorAmount() const { return static_cast<int>(_slots.size()); }
    // Each of these is null when there is none.
    Engine::Transform* GetDecorPivot(int decorIndex) const;
    Engine::SpriteRenderer* GetDecorRenderer(int decorIndex) const;
    Engine::Transform* GetRandomDecorPivot() const;
    Engine::Transform* GetRandomRaidPosition() const;

    /// Where the island belongs under its holder.
    Engine::Vector3 MenuLocalPosition() const { return _parts.MenuLocalPosition; }
    Engine::Vector3 GiftBoxSpotPosition() const { return _parts.GiftBoxSpotPosition; }

private:
    struct Slot {
        Engine::Handle<Engine::Transform> Pivot;
        Engine::Handle<Engine::SpriteRenderer> Renderer;
        int Skin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool HasSlot(int decorIndex) const { return decorIndex >= 0 && decorIndex < DecorAmount(); }
    void LoadSprite(int decorIndex);

    Parts _parts;
    std::vector<Slot> _slots;
    IslandDecorManager* _islandDecorManager = nullptr;
    IslandPtr _island;
};

}  // namespace Skerrow::Game::Views
