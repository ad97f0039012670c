/*
 * Puts the loading screen's texture on an image in a scene, and keeps that object active only
 * while a loading is under way. Initialize must come before OnCreate, which uses both things it
 * stores. Creation borrows the texture and destruction returns it, so the loading camera draws
 * into the texture for as long as this object lives.
 */
#include "ui/table/loading/LoadingTexture.h"

#include "engine/scene/GameObject.h"
#include "game/model/app/LoadingData.h"
#include "ui/table/loading/RenderTextureLoadingView.h"

namespace Skerrow::Game::Views::Screens {

LoadingTexture::LoadingTexture() : _image(Object().GetComponent<Engine::Image>()) {}

void LoadingTexture::Initialize(RenderTextureLoadingView& renderTextureLoadingView, LoadingData& loadingData) {
    _renderTextureLoadingView = renderTextureLoadingView;
    _loadingData = &loadingData;
}

void LoadingTexture::SetNewIndex(Engine::Transform& parent, int index) {
    Transform().SetParent(parent, Engine::Keeping::Local);
    Transform().SetSiblingIndex(index);
}

void LoadingTexture::ResetIndex() {
    SetNewIndex(*_defaultParent, _defaultIndex);
}

void LoadingTexture::OnCreate() {
    // The place in the scene is noted before anyone can move the image, so that ResetIndex can
    // bring it back there.
    _defaultParent = Transform().Parent();
    _defaultIndex = Transform().SiblingIndex();
    _renderTextureLoadingView->BorrowRenderTexture();
    Follow(_loadingData->OnLoadingStateChange, [this] { Refresh(); });
    Follow(_renderTextureLoadingView->OnTextureChange,
           [this] { _image.SetTexture(_renderTextureLoadingView->Texture()); });
    Refresh();
}

void LoadingTexture::OnDestroy() {
    CutTies();
    if (_renderTextureLoadingView) _renderTextureLoadingView->ReturnRenderTexture();
}

void LoadingTexture::Refresh() {
    _image.SetTexture(_renderTextureLoadingView->Texture());
    Object().SetActive(_loadingData->State() != LoadingState::NotLoading);
}

}  // namespace Skerrow::Game::Views::Screens
