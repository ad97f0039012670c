#pragma once

#include "scenes/kit/Kit.h"
#include "ui/meta/collect/CollectView.h"
#include "ui/meta/gift/MerrinsGiftView.h"

namespace Skerrow::Game::Scenes {

// Cards and icons that leave these popups go on in the flight layer.

Views::CollectView& AddCollectView(Parent parent, Engine::RectTransform& flightLayer);
Views::MerrinsGiftView& AddMerrinsGiftView(Parent parent, Engine::RectTransform& flightLayer);

}  // namespace Skerrow::Game::Scenes
