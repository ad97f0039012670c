#pragma once

#include "scenes/kit/Kit.h"
#include "ui/meta/starts/AdRewardEnergyView.h"
#include "ui/meta/starts/InviteView.h"

namespace Skerrow::Game::Scenes {

// The two ways to more starts.

Views::InviteView& AddInviteView(Parent parent);
Views::AdRewardEnergyView& AddAdRewardEnergyView(Parent parent);

}  // namespace Skerrow::Game::Scenes
