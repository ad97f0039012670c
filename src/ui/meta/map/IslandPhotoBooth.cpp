/*
 * Queues snapshot requests and works through them in one coroutine. For each it spawns the island,
 * fills in the decors from the atlas, renders the camera once, destroys the island and hands over
 * a copy of the picture. One at a time is essential, because all requests share one camera, one
 * target and one parent.
 */
#include "ui/meta/map/IslandPhotoBooth.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/model/islands/Island.h"
#include "ui/meta/islands/IslandDecorManager.h"
#include "ui/meta/islands/IslandViewsManager.h"

namespace Skerrow::Game::Views {
namespace {

// Stops at the shorter of the view's slots and the island's, so neither is indexed past its end.
void ShowDecors(const IslandView& view, const Island& island, const Engine::SpriteAtlas& atlas) {
    for (int index = 0; index < view.DecorAmount() && island.HasSlot(index); ++index) {
        view.GetDecorRenderer(index)->SetSprite(
            atlas.Find(IslandDecorManager::SpriteName(index, island.Decors[index])));
    }
}

}  // namespace

void IslandPhotoBooth::Initialize(IslandViewsManager& islandViewsManager, IslandDecorManager& islandDecorManager) {
    _islandViewsManager = &islandViewsManager;
    _islandDecorManager = &islandDecorManager;
}

void IslandPhotoBooth::GetSnapshot(IslandPtr island, Engine::Color background, Callback callback) {
    _queue.push_back({std::move(island), background, std::move(callback)});
    // A running routine picks up the new request itself; a second one would put two islands before
    // the camera.
    if (!_activeRoutine.IsRunning()) _activeRoutine = WorkThroughQueue().Start(*this);
}

Engine::Routine IslandPhotoBooth::WorkThroughQueue() {
    while (!_queue.empty()) {
        const QueueElement request = std::move(_queue.front());
        _queue.pop_front();
        co_await Photograph(request);
    }
}

Engine::Routine IslandPhotoBooth::Photograph(QueueElement request) {
    // The bare operation leaves the view unbound and unregistered. The decors are set directly
    // below, so that they are in place before the render.
    const auto spawn = _islandViewsManager->SpawnIslandOperation(*request.Island, *_islandParent);
    co_await spawn.Done();
    const Engine::Handle<Engine::GameObject>& model = spawn.Result();
    if (model) {
        const auto atlas = _islandDecorManager->LoadAtlasOperation(request.Island->Id);
        co_await atlas.Done();
        ShowDecors(model->GetComponent<IslandView>(), *request.Island, atlas.Result());
    }

    _camera->SetClearColor(request.Background);
    Engine::Graphics::Current().Render(*_camera);
    // Must be gone before the next request renders, or this island would appear in that picture
    // too.
    if (model) model->DestroyNow();
    // The target is drawn over by the next request, so the sprite needs its own copy.
    request.Callback(Engine::Sprite::Of(_camera->Target()->Copy()));
}

}  // namespace Skerrow::Game::Views
