#pragma once

#include <deque>
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Routine.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Views {

class IslandDecorManager;
class IslandViewsManager;

/// Photographs islands off screen, one after another.
class IslandPhotoBooth : public Engine::Component {
public:
    using Callback = std::function<void(const Engine::Sprite&)>;

    /// The camera is switched off, draws into a texture, and sees only the layer of the island's parent.
    IslandPhotoBooth(Engine::Handle<Engine::Camera> camera, Engine::Handle<Engine::Transform> islandParent)
        : _camera(camera), _islandParent(islandParent) {}
    void Initialize(IslandViewsManager& islandViewsManager, IslandDecorManager& islandDecorManager);

    /// An island that cannot be loaded gives a photograph of the background alone.
    void GetSnapshot(IslandPtr island, Engine::Color background, Callback callback);

private:
    struct QueueElement {
        IslandPtr Island;
        Engine::Color Background;
        IslandPhotoBooth::Callback Callback;
    };

    Engine::Routine WorkThroughQueue();
    Engine::Routine Photograph(QueueElement request);

    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::Transform> _islandParent;
    IslandViewsManager* _islandViewsManager = nullptr;
    IslandDecorManager* _islandDecorManager = nullptr;
    std::deque<QueueElement> _queue;
    Engine::RoutineHandle _activeRoutine;
};

}  // namespace Skerrow::Game::Views
