/*
 * Turns the server's matchmaking and game messages into model changes and signals. Joining and
 * leaving end in a success or failure signal, and an answer without a value counts as a failure. A
 * created game fills the table's models first, and only then switches the scene and announces
 * itself. A finished game hands on its reward and may fire a signal that depends on the number of
 * games played.
 */
#include "messaging/handlers/menu/MatchHandlers.h"

#include "engine/di/SignalBus.h"
#include "game/model/app/SceneData.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/table/TableData.h"
#include "game/model/table/TurnData.h"
#include "game/model/user/MyUserData.h"
#include "game/protocol/messages/WireReaders.h"
#include "messaging/handlers/GameResponseUtility.h"
#include "messaging/handlers/WireConversions.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {
namespace {

MatchmakingSignal Outcome(MatchmakingSignal::Type type, bool success) {
    return {.SignalType = type,
            .SignalState = success ? MatchmakingSignal::State::Success : MatchmakingSignal::State::Failure};
}

}  // namespace

void JoinMatchMakingHandler::HandleValue(const Wire::JoinMatchMakingResponse& response) {
    Log("Success:{0}", response.success());
    Announce(response.success());
}

void JoinMatchMakingHandler::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    Announce(false);
}

// Both ways of answering a join end here. A failure with 0 starts fires two signals, the outcome
// and the missing funds; a failure with 2 starts fires the outcome alone.
void JoinMatchMakingHandler::Announce(bool success) {
    SignalBus.Fire(Outcome(MatchmakingSignal::Type::Enter, success));
    if (!success && UserData.Start.Amount() <= 0) SignalBus.Fire(InsufficientFundsSignal{.Item = Item::Start});
}

void LeaveMatchmakingHandler::HandleValue(const Wire::LeaveMatchMakingResponse& response) {
    Log("Success:{0}", response.success());
    SignalBus.Fire(Outcome(MatchmakingSignal::Type::Leave, response.success()));
}

void LeaveMatchmakingHandler::HandleNoValue(const Response& response) {
    MenuHandlerSteps::HandleNoValue(response);
    SignalBus.Fire(Outcome(MatchmakingSignal::Type::Leave, false));
}

void GameCreatedHandler::HandleValue(const Wire::GameCreatedResponse& response) {
    const std::vector<int> cards = Wire::ReadList(response.user_cards());
    const std::string opponentName = Wire::ReadText(response.opp_name());
    const auto opponentId = GameResponseUtility::GetOtherPlayerThan(response.turn_info(), UserData.UserId);
    Log("OpponentName:{0} OpponentUserID:{1} Cards:{2}", opponentName, opponentId, HandlerLog::List(cards));
    if (!opponentId) return;  // There is no game to show without an opponent.

    // The models are written from here on; a message without an opponent has left them as they
    // were.
    _opponentData.UserId = *opponentId;
    _opponentData.SetName(opponentName);
    _cardData.Cards = cards;
    // Cleared so that no entry from an earlier game's players stays beside the new ones.
    _turnData.UserCardAmountDictionary.clear();
    GameResponseUtility::FillNetworkData(_turnData, response.turn_info(), Log);
    GameResponseUtility::FillNetworkData(_skerrowMeterData, response.skerrow_meter(), Log);
    UpdateUserData(response.user());
    // A game counts when it is created, not when it ends. The step follows UpdateUserData so that
    // the update cannot overwrite the added game.
    UserData.GamesPlayed.SetValue(AddToCount(UserData.GamesPlayed.Value(), 1));

    // Comes last, so that the game scene and the signal's listeners find the models filled.
    _sceneData.SwitchScene(SceneType::Game);
    SignalBus.Fire<GameCreatedSignal>();
}

void GameEndMenuHandler::HandleValue(const Wire::GameEndResponse& response) {
    AddReward(response.reward(), true);
    SendGameEndEvent();
}

void GameEndMenuHandler::SendGameEndEvent() {
    // GameCreatedHandler has already counted the game that is ending, so the third one ends with
    // the count at 3. The test for equality keeps the signal from firing again at 4 and above.
    if (UserData.GamesPlayed.Value() == 3) SignalBus.Fire<ThirdGameEndSignal>();
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
