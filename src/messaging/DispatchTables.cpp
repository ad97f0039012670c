/*
 * Builds the tables that lead from a message type to its handler. Each table is written as a list
 * of handler classes, from which TableOf makes the routes by resolving every class from the
 * container. Find then searches one table only, so a caller that needs both menu and game messages
 * has to ask both.
 */
#include "messaging/DispatchTables.h"

#include "engine/di/Container.h"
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

namespace Skerrow::Game::Controllers::Network::Socket {
namespace {

using namespace Handler::Game;
using namespace Handler::Menu;

template <class... Handlers>
DispatchTable TableOf(Engine::Container& container) {
    // Expands to one pair for each class: TableOf<PassHandler, EmojiHandler> gives two routes,
    // PassHandler::Code and EmojiHandler::Code, each with the address of the resolved object. The
    // routes own nothing, so the handlers must outlive the table.
    return {{{Handlers::Code, &container.Resolve<Handlers>()}...}};
}

}  // namespace

Handler::ISocketResponseHandler* DispatchTable::Find(Wire::ResponseDataType type) const {
    // Searches in list order, so if two handlers had the same code, the one listed first would get
    // the message.
    for (const auto& [code, handler] : Routes) {
        if (code == type) return handler;
    }
    return nullptr;
}

// A class added to this list needs a static Code and must convert to ISocketResponseHandler.
MenuDispatchTable::MenuDispatchTable(Engine::Container& container)
    : DispatchTable(
          TableOf<AuthenticationHandler, BuyDecorHandler, GameCreatedHandler, GameEndMenuHandler,
                  JoinMatchMakingHandler, NextIslandHandler, RepairDecorHandler, StartTimerHandler, ClaimRewardHandler,
                  AttackResultHandler, RaidResultHandler, RevengeTimerHandler, LeaveMatchmakingHandler,
                  RevengeResultHandler, ActiveRevengesHandler, NewsHandler, MerrinsGiftHandler, LeaderboardHandler,
                  FacebookAccountStatusHandler, FriendStatusChangeHandler, ChallengeInvitationAnswerHandler,
                  ChallengeHandler, ChallengeInvitationHandler, ChallengeCancelHandler, RewardedAdHandler>(container)) {
}

GameDispatchTable::GameDispatchTable(Engine::Container& container)
    : DispatchTable(TableOf<GameStartedHandler, GameEndHandler, PassHandler, ClaimSkerrowHandler, ThrowCardHandler,
                            SkerrowMeterUpdateHandler, EmojiHandler>(container)) {}

}  // namespace Skerrow::Game::Controllers::Network::Socket
