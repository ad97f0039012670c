/*
 * Instantiates an island's object by address, binds the view found in it and hands that view to
 * the caller. SpawnIsland builds on SpawnIslandTemporary, which builds on SpawnIslandOperation,
 * and only SpawnIsland enters the view in the map. The map holds handles, so a destroyed view
 * reads as null there.
 */
#include "ui/meta/islands/IslandViewsManager.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "game/model/islands/Island.h"
#include "ui/meta/themes/IslandThemeManager.h"

namespace Skerrow::Game::Views {

void IslandViewsManager::SpawnIsland(const IslandPtr& island, Engine::Transform& parent, const Base::Owner& owner,
                                     SpawnCallback callback) {
    // The spawn does not wait for this theme, and its result is not used here.
    _islandThemeManager.CacheOrGetTheme(island->ThemeNo, owner);
    SpawnIslandTemporary(island, parent, owner, [this, island, callback](IslandView* view) {
        // Entries of destroyed views are swept out at each spawn, or their islands would stay as
        // keys. The new view is registered before the callback, which can therefore look it up.
        // Spawning an island again replaces its entry but does not destroy the earlier view.
        std::erase_if(_views, [](const auto& entry) { return !entry.second; });
        if (view) _views[island] = view;
        callback(view);
    });
}

void IslandViewsManager::SpawnIslandTemporary(const IslandPtr& island, Engine::Transform& parent,
                                              const Base::Owner& owner, SpawnCallback callback) {
    SpawnIslandOperation(*island, parent).Then(owner, [island, callback](const auto& object) {
        IslandView* view = object ? object->template FindComponent<IslandView>() : nullptr;
        if (view) view->Bind(island);
        callback(view);
    });
}

Engine::Loading<Engine::Handle<Engine::GameObject>> IslandViewsManager::SpawnIslandOperation(
    const Island& island, Engine::Transform& parent) {
    return Engine::Assets::Instantiate(Base::Format(AddressTemplate, island.Id), &parent);
}

IslandView* IslandViewsManager::GetIslandView(const IslandPtr& island) const {
    const auto found = _views.find(island);
    return found == _views.end() ? nullptr : found->second.Get();
}

Engine::Transform* IslandViewsManager::GetDecorPivot(const IslandPtr& island, int decorIndex) const {
    const IslandView* view = GetIslandView(island);
    return view ? view->GetDecorPivot(decorIndex) : nullptr;
}

}  // namespace Skerrow::Game::Views
