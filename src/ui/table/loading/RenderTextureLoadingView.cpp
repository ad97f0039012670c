#include "ui/table/loading/RenderTextureLoadingView.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/host/Host.h"
#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Views::Screens {

RenderTextureLoadingView::RenderTextureLoadingView(Engine::Handle<Engine::Camera> camera,
                                                   Engine::Handle<LoadingAnimationsManager> animator)
    : _camera(camera), _animator(animator) {}

void RenderTextureLoadingView::Initialize(LoadingData& loadingData) {
    LoadingView::Initialize(loadingData);
    FitTextureToScreen();
    Object().SetActive(false);
}

void RenderTextureLoadingView::BorrowRenderTexture() {
    ++_renderTextureUsageCount;
    RefreshCameraState();
}

void RenderTextureLoadingView::ReturnRenderTexture() {
    _renderTextureUsageCount = std::max(_renderTextureUsageCount - 1, 0);
    RefreshCameraState();
}

void RenderTextureLoadingView::Show() {
    FitTextureToScreen();
    Object().SetActive(true);
    _animator->Show([this] { InitiateLoading(); });
}

void RenderTextureLoadingView::Hide() {
    _animator->Hide([this] {
        Object().SetActive(false);
        Unload();
    });
}

void RenderTextureLoadingView::FitTextureToScreen() {
    // The cover is drawn where the game is, so it takes the shape of the game's area.
    const Engine::Rect area = Engine::Host::Current().Screen().GameArea();
    const int width = Base::RoundToInt(area.Width);
    const int height = Base::RoundToInt(area.Height);
    if (_renderTexture && _renderTexture->Width() == width && _renderTexture->Height() == height) return;
    _renderTexture = std::make_shared<Engine::RenderTexture>(width, height);
    RefreshCameraState();
    OnTextureChange.Raise();
}

void RenderTextureLoadingView::RefreshCameraState() {
    if (!_camera) return;
    if (_renderTextureUsageCount > 0) {
        _camera->SetTarget(_renderTexture);
    } else {
        _camera->TargetScreen();
    }
}

}  // namespace Skerrow::Game::Views::Screens
