#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

class RenderTextureLoadingView;

/// Shows the loading screen inside a scene's canvas, so that parts of the scene can lie over it.
class LoadingTexture : public Engine::Component {
public:
    /// Uses the image that is already on its object, which must start active.
    LoadingTexture();

    void Initialize(RenderTextureLoadingView& renderTextureLoadingView, LoadingData& loadingData);

    /// Moves it to that place among the children of `parent`, which must cover the screen.
    void SetNewIndex(Engine::Transform& parent, int index);
    void ResetIndex();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Refresh();

    Engine::Image& _image;
    Engine::Handle<RenderTextureLoadingView> _renderTextureLoadingView;
    LoadingData* _loadingData = nullptr;
    Engine::Handle<Engine::Transform> _defaultParent;
    int _defaultIndex = 0;
};

}  // namespace Skerrow::Game::Views::Screens
