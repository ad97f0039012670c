#pragma once

#include "scenes/kit/Kit.h"
#include "ui/meta/friends/ChallengeInvitationView.h"
#include "ui/meta/friends/LeaderboardView.h"

namespace Skerrow::Game::Scenes {

/// `openButton` gets the badge with the number of friends who are online.
Views::LeaderboardView& AddLeaderboardView(Parent parent, Engine::Button& openButton);
void BuildLeaderboardEntry(Engine::GameObject& row);

Views::ChallengeInvitationView& AddChallengeInvitationView(Parent parent);

}  // namespace Skerrow::Game::Scenes
