#pragma once

#include "engine/scene/Component.h"
#include "game/model/Forward.h"
#include "game/model/app/AppStates.h"

namespace Skerrow::Game::Controllers {

/// Completes the change to its scene once everything in that has started. Each scene that is switched to has one.
class SceneLoadInformer : public Engine::Component {
public:
    explicit SceneLoadInformer(SceneType sceneType) : _sceneType(sceneType) {}
    void Initialize(SceneData& sceneData) { _sceneData = &sceneData; }

private:
    void OnStart() override;
    // The messages that were held during the change are replayed from here, so the views have to be ready.
    bool StartsLast() const override { return true; }

    SceneType _sceneType;
    SceneData* _sceneData = nullptr;
};

}  // namespace Skerrow::Game::Controllers
