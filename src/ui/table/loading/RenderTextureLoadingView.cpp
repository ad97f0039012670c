/*
 * Covers the display during a loading and owns the texture that scenes can borrow to show the same
 * picture. A count of borrowers decides where the camera draws: into the texture while it is above
 * zero, otherwise on the screen. Show and Hide start the clips, and the clips' ends report the
 * covering and the uncovering. Initialize must run before the first borrowing, because aiming the
 * camera reads the texture's size.
 */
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
    // A return too many leaves the count at 0 and not at -1, so the next borrowing still brings it
    // to 1 and turns the camera to the texture.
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
    // The picture is of the whole window, with the loading screen laid out in the game's area in its middle, so that
    // its backdrop goes on beside the game.
    const Engine::Screen& screen = Engine::Host::Current().Screen();
    const Engine::Rect area = screen.GameArea();
    // A game area that moves within a window of the same size also calls for a new texture, since
    // the camera's target is set from both.
    if (_renderTexture && _renderTexture->Width() == screen.Width && _renderTexture->Height() == screen.Height &&
        area == _area) {
        return;
    }
    _area = area;
    _renderTexture = std::make_shared<Engine::RenderTexture>(std::max(screen.Width, 1), std::max(screen.Height, 1));
    // The camera is aimed at the new texture before the listeners hear of it.
    RefreshCameraState();
    OnTextureChange.Raise();
}

void RenderTextureLoadingView::RefreshCameraState() {
    if (!_camera) return;
    if (_renderTextureUsageCount > 0) {
        const Engine::Vector2 size{static_cast<float>(_renderTexture->Width()),
                                   static_cast<float>(_renderTexture->Height())};
        _camera->SetTarget(_renderTexture, size, _area);
    } else {
        _camera->TargetScreen();
    }
}

}  // namespace Skerrow::Game::Views::Screens
