#pragma once

#include <functional>
#include <map>

#include "engine/assets/Loading.h"
#include "engine/scene/GameObject.h"
#include "ui/meta/islands/IslandView.h"

namespace Skerrow::Game::Views {

class IslandThemeManager;

/// Makes the views of islands and remembers which shows which. A view belongs to whoever placed it.
class IslandViewsManager {
public:
    static constexpr std::string_view AddressTemplate = "Island{0}";

    /// It gets null when the island could not be loaded.
    using SpawnCallback = std::function<void(IslandView*)>;

    explicit IslandViewsManager(IslandThemeManager& islandThemeManager) : _islandThemeManager(islandThemeManager) {}

    /// Makes, binds and registers a view. Once the owner is gone, its view is neither bound nor reported.
    void SpawnIsland(const IslandPtr& island, Engine::Transform& parent, const Base::Owner& owner,
                     SpawnCallback callback);
    /// The same without registering the view.
    void SpawnIslandTemporary(const IslandPtr& island, Engine::Transform& parent, const Base::Owner& owner,
                              SpawnCallback callback);
    /// Makes the island's object and no more.
    Engine::Loading<Engine::Handle<Engine::GameObject>> SpawnIslandOperation(const Island& island,
                                                                             Engine::Transform& parent);

    /// Null when the island has no view, or no longer.
    IslandView* GetIslandView(const IslandPtr& island) const;
    /// Null as well when the view has no such slot.
    Engine::Transform* GetDecorPivot(const IslandPtr& island, int decorIndex) const;

private:
    IslandThemeManager& _islandThemeManager;
    std::map<IslandPtr, Engine::Handle<IslandView>> _views;
};

}  // namespace Skerrow::Game::Views
