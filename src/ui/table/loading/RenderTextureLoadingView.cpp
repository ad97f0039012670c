#include "ui/table/loading/RenderTextureLoadingView.h"

#include <algorithm>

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
    const Engine::Screen& screen = Engine::Host::Current().Screen();
    if (_renderTexture && _renderTexture->Width() == screen.Width && _renderTexture->Height() == screen.Height) return;
    _renderTexture = std::make_shared<Engine::RenderTexture>(screen.Width, screen.Height);
    RefreshCameraState();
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
