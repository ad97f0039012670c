/*
 * Registers the handlers, dispatch tables and controllers for server messages in two containers:
 * one for the project and one for a game's scene. Both controllers derive from
 * MessagingController, so each looks up incoming messages in its own table. That is why the end of
 * a game can have a handler on either side, GameEndMenuHandler here and GameEndHandler there.
 */
#include "messaging/NetworkBindings.h"

#include "engine/di/Container.h"
#include "messaging/DispatchTables.h"
#include "messaging/GameMessagingController.h"
#include "messaging/MenuMessagingController.h"
#include "messaging/handlers/game/MoveHandlers.h"
#include "messaging/handlers/game/TableHandlers.h"
#include "messaging/handlers/menu/AuthenticationHandler.h"
#include "messaging/handlers/menu/ChallengeHandlers.h"
#include "messaging/handlers/menu/FriendHandlers.h"
#include "messaging/handlers/menu/IslandHandlers.h"
#include "messaging/handlers/menu/MatchHandlers.h"
#include "messaging/handlers/menu/RaidHandlers.h"
#include "messaging/handlers/menu/RewardHandlers.h"
#include "messaging/handlers/menu/TimerHandlers.h"

namespace Skerrow::Game::Injection {

using namespace Controllers::Network::Socket;
using namespace Handler::Game;
using namespace Handler::Menu;

void BindMenuNetwork(Engine::Container& project) {
    project.Bind<MenuModels>();
    project.Bind<AuthenticationHandler>();
    project.Bind<BuyDecorHandler>();
    project.Bind<GameCreatedHandler>();
    project.Bind<GameEndMenuHandler>();
    project.Bind<JoinMatchMakingHandler>();
    project.Bind<NextIslandHandler>();
    project.Bind<RepairDecorHandler>();
    project.Bind<StartTimerHandler>();
    project.Bind<ClaimRewardHandler>();
    project.Bind<AttackResultHandler>();
    project.Bind<RaidResultHandler>();
    project.Bind<RevengeTimerHandler>();
    project.Bind<RevengeResultHandler>();
    project.Bind<EmojiHandler>();
    project.Bind<ActiveRevengesHandler>();
    project.Bind<LeaveMatchmakingHandler>();
    project.Bind<NewsHandler>();
    project.Bind<MerrinsGiftHandler>();
    project.Bind<LeaderboardHandler>();
    project.Bind<FriendStatusChangeHandler>();
    project.Bind<FacebookAccountStatusHandler>();
    project.Bind<ChallengeHandler>();
    project.Bind<ChallengeInvitationHandler>();
    project.Bind<ChallengeInvitationAnswerHandler>();
    project.Bind<ChallengeCancelHandler>();
    project.Bind<RewardedAdHandler>();
    project.Bind<MenuDispatchTable>();
    // The controller subscribes to messages in its constructor, so until it exists none of the
    // handlers above is reached. Hence it is bound as Eager, while the handlers and the table are
    // not.
    project.Bind<MenuMessagingController>().WithRoles().Eager();
}

// Everything but the table is Eager here, the six handlers included, unlike in BindMenuNetwork.
// The bindings go into the scene's container because GameMessagingController holds a reference to
// that scene's game.
void BindGameNetwork(Engine::Container& scene) {
    scene.Bind<GameDispatchTable>();
    scene.Bind<GameMessagingController>().WithRoles().Eager();
    scene.Bind<GameStartedHandler>().Eager();
    scene.Bind<PassHandler>().Eager();
    scene.Bind<ClaimSkerrowHandler>().Eager();
    scene.Bind<GameEndHandler>().Eager();
    scene.Bind<ThrowCardHandler>().Eager();
    scene.Bind<SkerrowMeterUpdateHandler>().Eager();
}

}  // namespace Skerrow::Game::Injection
