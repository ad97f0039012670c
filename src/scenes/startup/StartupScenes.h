#pragma once

#include "engine/scene/Scene.h"
#include "ui/table/connection/WebLoginErrorView.h"
#include "ui/table/loading/RenderTextureLoadingView.h"

namespace Skerrow::Game::Scenes {

/// The views of the scene "Loader" that its installer binds.
struct LoaderScene {
    RenderTextureLoadingView& LoadingScreen;
};

/// The splash and the loading screen.
LoaderScene BuildLoaderScene(Engine::Scene& scene);

/// The views of the scene "Common" that its installer binds.
struct CommonScene {
    WebLoginErrorView& LoginError;
};

CommonScene BuildCommonScene(Engine::Scene& scene);

/// The name entry. It has nothing to bind, so this is all that its scene installs.
void BuildInitialScreenScene(Engine::Scene& scene);

}  // namespace Skerrow::Game::Scenes
