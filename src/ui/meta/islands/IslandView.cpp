/*
 * Keeps a skin number for each decor slot and turns it into a sprite. Bind and SetDecor store the
 * number, and LoadSprite then asks the decor manager for the picture. Disabling clears the
 * renderers but leaves the numbers, so enabling can request the same pictures again. Bind must
 * come before SetDecor, and Initialize before a nonzero skin is loaded on an active view.
 */
#include "ui/meta/islands/IslandView.h"

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/utilities/CollectionUtils.h"
#include "ui/meta/islands/IslandDecorManager.h"
#include "ui/meta/islands/IslandRules.h"

namespace Skerrow::Game::Views {

// The order of the pivots under their parent is the decor index. Each pivot needs a first child,
// which supplies the renderer.
IslandView::IslandView(Parts parts) : _parts(std::move(parts)) {
    for (Engine::Transform* pivot : _parts.DecorsParent->Children()) {
        _slots.push_back({pivot, pivot->Children().front()->Object().GetComponent<Engine::SpriteRenderer>()});
    }
}

void IslandView::Bind(IslandPtr island) {
    _island = std::move(island);
    for (int index = 0; index < DecorAmount(); ++index) RefreshSprite(index);
}

void IslandView::RefreshSprite(int decorIndex) {
    SetDecor(decorIndex, _island->HasSlot(decorIndex) ? _island->Decors[decorIndex] : 0);
}

Engine::SpriteRenderer* IslandView::SetDecor(int decorIndex, int skin, float fade) {
    if (!HasSlot(decorIndex)) return nullptr;
    Slot& slot = _slots[decorIndex];
    // The sign is dropped here, so -2 and 2 both store 2 and show the same picture. A slot that
    // the island lacks stays at 0, whatever skin was passed.
    slot.Skin = _island->HasSlot(decorIndex) ? IslandRules::SkinOf(skin) : 0;
    // The default fade of 1 makes the decor opaque, so a plain refresh also undoes an earlier
    // fade.
    slot.Renderer->SetColor(Engine::Color::White.WithAlpha(fade));
    LoadSprite(decorIndex);
    return slot.Renderer.Get();
}

Engine::Transform* IslandView::GetDecorPivot(int decorIndex) const {
    return HasSlot(decorIndex) ? _slots[decorIndex].Pivot.Get() : nullptr;
}

Engine::SpriteRenderer* IslandView::GetDecorRenderer(int decorIndex) const {
    return HasSlot(decorIndex) ? _slots[decorIndex].Renderer.Get() : nullptr;
}

Engine::Transform* IslandView::GetRandomDecorPivot() const {
    return CollectionUtils::GetRandom(_slots).Pivot.Get();
}

Engine::Transform* IslandView::GetRandomRaidPosition() const {
    return CollectionUtils::GetRandom(_parts.RaidPositionsParent->Children());
}

void IslandView::OnEnable() {
    _parts.Body->SetSprite(Engine::Assets::GetSprite(_parts.BodyKey));
    for (int index = 0; index < DecorAmount(); ++index) LoadSprite(index);
}

void IslandView::OnDisable() {
    _parts.Body->SetSprite({});
    for (const Slot& slot : _slots) slot.Renderer->SetSprite({});
}

void IslandView::LoadSprite(int decorIndex) {
    const int skin = _slots[decorIndex].Skin;
    // An inactive view keeps its stored skin without requesting it, and OnEnable makes the request
    // later.
    if (skin == 0 || !IsActiveAndEnabled()) {
        _slots[decorIndex].Renderer->SetSprite({});
        return;
    }
    _islandDecorManager->LoadDecorSprite(*_island, decorIndex, skin, *this, [=, this](const Engine::Sprite& sprite) {
        // The skin may change during the load. If 1 was requested and 2 is set before it arrives,
        // the reply for 1 finds 2 in the slot and is dropped, without raising the event.
        if (_slots[decorIndex].Skin != skin || !IsActiveAndEnabled()) return;
        _slots[decorIndex].Renderer->SetSprite(sprite);
        OnDecorLoaded.Raise(decorIndex);
    });
}

}  // namespace Skerrow::Game::Views
