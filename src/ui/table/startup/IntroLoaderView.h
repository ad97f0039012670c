#pragma once

#include "engine/scene/Routine.h"
#include "ui/table/loading/LoadingView.h"
#include "ui/toolkit/widgets/LoadingBar.h"

namespace Skerrow::Game::Views::Screens {

/// The splash screen. It stands in for the loading screen during the first loading, and then destroys its object.
class IntroLoaderView : public LoadingView {
public:
    explicit IntroLoaderView(Engine::Handle<LoadingBar> loadingBar);

    void Initialize(SceneData& sceneData, LoadingData& loadingData, LoadingView& loadingView);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    Engine::Routine Cover();
    Engine::Routine HandOver();

    Engine::Handle<LoadingBar> _loadingBar;
    SceneData* _sceneData = nullptr;
    Engine::Handle<LoadingView> _loadingView;
};

}  // namespace Skerrow::Game::Views::Screens
