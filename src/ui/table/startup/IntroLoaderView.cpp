#include "ui/table/startup/IntroLoaderView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneOperation.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"

namespace Skerrow::Game::Views::Screens {

IntroLoaderView::IntroLoaderView(Engine::Handle<LoadingBar> loadingBar) : _loadingBar(loadingBar) {}

void IntroLoaderView::Initialize(SceneData& sceneData, LoadingData& loadingData, LoadingView& loadingView) {
    LoadingView::Initialize(loadingData);
    _sceneData = &sceneData;
    _loadingView = loadingView;
    loadingView.SetDisabled(true);
}

void IntroLoaderView::OnEnable() {
    _loadingBar->SetFill(0);
}

void IntroLoaderView::OnUpdate() {
    _loadingBar->SetFill(_sceneData->LastOperation ? _sceneData->LastOperation->Progress() : 0);
}

void IntroLoaderView::OnDestroy() {
    Loading().EndLoading(this);
}

void IntroLoaderView::Show() {
    Cover().Start(*this);
}

void IntroLoaderView::Hide() {
    HandOver().Start(*this);
}

Engine::Routine IntroLoaderView::Cover() {
    co_await Engine::NextFrame();
    InitiateLoading();
}

// The loading screen covers the splash, which goes unseen, and then uncovers the first scene.
Engine::Routine IntroLoaderView::HandOver() {
    SetDisabled(true);
    co_await Engine::NextFrame();
    _loadingView->SetDisabled(false);
    Loading().BeginLoading(this);

    // A scene change drops all start actions, and one dropped here would leave the splash up for ever.
    co_await Engine::WaitUntil([this] { return Loading().State() != LoadingState::LoadingInitiating; });
    Object().Destroy();
}

}  // namespace Skerrow::Game::Views::Screens
