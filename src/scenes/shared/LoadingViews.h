#pragma once

#include "scenes/kit/Style.h"
#include "ui/table/connection/ReconnectPopupView.h"
#include "ui/table/connection/ReconnectText.h"
#include "ui/table/loading/LoadingTexture.h"
#include "ui/table/matchmaking/MatchMakingView.h"

namespace Skerrow::Game::Scenes {

// The loading screen as a part of a scene's canvas, and what lies over it. Each wants a parent that covers the screen;
// add them after everything else, in this order.

LoadingTexture& AddLoadingTexture(Parent parent);
MatchMakingView& AddMatchMakingView(Parent parent);
ReconnectPopupView& AddReconnectPopup(Parent parent);
ReconnectText& AddReconnectText(Parent parent);

}  // namespace Skerrow::Game::Scenes
