#pragma once

#include <memory>

#include "base/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "ui/table/loading/LoadingAnimationsManager.h"
#include "ui/table/loading/LoadingView.h"

namespace Skerrow::Game::Views::Screens {

/// The loading screen. Its camera draws on the display, or into a texture while a scene has borrowed that.
class RenderTextureLoadingView : public LoadingView {
public:
    RenderTextureLoadingView(Engine::Handle<Engine::Camera> camera, Engine::Handle<LoadingAnimationsManager> animator);

    void Initialize(LoadingData& loadingData);

    void BorrowRenderTexture();
    void ReturnRenderTexture();

    /// Of the whole window; a window of another size, at a showing or while it is shown, makes a new one.
    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return _renderTexture; }
    /// Raised when `Texture()` is a new one.
    Base::Event<> OnTextureChange;

private:
    void Show() override;
    void Hide() override;
    /// Runs while it is shown, so that a resized window gets a cover of its own shape.
    void OnUpdate() override { FitTextureToScreen(); }

    void FitTextureToScreen();
    void RefreshCameraState();

    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<LoadingAnimationsManager> _animator;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    Engine::Rect _area;
    int _renderTextureUsageCount = 0;
};

}  // namespace Skerrow::Game::Views::Screens
